// A spline of any shape through the roads that write one, to DXF text. The input is read as the spline's numbers: a
// degree, the knots with their multiplicities, the control points and their weights, each number a small step, so
// that knots often meet, or one of the values that files are damaged to. The last byte chooses the road. What is
// written must be whole and drawable: every real a finite number, none of them written as 0 in place of one that is
// not, and every weight of a SPLINE above 0.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "records/bridges/kit_curves.h"
#include "records/curves.h"
#include "records/drawing.h"
#include "runtime/allocator.h"
#include "support/runtime_scopes.h"
#include "util/byte_view.h"
#include "written_drawing.h"

namespace ostrel::fuzz {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// What the bytes from 0xF0 give; those below give a step of an eighth, from -8.
constexpr std::array<double, 16> kDamaged = {kNaN,
                                             kInfinity,
                                             -kInfinity,
                                             0.0,
                                             -0.0,
                                             1e300,
                                             -1e300,
                                             std::numeric_limits<double>::denorm_min(),
                                             std::numeric_limits<double>::max(),
                                             std::numeric_limits<double>::lowest(),
                                             1e-300,
                                             1e-9,
                                             -1e-9,
                                             1.0 + 1e-15,
                                             1e12,
                                             -kNaN};
constexpr std::uint8_t kFirstDamaged = 0xF0;

// Reads the input from the front; past its end every byte is 0.
class SplineInput {
 public:
  explicit SplineInput(ByteView bytes) : bytes_(bytes) {}

  std::uint8_t Byte() { return at_ < bytes_.span().size() ? bytes_.span()[at_++] : 0; }
  std::uint8_t Last() const { return bytes_.span().empty() ? 0 : bytes_.span().back(); }

  double Number() {
    const std::uint8_t byte = Byte();
    if (byte >= kFirstDamaged) return kDamaged[byte - kFirstDamaged];
    return (byte - 64) / 8.0;
  }

  Zel_Point3D Point() {
    const double x = Number(), y = Number();
    return {x, y, Number()};
  }

 private:
  ByteView bytes_;
  std::size_t at_ = 0;
};

// Knots and points agree in number unless the flags ask otherwise, so that most inputs go on beyond the first check.
Ref<st_b_spline_curve> ReadSpline(SplineInput& in) {
  const std::uint8_t flags = in.Byte();
  Ref<st_b_spline_curve> spline = MakeRecord<st_b_spline_curve>(
      flags & 1 ? ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS : ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS);
  spline->degree = static_cast<std::int8_t>(in.Byte()) % 40;
  const int distinct = in.Byte() % 24;
  int knot_count = 0;
  for (int i = 0; i < distinct; ++i) {
    spline->knots.push_back(in.Number());
    const int multiplicity = flags & 2 ? static_cast<std::int8_t>(in.Byte()) : 1 + in.Byte() % 6;
    spline->knot_multiplicities.push_back(multiplicity);
    knot_count += multiplicity;
  }
  const int points = flags & 4 ? in.Byte() % 40 : std::max(0, knot_count - spline->degree - 1);
  for (int i = 0; i < points; ++i) {
    spline->control_points_list.push_back(in.Point());
    if (!(flags & 8)) spline->weights_data.push_back(in.Number());
  }
  return spline;
}

// The spline itself, cut to two trims, or the offset of it cut so, the cut made beforehand or on the way; on every road
// also as a polyline.
Ref<st_record> Road(Ref<st_b_spline_curve> spline, SplineInput& in, ConverterConfig& config) {
  const std::uint8_t road = in.Last();
  config.transformation.curve_to_polyline = road & 1;
  if ((road & 6) == 0) return spline;
  Ref<st_record> basis = spline;
  if (road & 4) {
    Ref<st_offset_curve> offset = st_new_offset_curve_3d();
    offset->basis_curve = st_new_curve_select(std::move(basis));
    offset->distance = in.Number();
    offset->ref_direction = Zel_Vector3D(in.Point());
    basis = std::move(offset);
  }
  const double start = in.Number(), end = in.Number();
  Ref<st_trimmed_curve> trimmed = st_new_trimmed_curve(st_new_curve_select(std::move(basis)),
                                                       st_trim::AtParameter(start), st_trim::AtParameter(end));
  trimmed->sense_agreement = !(road & 8);
  // As the outline of a face and the clipping of a view cut it, before it is written.
  if (road & 16) RestrictTrimmedCurveBasis(*trimmed);
  return trimmed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::int64_t blocks = GetAllocationCounts().live();
  {
    const test::ScopedConfig config;
    SplineInput in(ByteView(std::span(data, size)));
    Ref<st_record> curve = Road(ReadSpline(in), in, *config.operator->());
    st_drawing drawing;
    drawing.annotations = {st_new_tagged_select(st_new_curve_select(std::move(curve)))};
    const std::optional<std::string_view> fault = UndrawableNumber(WriteWholeDrawing(drawing));
    Require(!fault, fault.value_or("").data());
  }
  Require(GetAllocationCounts().live() == blocks, "records are left");
  return 0;
}

}  // namespace ostrel::fuzz
