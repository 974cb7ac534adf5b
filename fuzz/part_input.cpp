// The conversion of one input in folders of its own.
#include "part_input.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "converter/conversion.h"
#include "dxf/dxf_writer.h"
#include "platform/files.h"
#include "runtime/allocator.h"
#include "support/drawing_builder.h"
#include "support/scratch_folder.h"
#include "written_drawing.h"

namespace ostrel::fuzz {
namespace {

Bytes BuildComponent() {
  test::DrawingBuilder drawing({47});
  test::TransmitBuilder geometry;
  drawing.AddSolid(geometry, test::AddCylinder(geometry, {0, 0, 0}, 0.005, 0.02));
  return drawing.part().Build();
}

}  // namespace

// The remainder by 3 picks the version and the next digit in base 3, taken modulo 2, turns
// polylines on. Byte 4 gives version 14 with polylines, and so does byte 10, since the choices
// repeat after 6.
std::string ConversionSettings(std::uint8_t road) {
  constexpr const char* kVersions[] = {"9", "14", "15"};
  std::string settings = std::string("[ECRITURE DXF]\nVERSION=") + kVersions[road % 3] + "\n";
  if (road / 3 % 2 == 1) settings += "[TRANSFORMATION ENTITES]\nCURVE_TO_POLYLINE=1\nELLIPSE_TO_POLYLINE=1\n";
  return settings;
}

void ConvertAndCheck(ByteView part, std::string_view configuration) {
  // Made on the first call and kept for the whole process, so the component is built once. The
  // output folder is new for each call, so the drawings found in it come from this run.
  static const test::ScratchFolder in;
  static const std::filesystem::path component = in.Write(kComponentName, BuildComponent());
  const test::ScratchFolder out;
  const ConversionRequest request{in.Write(kPartName, part.text()), out / "plan.dxf", in.Write("a.ini", configuration)};

  // Counted after the component and the inputs are made, so that only what the conversion itself
  // leaves behind shows as a difference.
  const std::int64_t blocks = GetAllocationCounts().live();
  const std::int64_t refused = RefusedNumbersInFiles();
  const OstrelResult result = RunConversion(request);

  const std::string report = test::FileText(out / OSTREL_READ_REPORT_NAME);
  // Prints the converter's own report before it aborts, since the fault alone doesn't tell how far
  // the run came.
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
  // Looks at every drawing in the folder, not only plan.dxf, and a failed run may leave none.
  for (const std::string& name : out.Names()) {
    if (!name.ends_with(".dxf")) continue;
    const Bytes drawing = platform::ReadWholeFile(out / name).value();
    const std::string_view text = ByteView(drawing).text();
    require(result == OSTREL_DONE, "a drawing from a run that failed");
    require(text.ends_with("EOF\n") || text.ends_with("EOF\r\n"), "a cut drawing");
    const std::optional<std::string_view> fault = UndrawableNumber(text);
    // The argument is evaluated even without a fault, hence the empty default.
    require(!fault, fault.value_or("").data());
  }
}

}  // namespace ostrel::fuzz
