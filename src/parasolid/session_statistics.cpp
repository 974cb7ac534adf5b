// The session's counters in terms of the converter's own type codes.
#include <cstddef>
#include <cstdint>

#include "kernel/pk/types.h"
#include "parasolid/ug_session.h"
#include "util/type_code.h"

namespace ostrel {
namespace {

// The kernel's abstract classes, and one that our layer resolves before it hands a curve out.
constexpr std::size_t kAnyGeometry = 2001;
constexpr std::size_t kAnyCurve = 2002;
constexpr std::size_t kAnySurface = 2003;
constexpr std::size_t kTrimmedCurve = 3009;

// Object types share the session's counters with the kernel's classes but start at an offset of
// their own, so type 207 is counted at kFirstObjectTypeCounter + 207.
constexpr std::size_t ObjectType(std::size_t type) { return UgSession::kFirstObjectTypeCounter + type; }

// Ties one of the session's counters to the type code under which it is reported.
struct Counted {
  std::size_t counter;
  TypeCode type;
};

// Several rows may lead to one type, and their counters then add up: 2 intersection curves and 3
// B-curves give 5 rational B-spline curves. A new row needs a counter that the session holds,
// because the loop below checks just the type against a size.
constexpr Counted kCounted[] = {
    {kAnyGeometry, ZEL_TYPE_CARTESIAN_POINT},
    {PK_CLASS_point, ZEL_TYPE_CARTESIAN_POINT},
    {kAnyCurve, ZEL_TYPE_CURVE},
    {kAnySurface, ZEL_TYPE_SURFACE},
    {PK_CLASS_line, ZEL_TYPE_LINE},
    {PK_CLASS_circle, ZEL_TYPE_CIRCLE},
    {PK_CLASS_ellipse, ZEL_TYPE_ELLIPSE},
    {PK_CLASS_icurve, ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS},
    {PK_CLASS_bcurve, ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS},
    {PK_CLASS_spcurve, ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS},
    {PK_CLASS_fcurve, ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS},
    {kTrimmedCurve, ZEL_TYPE_TRIMMED_CURVE},
    {PK_CLASS_plane, ZEL_TYPE_PLANE},
    {PK_CLASS_cyl, ZEL_TYPE_CYLINDRICAL_SURFACE},
    {PK_CLASS_cone, ZEL_TYPE_CONICAL_SURFACE},
    {PK_CLASS_sphere, ZEL_TYPE_SPHERICAL_SURFACE},
    {PK_CLASS_torus, ZEL_TYPE_TOROIDAL_SURFACE},
    {PK_CLASS_bsurf, ZEL_TYPE_RATIONAL_B_SPLINE_SURFACE_WITH_KNOTS},
    {PK_CLASS_blendsf, ZEL_TYPE_RATIONAL_B_SPLINE_SURFACE_WITH_KNOTS},
    {PK_CLASS_fsurf, ZEL_TYPE_RATIONAL_B_SPLINE_SURFACE_WITH_KNOTS},
    {PK_CLASS_offset, ZEL_TYPE_OFFSET_SURFACE},
    {PK_CLASS_swept, ZEL_TYPE_SURFACE_OF_LINEAR_EXTRUSION},
    {PK_CLASS_spun, ZEL_TYPE_SURFACE_OF_REVOLUTION},
    {PK_CLASS_vertex, ZEL_TYPE_VERTEX},
    {PK_CLASS_edge, ZEL_TYPE_EDGE},
    {PK_CLASS_loop, ZEL_TYPE_LOOP},
    {PK_CLASS_face, ZEL_TYPE_FACE},
    {PK_CLASS_shell, ZEL_TYPE_SHELL},
    {PK_CLASS_body, ZEL_TYPE_BREP_WITH_VOIDS},
    {ObjectType(207), ZEL_TYPE_FDT},               // Tolerance features.
    {ObjectType(46), ZEL_TYPE_SYMBOL},             // Symbols.
    {ObjectType(51), ZEL_TYPE_LEADER_TERMINATOR},  // Leaders.
    {ObjectType(70), ZEL_TYPE_TEXT_LITERAL},       // Parametric texts.
    {ObjectType(47), ZEL_TYPE_DRAWING_REPLICA},    // The anchors of symbols.
};

}  // namespace

// Adds to what the span already holds and clears nothing, so the caller sets the starting values
// and can gather several sessions in one span. Calling it twice for the same session counts that
// session twice. Without a current session the span stays as it was.
void AddUgSessionStatistics(std::span<std::int32_t> statistics) {
  const UgSession* session = CurrentUgSession();
  if (!session) return;
  for (const Counted& counted : kCounted) {
    const auto index = static_cast<std::size_t>(counted.type);
    // A type code beyond the end of the caller's span is skipped: a span of 50 entries receives
    // the codes 0 to 49.
    if (index < statistics.size()) statistics[index] += session->counters[counted.counter];
  }
}

}  // namespace ostrel
