// The kinds that the selects hold.

#include "records/held_kinds.h"

#include <string_view>

#include "records/annotations.h"
#include "records/points.h"
#include "records/solids.h"
#include "runtime/reports.h"

namespace ostrel {
namespace {

// The kind of an empty holder. A table that lists it accepts a select with nothing in it; for one
// that does not, such as kEdges or kTexts, an empty select is reported like a wrong kind.
constexpr TypeRange kNothing{ZEL_TYPE_UNKNOWN};
// A run goes by the numeric order of the codes, so a code added between the two ends joins it,
// along with every table that names the run.
constexpr TypeRange kDimensions{ZEL_TYPE_ANGULAR_DIMENSION, ZEL_TYPE_ORDINATE_DIMENSION};
// Also lends its upper end to longer runs below, so that they stop at the same last B-spline kind.
constexpr TypeRange kBSplineSurfaces{ZEL_TYPE_B_SPLINE_SURFACE, ZEL_TYPE_RATIONAL_B_SPLINE_SURFACE_WITH_KNOTS};
constexpr TypeRange kAssociativeDimensions{ZEL_TYPE_ASSOCIATIVE_ANGULAR_DIMENSION,
                                           ZEL_TYPE_ASSOCIATIVE_ORDINATE_DIMENSION};

// A run may span codes that no record has.
constexpr TypeRange kCurves[] = {
    kNothing, {ZEL_TYPE_LINE, ZEL_TYPE_SUPER_CURVE}, {ZEL_TYPE_UNIFORM_CURVE, ZEL_TYPE_SEAM_CURVE}};
constexpr TypeRange kSurfaces[] = {
    kNothing, {ZEL_TYPE_PLANE, kBSplineSurfaces.last}, {ZEL_TYPE_OFFSET_SURFACE, ZEL_TYPE_SUPER_SURFACE}};
// The order of the entries has no effect, since IsAmong accepts a match in any run, and runs may
// overlap.
constexpr TypeRange kSetElements[] = {
    kNothing,
    {ZEL_TYPE_CARTESIAN_POINT, ZEL_TYPE_PARABOLA},
    {ZEL_TYPE_CURVE, ZEL_TYPE_RULED_SURFACE},
    {ZEL_TYPE_RECTANGULAR_COMPOSITE_SURFACE, ZEL_TYPE_OFFSET_SURFACE},
    {ZEL_TYPE_PARAMETRIC_SURFACE, ZEL_TYPE_SURFACE_REPLICA},
    {ZEL_TYPE_GEOMETRIC_CURVE_SET, ZEL_TYPE_GEOMETRIC_SET},
    ZEL_TYPE_SHELL,
    ZEL_TYPE_PROPERTY_DEFINITION,
    ZEL_TYPE_DIMENSION_CURVE,
    ZEL_TYPE_LEADER_TERMINATOR,
    ZEL_TYPE_ANNOTATION_FILL_AREA_OCCURRENCE,
    kDimensions,
    ZEL_TYPE_TEXT_LITERAL,
    {ZEL_TYPE_COMPOSITE_TEXT, ZEL_TYPE_SYMBOL},
    kAssociativeDimensions,
};
// Shared by IsReplicatedKind, the copy rule and the report, so a kind added here changes all
// three. Each kind in it is also accepted as a set element, and the two tables should be kept in
// step.
constexpr TypeRange kReplicated[] = {ZEL_TYPE_DIMENSION_CURVE,
                                     ZEL_TYPE_LEADER_TERMINATOR,
                                     ZEL_TYPE_ANNOTATION_FILL_AREA_OCCURRENCE,
                                     kDimensions,
                                     ZEL_TYPE_COMPOSITE_TEXT,
                                     ZEL_TYPE_SYMBOL};
constexpr TypeRange kCalloutElements[] = {{ZEL_TYPE_LEADER_CURVE, ZEL_TYPE_ANNOTATION_SUBFIGURE_OCCURRENCE}};
constexpr TypeRange kTexts[] = {ZEL_TYPE_ANNOTATION_TEXT_OCCURRENCE, ZEL_TYPE_TEXT_LITERAL, ZEL_TYPE_COMPOSITE_TEXT,
                                ZEL_TYPE_ANNOTATION_ROUGHNESS};
constexpr TypeRange kSweptSurfaces[] = {kNothing, ZEL_TYPE_SURFACE_OF_LINEAR_EXTRUSION, ZEL_TYPE_SURFACE_OF_REVOLUTION};
constexpr TypeRange kBoundedSurfaces[] = {kNothing,
                                          {ZEL_TYPE_RECTANGULAR_COMPOSITE_SURFACE, ZEL_TYPE_RATIONAL_B_SPLINE_SURFACE}};
constexpr TypeRange kParentPoints[] = {kNothing, {ZEL_TYPE_CARTESIAN_POINT, ZEL_TYPE_CARTESIAN_POINT_WITH_INFOS}};
constexpr TypeRange kEdges[] = {ZEL_TYPE_EDGE_CURVE, ZEL_TYPE_ORIENTED_EDGE};
// A face bound without a loop is traced too.
constexpr TypeRange kLoops[] = {{ZEL_TYPE_VERTEX_LOOP, ZEL_TYPE_POLY_LOOP}};
constexpr TypeRange kAssociatedGeometry[] = {kNothing, ZEL_TYPE_PCURVE, ZEL_TYPE_SURFACE};
// The first run begins at the unknown code, so an empty item passes here without kNothing being
// listed.
constexpr TypeRange kRepresentationItems[] = {
    {ZEL_TYPE_UNKNOWN, ZEL_TYPE_AXIS2_PLACEMENT_3D},
    {ZEL_TYPE_CARTESIAN_POINT, ZEL_TYPE_PARABOLA},
    {ZEL_TYPE_CURVE, ZEL_TYPE_RULED_SURFACE},
    {ZEL_TYPE_RECTANGULAR_COMPOSITE_SURFACE, kBSplineSurfaces.last},
    ZEL_TYPE_OFFSET_SURFACE,
    ZEL_TYPE_SURFACE_REPLICA,
    ZEL_TYPE_CLOSED_SHELL,
    ZEL_TYPE_SHELL_BASED_SURFACE_MODEL,
    ZEL_TYPE_MANIFOLD_SOLID_BREP,
    ZEL_TYPE_ADVANCED_BREP_SHAPE_REPRESENTATION,
    ZEL_TYPE_LEADER_CURVE,
    ZEL_TYPE_TEXT_LITERAL,
    ZEL_TYPE_COMPOSITE_TEXT,
};
// Used for pcurves, curve and subfigure occurrences and shape representations alike, so the traced
// line does not tell which of them held the item.
constexpr std::string_view kUnexpectedItem = "ERREUR liberation non prevue   dans [representation item entity]\n";

// Of the kinds that a select holds, those that its copy leaves behind.
constexpr TypeRange kCurvesNotCopied[] = {ZEL_TYPE_SUPER_CURVE,
                                          ZEL_TYPE_COMPOSITE_CURVE_ON_SURFACE,
                                          {ZEL_TYPE_REPARAMETRISED_COMPOSITE_CURVE_SEGMENT, ZEL_TYPE_OFFSET_CURVE_3D}};
constexpr TypeRange kSurfacesNotCopied[] = {ZEL_TYPE_SWEPT_SURFACE,
                                            {ZEL_TYPE_BLEND_SURFACE, ZEL_TYPE_RECTANGULAR_COMPOSITE_SURFACE},
                                            ZEL_TYPE_SURFACE_PATCH,
                                            kCircularBlendSurfaceType};
// Consulted for set elements alone, on top of the two lists above. A cylinder in a set element is
// therefore left behind by this list, which the surface select does not look at.
constexpr TypeRange kSetElementsNotCopied[] = {{ZEL_TYPE_POINT_ON_CURVE, ZEL_TYPE_POINT_REPLICA},
                                               {ZEL_TYPE_CYLINDRICAL_SURFACE, ZEL_TYPE_SPHERICAL_SURFACE},
                                               ZEL_TYPE_GEOMETRIC_CURVE_SET,
                                               ZEL_TYPE_SHELL};

// The holder's struct is deduced from the member pointer and the cast to it is not checked, so the
// caller must have matched the pointer to the record's type code first. A mismatch is only traced;
// the record is not changed.
template <class Holder>
void Expect(const st_record& record, Ref<st_record> Holder::*held, std::span<const TypeRange> kinds,
            std::string_view message) {
  if (!IsAmong(TypeOf(static_cast<const Holder&>(record).*held), kinds)) WriteTraceLine(message);
}

// Writes one line for each item that does not fit, so three wrong items give three equal lines. An
// empty list writes nothing.
void ExpectEach(std::span<const Ref<st_record>> held, std::span<const TypeRange> kinds, std::string_view message) {
  for (const Ref<st_record>& record : held) {
    if (!IsAmong(TypeOf(record), kinds)) WriteTraceLine(message);
  }
}

}  // namespace

bool IsReplicatedKind(TypeCode held) { return IsAmong(held, kReplicated); }

bool CopyTakesHeldKind(TypeCode holder, TypeCode held) {
  // Both lists are tried whatever the holder is, because a set element can hold curves as well as
  // surfaces. The replica, callout and text cases below do not use the result.
  const bool left_behind = IsAmong(held, kCurvesNotCopied) || IsAmong(held, kSurfacesNotCopied);
  switch (holder) {
    case ZEL_TYPE_CURVE:
      // Being accepted and being copied are separate questions: a super curve ends the first run
      // of kCurves, so a select may hold it without a trace, yet it is in kCurvesNotCopied and the
      // answer here is false.
      return IsAmong(held, kCurves) && !left_behind;
    case ZEL_TYPE_SURFACE:
      return IsAmong(held, kSurfaces) && !left_behind;
    case ZEL_TYPE_GEOMETRIC_SET_SELECT_ENTITY:
      // The only holder with a third list to pass: the kind must be a set element, and be in none
      // of the three lists of kinds left behind.
      return IsAmong(held, kSetElements) && !left_behind && !IsAmong(held, kSetElementsNotCopied);
    case ZEL_TYPE_DRAWING_REPLICA:
      return IsReplicatedKind(held);
    case ZEL_TYPE_DRAUGHTING_CALLOUT_ELEMENT:
      return IsAmong(held, kCalloutElements);
    case ZEL_TYPE_TEXT_OR_CHARACTER:
      return IsAmong(held, kTexts);
    default:
      // A holder without a rule of its own takes along whatever it holds, so a new select that
      // must leave kinds behind needs a case above.
      return true;
  }
}

// Picks the field and the table by the record's type code. It only reads and traces; letting go of
// the held record is left to the caller, as in st_clear_curve.
void ReportUnexpectedHeldKind(const st_record& record) {
  // The six kinds that use this pointer must all have structs derived from st_select, as Expect
  // casts the record to the struct that it names.
  constexpr auto kEntity = &st_select::entity;
  switch (record.type()) {
    case ZEL_TYPE_CURVE:
      return Expect(record, kEntity, kCurves, "ERREUR liberation non prevue   dans [curve entity]\n");
    case ZEL_TYPE_SURFACE:
      return Expect(record, kEntity, kSurfaces, "ERREUR liberation non prevue   dans [surface entity]\n");
    case ZEL_TYPE_GEOMETRIC_SET_SELECT_ENTITY:
      return Expect(record, kEntity, kSetElements,
                    "ERREUR liberation non prevue   dans [geometric set select entity]\n");
    case ZEL_TYPE_DRAWING_REPLICA:
      return Expect(record, kEntity, kReplicated, "ERREUR liberation non prevue   dans [drawing replica]\n");
    case ZEL_TYPE_DRAUGHTING_CALLOUT_ELEMENT:
      return Expect(record, kEntity, kCalloutElements,
                    "ERREUR liberation non prevue   dans [draughting callout element]\n");
    case ZEL_TYPE_TEXT_OR_CHARACTER:
      return Expect(record, kEntity, kTexts, "ERREUR liberation non prevue   dans [text ou character]\n");
    case ZEL_TYPE_POINT_REPLICA:
      return Expect(record, &st_point_replica::parent_pt, kParentPoints,
                    "ERREUR liberation non prevue dans [ point ]\n");
    case ZEL_TYPE_SWEPT_SURFACE:
      return Expect(record, &st_swept_surface::specific, kSweptSurfaces,
                    "ERREUR liberation non prevue   dans [sweep surface]\n");
    case ZEL_TYPE_SURFACE_PATCH:
      return Expect(record, &st_surface_patch::parent_surface, kBoundedSurfaces,
                    "ERREUR liberation non prevue   dans [bounded surface entity] \n");
    case ZEL_TYPE_EDGE:
      return Expect(record, &st_edge::specific, kEdges, "ERREUR liberation non prevue dans [edge]\n");
    case ZEL_TYPE_FACE_BOUND:
    case ZEL_TYPE_FACE_OUTER_BOUND:
      // kLoops has no entry for nothing, so a bound whose loop was already reset would be traced
      // too.
      return Expect(record, &st_face_bound::bound, kLoops, "ERREUR liberation non prevue dans [loop]\n");
    case ZEL_TYPE_SURFACE_CURVE:
    case ZEL_TYPE_INTERSECTION_CURVE:
    case ZEL_TYPE_SEAM_CURVE:
      // Each entry of the list is judged alone, and an empty entry passes because the table begins
      // with kNothing.
      return ExpectEach(As<st_surface_curve>(&record)->associated_geometry, kAssociatedGeometry,
                        "ERREUR liberation non prevue   dans [pcurve or surface ]\n");
    case ZEL_TYPE_WIRE_SHELL:
      return ExpectEach(As<st_topology_list>(&record)->items, kLoops, "ERREUR liberation non prevue dans [loop]\n");
    case ZEL_TYPE_COMPOSITE_TEXT:
      return ExpectEach(As<st_composite_text>(&record)->other_items, kTexts,
                        "ERREUR liberation non prevue   dans [text ou character]\n");
    case ZEL_TYPE_PCURVE:
      // The items judged belong to the representation inside the pcurve, not to the pcurve itself.
      return ExpectEach(As<st_pcurve>(&record)->reference_to_curve.items, kRepresentationItems, kUnexpectedItem);
    case ZEL_TYPE_DEGENERATE_PCURVE:
    case ZEL_TYPE_EVALUATED_DEGENERATE_PCURVE:
      return ExpectEach(As<st_degenerate_pcurve>(&record)->reference_to_curve.items, kRepresentationItems,
                        kUnexpectedItem);
    case ZEL_TYPE_LEADER_CURVE:
    case ZEL_TYPE_PROJECTION_CURVE:
    case ZEL_TYPE_DIMENSION_CURVE:
    case ZEL_TYPE_LEADER_TERMINATOR:
    case ZEL_TYPE_DIMENSION_CURVE_TERMINATOR:
    case ZEL_TYPE_TERMINATOR_SYMBOL:
      // All six kinds above are read through st_curve_occurrence, so a kind may join them only if
      // its struct derives from that one.
      return Expect(record, &st_curve_occurrence::curve, kRepresentationItems, kUnexpectedItem);
    case ZEL_TYPE_ANNOTATION_SUBFIGURE_OCCURRENCE:
      return Expect(record, &st_subfigure_occurrence::item, kRepresentationItems, kUnexpectedItem);
    case ZEL_TYPE_ADVANCED_BREP_SHAPE_REPRESENTATION:
      return ExpectEach(As<st_shape_representation>(&record)->items, kRepresentationItems, kUnexpectedItem);
    default:
      // Kinds without a rule pass silently; a new kind that holds a select is not reported until
      // it has a case.
      return;
  }
}

void st_clear_curve(st_curve_select& select) {
  // Must come before the reset. Afterwards the select is empty, which kCurves accepts, so no wrong
  // kind would ever be reported.
  ReportUnexpectedHeldKind(select);
  select.entity.reset();
}

}  // namespace ostrel
