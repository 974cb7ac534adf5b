// A hatch of any shape and pattern, written to DXF text in each version: R12 draws it with lines of its own, the others
// as a HATCH. No part file makes a hatch record, so this is the only way in. The input is read as numbers, each byte
// below 0xF0 a step of an eighth from -8 and each above it one of the values that files are damaged to. The first byte
// chooses the version and the kind of pattern; then come the pattern's families and the corners of the boundary.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "records/annotations.h"
#include "records/drawing.h"
#include "runtime/allocator.h"
#include "support/runtime_scopes.h"
#include "util/byte_view.h"
#include "written_drawing.h"

namespace ostrel::fuzz {
namespace {

using Limits = std::numeric_limits<double>;
constexpr std::array<double, 16> kDamaged = {Limits::quiet_NaN(),
                                             Limits::infinity(),
                                             -Limits::infinity(),
                                             0.0,
                                             1e18,
                                             -1e18,
                                             1e150,
                                             -1e150,
                                             1e-300,
                                             Limits::max(),
                                             Limits::lowest(),
                                             1e9,
                                             -1e9,
                                             1e-9,
                                             1e3,
                                             -1e3};
constexpr std::uint8_t kFirstDamaged = 0xF0;
constexpr int kVersions[] = {9, 14, 15};
constexpr const char* kHatchTypes[] = {"0", "2", "3"};  // ordinary, staggered, solid

// Reads the input from the front; past its end every byte is 0.
class HatchInput {
 public:
  explicit HatchInput(ByteView bytes) : bytes_(bytes) {}

  std::uint8_t Byte() { return at_ < bytes_.span().size() ? bytes_.span()[at_++] : 0; }

  double Number() {
    const std::uint8_t byte = Byte();
    return byte >= kFirstDamaged ? kDamaged[byte - kFirstDamaged] : (byte - 64) / 8.0;
  }

 private:
  ByteView bytes_;
  std::size_t at_ = 0;
};

Ref<st_fill_area_occurrence> ReadHatch(HatchInput& in, const char* type) {
  Ref<st_fill_area_occurrence> area = MakeRecord<st_fill_area_occurrence>();
  for (int family = 1 + in.Byte() % 3; family > 0; --family) {
    st_fill_area_style_hatching hatching;
    hatching.hatch_line_appearance.name = type;
    hatching.hatch_line_appearance.curve_width = in.Number();
    hatching.start_of_next_hatch_line.magnitude = in.Number();
    hatching.hatch_line_angle = in.Number();
    const double x = in.Number();
    hatching.pattern_start = {x, in.Number(), 0};
    area->style.hatchings.push_back(hatching);
  }
  std::vector<Zel_Point3D> corners;
  for (int corner = 3 + in.Byte() % 10; corner > 0; --corner) {
    const double x = in.Number();
    corners.push_back({x, in.Number(), 0});
  }
  corners.push_back(corners.front());
  area->boundaries.push_back(st_new_curve_select(st_new_polyline(std::move(corners))));
  return area;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::int64_t blocks = GetAllocationCounts().live();
  {
    const test::ScopedConfig config;
    HatchInput in(ByteView(std::span(data, size)));
    const std::uint8_t road = in.Byte();
    config->dxf.version = kVersions[road % 3];
    st_drawing drawing;
    drawing.annotations = {st_new_tagged_select(ReadHatch(in, kHatchTypes[road / 3 % 3]))};
    const std::optional<std::string_view> fault = UndrawableNumber(WriteWholeDrawing(drawing));
    Require(!fault, fault.value_or("").data());
  }
  Require(GetAllocationCounts().live() == blocks, "records are left");
  return 0;
}

}  // namespace ostrel::fuzz
