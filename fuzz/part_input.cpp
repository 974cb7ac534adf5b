// The conversion of one input in folders of its own.
#include "part_input.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "converter/conversion.h"
#include "dxf/dxf_writer.h"
#include "dxf_reals.h"
#include "platform/files.h"
#include "runtime/allocator.h"
#include "support/drawing_builder.h"
#include "support/scratch_folder.h"

namespace ostrel::fuzz {
namespace {

Bytes BuildComponent() {
  test::DrawingBuilder drawing({47});
  test::TransmitBuilder geometry;
  drawing.AddSolid(geometry, test::AddCylinder(geometry, {0, 0, 0}, 0.005, 0.02));
  return drawing.part().Build();
}

// Whether a real of the drawing spells a number that is not finite, as "nan", "-inf" or "INF": DXF has no such
// spelling. Our writer puts each group on two lines, its code and its value.
bool HoldsNonFiniteReal(std::string_view drawing) {
  const auto spells_non_finite = [](std::string_view value) {
    std::string word(value.substr(std::min(value.find_first_not_of(" +-"), value.size()), 3));
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word == "nan" || word == "inf";
  };
  for (std::size_t at = 0; at < drawing.size();) {
    const std::size_t code_end = std::min(drawing.find('\n', at), drawing.size());
    const std::size_t value_end = std::min(drawing.find('\n', code_end + 1), drawing.size());
    const int code = std::atoi(std::string(drawing.substr(at, code_end - at)).c_str());
    if (IsRealGroupCode(code) && code_end < drawing.size() &&
        spells_non_finite(drawing.substr(code_end + 1, value_end - code_end - 1))) {
      return true;
    }
    at = value_end + 1;
  }
  return false;
}

}  // namespace

std::string ConversionSettings(std::uint8_t road) {
  constexpr const char* kVersions[] = {"9", "14", "15"};
  std::string settings = std::string("[ECRITURE DXF]\nVERSION=") + kVersions[road % 3] + "\n";
  if (road / 3 % 2 == 1) settings += "[TRANSFORMATION ENTITES]\nCURVE_TO_POLYLINE=1\nELLIPSE_TO_POLYLINE=1\n";
  return settings;
}

void ConvertAndCheck(ByteView part, std::string_view configuration) {
  static const test::ScratchFolder in;
  static const std::filesystem::path component = in.Write(kComponentName, BuildComponent());
  const test::ScratchFolder out;
  const ConversionRequest request{in.Write(kPartName, part.text()), out / "plan.dxf", in.Write("a.ini", configuration)};

  const std::int64_t blocks = GetAllocationCounts().live();
  const std::int64_t refused = RefusedNumbersInFiles();
  const OstrelResult result = RunConversion(request);

  const std::string report = test::FileText(out / OSTREL_READ_REPORT_NAME);
  const auto require = [&](bool holds, const char* fault) {
    if (holds) return;
    std::fprintf(stderr, "%s\nBroken promise: %s\n", report.c_str(), fault);
    std::abort();
  };
  require(result != OSTREL_INTERNAL_ERROR, "an internal error");
  require(result == OSTREL_DONE || report.find("ERROR") != std::string::npos, "a failure without a message");
  require(GetAllocationCounts().live() == blocks, "records are left");
  require(RefusedNumbersInFiles() == refused, "a number that is not finite was written as 0");
  require(ByteView(platform::ReadWholeFile(request.input).value()).text() == part.text(), "the input is harmed");
  for (const std::string& name : out.Names()) {
    if (!name.ends_with(".dxf")) continue;
    const Bytes drawing = platform::ReadWholeFile(out / name).value();
    const std::string_view text = ByteView(drawing).text();
    require(result == OSTREL_DONE, "a drawing from a run that failed");
    require(text.ends_with("EOF\n") || text.ends_with("EOF\r\n"), "a cut drawing");
    require(!HoldsNonFiniteReal(text), "a number that is not finite in a drawing");
  }
}

}  // namespace ostrel::fuzz
