// For each code: its struct, the operations that take it, and its transformation.

#include "records/kind_table.h"

#include <array>
#include <type_traits>
#include <utility>

#include "records/deep_copy.h"
#include "records/roughness.h"
#include "records/transform/by_kind.h"

namespace ostrel {
namespace {

using enum RecordKind::Trait;

// With no trait set, a lookup that asks for any trait does not find the row. The row still fills
// in its struct's functions, and a lookup with no traits asked for does find it.
constexpr unsigned kInner = 0;  // made by its own constructor, to live inside another record
// The base for kinds that can be made by code and freed but have no copy operation. Adding kDrawn
// to it, as the shell row does, gives a kind that can be moved and still not be copied.
constexpr unsigned kPlain = kCreated | kFreed;
// Grant this only to a struct that deep_copy::Unshare can take. The Copy pointer is filled in for
// every row, so the trait, and not the pointer, tells whether copying is allowed.
constexpr unsigned kCopyable = kPlain | kCopied;
// Moved alone and moved as a member of a set are separate traits. A kind with kMoved only, such as
// a plane, is therefore not found by a lookup for moving set members.
constexpr unsigned kDrawn = kAttributed | kMoved | kMovedInSet;

// One function for each struct, not for each code: the code comes in as an argument because
// several codes may share the struct, as the B-spline surfaces do.
template <class T>
Ref<st_record> Create(TypeCode code) {
  // This code has a maker of its own and must be caught before MakeRecord. The other B-spline
  // surface codes in the same row go on to the general path.
  if (code == ZEL_TYPE_RATIONAL_B_SPLINE_SURFACE_WITH_KNOTS) return st_new_rational_b_spline_surface_with_knots();
  Ref<T> record = MakeRecord<T>(code);
  // Decided at compile time, because the body names a member that other structs need not have; an
  // ordinary if would have to compile for every T.
  if constexpr (std::is_same_v<T, st_placement_record>) {
    // The placement codes share one struct, so the flag is what tells them apart inside it. It is
    // true for ZEL_TYPE_AXIS2_PLACEMENT_2D and false for the other placement codes, the 3D one
    // included.
    record->placement.two_dimensional = code == ZEL_TYPE_AXIS2_PLACEMENT_2D;
  }
  return record;
}

// The cast is not checked, so the source must really be a T. That holds when the function is taken
// from the row of the source's own code.
template <class T>
Ref<st_record> Copy(const st_record& source) {
  Ref<T> copy = Ref<T>::Adopt(new T(static_cast<const T&>(source)));
  // The copy constructor goes member by member, so it can leave held records common to source and
  // copy. This has to run before the copy is handed out, or a change to one could show in the
  // other.
  deep_copy::Unshare(*copy);
  return copy;
}

// Refuses rather than converts: when the target is not a T it returns false, makes no copy and
// leaves the target as it was.
template <class T>
bool CopyInto(st_record& target, const st_record& source) {
  T* same_struct = As<T>(&target);
  // The whole copy is finished before the target is overwritten, so the source is still intact
  // while it is read, even if both arguments are the same record. The temporary lives to the end
  // of the statement, long enough to be moved from.
  if (same_struct) *same_struct = std::move(static_cast<T&>(*Copy<T>(source)));
  return same_struct != nullptr;
}

// For kinds without a transformation. A single code converts to a run of one, so most rows pass
// just the code. The null at the end means that a row built this way must not carry any of the
// traits for moving.
template <class T>
constexpr RecordKind Row(TypeRange codes, unsigned traits) {
  return {codes, traits, Create<T>, Copy<T>, CopyInto<T>, nullptr};
}

// Chosen when a row names a function after its struct. Every row with a trait for moving has to
// use this form, since the other one leaves the transform pointer null.
template <class T, void (*Transform)(const st_transformation&, T&, TransformMode)>
constexpr RecordKind Row(TypeRange codes, unsigned traits) {
  RecordKind row = Row<T>(codes, traits);
  // The function is a template argument and not a capture, so the lambda stays without state and
  // can be stored as a plain function pointer. It also hides the struct: callers pass an
  // st_record, and the cast back to T relies on the row matching the record's code.
  row.transform = [](const st_transformation& placement, st_record& record, TransformMode mode) {
    Transform(placement, static_cast<T&>(record), mode);
  };
  return row;
}

// A direction record has two things to transform, the anchor in its header and the ratios
// themselves. Both get the same mode, so that they stay consistent with each other.
void TransformDirectionRecord(const st_transformation& placement, st_direction_record& record, TransformMode mode) {
  st_transform_header_anchor(placement, record, mode);
  st_transform_direction(placement, record.direction_ratios, mode);
}

// An adapter: the function for operators takes the bare operator, while the table needs one that
// takes the whole record.
void TransformOperatorRecord(const st_transformation& placement, st_transformation_record& record, TransformMode mode) {
  st_transform_cartesian_transformation_operator(placement, record.transformation, mode);
}

// The mode is dropped because st_transform_fdt takes none, so the same placement gives an FDT the
// same result in every mode.
void TransformFdtRecord(const st_transformation& placement, st_fdt& record, TransformMode) {
  st_transform_fdt(placement, record);
}

// A struct appears in several rows when its codes differ in what they allow: a surface curve can
// be moved inside a curve select, while intersection and seam curves share its struct and can only
// be created, freed and copied. A circle is kDrawn and kMovedInCurve, a hyperbola only
// kMovedInCurve, so a lookup for kMoved finds the circle alone. Runs must not overlap, and each
// must lie between 0 and kToolkitMeshType. The order of the rows does not matter as long as that
// holds.
constexpr RecordKind kKinds[] = {
    // Points, directions and placements
    Row<st_direction_record, TransformDirectionRecord>(ZEL_TYPE_DIRECTION, kCopyable | kAttributed | kMoved),
    Row<st_vector_record>(ZEL_TYPE_VECTOR, kCopyable),
    Row<st_placement_record>({ZEL_TYPE_PLACEMENT, ZEL_TYPE_AXIS1_PLACEMENT}, kCopyable),
    Row<st_placement_record, st_transform_axis2_placement_select>(ZEL_TYPE_AXIS2_PLACEMENT_2D, kCopyable | kMoved),
    Row<st_placement_record, st_transform_axis2_placement_select>(ZEL_TYPE_AXIS2_PLACEMENT_3D,
                                                                  kCopyable | kAttributed | kMoved),
    Row<st_placement_record, st_transform_axis2_placement_select>(kAxis2PlacementSelectType, kCopyable | kMoved),
    Row<st_transformation_record, TransformOperatorRecord>(ZEL_TYPE_CARTESIAN_TRANSFORMATION_OPERATOR_3D,
                                                           kCopyable | kAttributed | kMoved),
    Row<st_point, st_transform_cartesian_point_with_infos>(ZEL_TYPE_CARTESIAN_POINT, kCopyable | kMoved | kMovedInSet),
    Row<st_point_on_curve>(ZEL_TYPE_POINT_ON_CURVE, kPlain),
    Row<st_point_on_surface>(ZEL_TYPE_POINT_ON_SURFACE, kPlain),
    Row<st_degenerate_pcurve>({ZEL_TYPE_DEGENERATE_PCURVE, ZEL_TYPE_EVALUATED_DEGENERATE_PCURVE}, kPlain),
    Row<st_point_replica>(ZEL_TYPE_POINT_REPLICA, kPlain),
    Row<st_point, st_transform_cartesian_point_with_infos>(ZEL_TYPE_CARTESIAN_POINT_WITH_INFOS, kCopyable | kDrawn),

    // Curves
    Row<st_line, st_transform_line>(ZEL_TYPE_LINE, kCopyable | kDrawn | kMovedInCurve),
    Row<st_polyline, st_transform_polyline>(ZEL_TYPE_POLYLINE, kCopyable | kDrawn | kMovedInCurve),
    Row<st_circle, st_transform_circle>(ZEL_TYPE_CIRCLE, kCopyable | kDrawn | kMovedInCurve),
    Row<st_ellipse, st_transform_ellipse>(ZEL_TYPE_ELLIPSE, kCopyable | kDrawn | kMovedInCurve),
    Row<st_hyperbola, st_transform_hyperbola>(ZEL_TYPE_HYPERBOLA, kCopyable | kMovedInCurve),
    Row<st_parabola, st_transform_parabola>(ZEL_TYPE_PARABOLA, kCopyable | kMovedInCurve),
    Row<st_super_curve, st_transform_super_curve>(ZEL_TYPE_SUPER_CURVE, kFreed | kMovedInCurve),
    Row<st_curve_select, st_transform_curve_select>(ZEL_TYPE_CURVE, kCopyable | kDrawn),
    Row<st_b_spline_curve, st_transform_bspline_curve>({ZEL_TYPE_UNIFORM_CURVE, ZEL_TYPE_B_SPLINE_CURVE},
                                                       kCopyable | kDrawn | kMovedInCurve),
    Row<st_trimmed_curve, st_transform_trimmed_curve>(ZEL_TYPE_TRIMMED_CURVE, kCopyable | kDrawn | kMovedInCurve),
    Row<st_pcurve>(ZEL_TYPE_PCURVE, kCopyable),
    Row<st_curve_replica, st_transform_curve_replica>(ZEL_TYPE_CURVE_REPLICA, kCopyable | kDrawn | kMovedInCurve),
    Row<st_parametric_curve, st_transform_parametric_curve>(ZEL_TYPE_PARAMETRIC_CURVE,
                                                            kCopyable | kDrawn | kMovedInCurve),
    Row<st_composite_curve, st_transform_composite_curve>(ZEL_TYPE_COMPOSITE_CURVE, kCopyable | kDrawn | kMovedInCurve),
    Row<st_composite_curve_on_surface>(ZEL_TYPE_COMPOSITE_CURVE_ON_SURFACE, kPlain),
    Row<st_boundary_curve>(ZEL_TYPE_BOUNDARY_CURVE, kCopyable),
    Row<st_outer_boundary_curve>(ZEL_TYPE_OUTER_BOUNDARY_CURVE, kCopyable),
    Row<st_composite_curve_segment>(ZEL_TYPE_COMPOSITE_CURVE_SEGMENT, kCopyable),
    Row<st_composite_curve_segment>(ZEL_TYPE_REPARAMETRISED_COMPOSITE_CURVE_SEGMENT, kPlain),
    Row<st_offset_curve, st_transform_offset_curve>({ZEL_TYPE_OFFSET_CURVE_2D, ZEL_TYPE_OFFSET_CURVE_3D},
                                                    kPlain | kMovedInCurve),
    Row<st_surface_curve, st_transform_surface_curve>(ZEL_TYPE_SURFACE_CURVE, kCopyable | kMovedInCurve),
    Row<st_surface_curve>({ZEL_TYPE_INTERSECTION_CURVE, ZEL_TYPE_SEAM_CURVE}, kCopyable),

    // Surfaces
    Row<st_plane, st_transform_plane>(ZEL_TYPE_PLANE, kCopyable | kMoved | kMovedInSurface),
    Row<st_cylindrical_surface, st_transform_cylindrical_surface>(ZEL_TYPE_CYLINDRICAL_SURFACE,
                                                                  kCopyable | kMovedInSurface),
    Row<st_conical_surface, st_transform_conical_surface>(ZEL_TYPE_CONICAL_SURFACE, kCopyable | kMovedInSurface),
    Row<st_spherical_surface, st_transform_spherical_surface>(ZEL_TYPE_SPHERICAL_SURFACE, kCopyable | kMovedInSurface),
    Row<st_toroidal_surface, st_transform_toroidal_surface>(ZEL_TYPE_TOROIDAL_SURFACE, kCopyable | kMovedInSurface),
    Row<st_swept_surface>(ZEL_TYPE_SWEPT_SURFACE, kPlain),
    Row<st_surface_of_linear_extrusion, st_transform_surface_of_linear_extrusion>(ZEL_TYPE_SURFACE_OF_LINEAR_EXTRUSION,
                                                                                  kCopyable | kMovedInSurface),
    Row<st_surface_of_revolution, st_transform_surface_of_revolution>(ZEL_TYPE_SURFACE_OF_REVOLUTION,
                                                                      kCopyable | kMovedInSurface),
    Row<st_ruled_surface, st_transform_ruled_surface>(ZEL_TYPE_RULED_SURFACE, kCopyable | kMovedInSurface),
    Row<st_blend_surface>(ZEL_TYPE_BLEND_SURFACE, kInner),
    Row<st_rectangular_composite_surface>(ZEL_TYPE_RECTANGULAR_COMPOSITE_SURFACE, kPlain),
    Row<st_rectangular_trimmed_surface, st_transform_rectangular_trimmed_surface>(ZEL_TYPE_RECTANGULAR_TRIMMED_SURFACE,
                                                                                  kCopyable | kMovedInSurface),
    Row<st_curve_bounded_surface, st_transform_curve_bounded_surface>(ZEL_TYPE_CURVE_BOUNDED_SURFACE,
                                                                      kCopyable | kDrawn | kMovedInSurface),
    Row<st_surface_patch>(ZEL_TYPE_SURFACE_PATCH, kPlain),
    Row<st_b_spline_surface, st_transform_bspline_surface>(
        {ZEL_TYPE_B_SPLINE_SURFACE, ZEL_TYPE_RATIONAL_B_SPLINE_SURFACE_WITH_KNOTS},
        kCopyable | kDrawn | kMovedInSurface),
    Row<st_surface_select, st_transform_surface_select>(ZEL_TYPE_SURFACE, kCopyable | kAttributed | kMoved),
    Row<st_offset_surface, st_transform_offset_surface>(ZEL_TYPE_OFFSET_SURFACE, kCopyable | kMovedInSurface),
    Row<st_circular_blend_surface>(kCircularBlendSurfaceType, kPlain),
    Row<st_parametric_surface>(ZEL_TYPE_PARAMETRIC_SURFACE, kCopyable | kAttributed),
    Row<st_surface_replica, st_transform_surface_replica>(ZEL_TYPE_SURFACE_REPLICA, kCopyable | kMovedInSurface),
    Row<st_super_surface, st_transform_super_surface>(ZEL_TYPE_SUPER_SURFACE, kMovedInSurface),

    // Sets
    Row<st_geometric_curve_set>(ZEL_TYPE_GEOMETRIC_CURVE_SET, kInner),
    Row<st_geometric_set_replica, st_transform_geometric_set_replica>(ZEL_TYPE_GEOMETRIC_SET_REPLICA,
                                                                      kCopyable | kDrawn),
    Row<st_geometric_set, st_transform_geometric_set>(ZEL_TYPE_GEOMETRIC_SET, kCopyable | kDrawn),
    Row<st_tagged_select, st_transform_geometric_set_select_entity>(ZEL_TYPE_GEOMETRIC_SET_SELECT_ENTITY,
                                                                    kCopyable | kAttributed | kMoved),
    Row<st_piping_entity, st_transform_piping_entity>(ZEL_TYPE_PIPING_ENTITY, kMoved | kMovedInSet),

    // Topology and solids
    Row<st_vertex>(ZEL_TYPE_VERTEX, kPlain),
    Row<st_edge_curve>(ZEL_TYPE_EDGE_CURVE, kPlain),
    Row<st_oriented_edge>(ZEL_TYPE_ORIENTED_EDGE, kPlain),
    Row<st_edge>(ZEL_TYPE_EDGE, kPlain),
    Row<st_vertex_loop>(ZEL_TYPE_VERTEX_LOOP, kPlain),
    Row<st_edge_loop>(ZEL_TYPE_EDGE_LOOP, kPlain),
    Row<st_poly_loop>(ZEL_TYPE_POLY_LOOP, kPlain),
    Row<st_face_bound>({ZEL_TYPE_FACE_BOUND, ZEL_TYPE_FACE_OUTER_BOUND}, kPlain),
    Row<st_face_surface>(ZEL_TYPE_FACE_SURFACE, kPlain),
    Row<st_oriented_face>(ZEL_TYPE_ORIENTED_FACE, kPlain),
    Row<st_face_surface>(ZEL_TYPE_ADVANCED_FACE, kPlain),
    Row<st_oriented_face>(ZEL_TYPE_SUBFACE, kPlain),
    Row<st_face>(ZEL_TYPE_FACE, kPlain),
    Row<st_vertex_shell>(ZEL_TYPE_VERTEX_SHELL, kPlain),
    Row<st_topology_list>(ZEL_TYPE_WIRE_SHELL, kPlain),
    Row<st_connected_face_set>(ZEL_TYPE_OPEN_SHELL, kPlain),
    Row<st_oriented_shell>(ZEL_TYPE_ORIENTED_OPEN_SHELL, kPlain),
    Row<st_connected_face_set>(ZEL_TYPE_CLOSED_SHELL, kPlain),
    Row<st_oriented_shell>(ZEL_TYPE_ORIENTED_CLOSED_SHELL, kPlain),
    Row<st_topology_list>({ZEL_TYPE_SHELL_BASED_WIREFRAME_MODEL, ZEL_TYPE_FACE_BASED_SURFACE_MODEL}, kPlain),
    Row<st_shell, st_transform_shell>(ZEL_TYPE_SHELL, kPlain | kDrawn),
    Row<st_path>({ZEL_TYPE_ORIENTED_PATH, ZEL_TYPE_PATH}, kPlain),
    Row<st_manifold_solid_brep>({ZEL_TYPE_BREP_WITH_VOIDS, ZEL_TYPE_MANIFOLD_SOLID_BREP}, kPlain),
    Row<st_solid_replica>(ZEL_TYPE_SOLID_REPLICA, kPlain),
    Row<st_solid_model>(ZEL_TYPE_SOLID_MODEL, kPlain),
    Row<st_shape_representation>(ZEL_TYPE_ADVANCED_BREP_SHAPE_REPRESENTATION, kPlain),
    Row<st_csg_solid>({ZEL_TYPE_SPHERE, ZEL_TYPE_BOOLEAN_RESULT}, kInner),

    // Annotations and drawings
    Row<st_property_definition>(ZEL_TYPE_PROPERTY_DEFINITION, kInner),
    Row<st_dimension_curve>(ZEL_TYPE_LEADER_CURVE, kPlain),
    Row<st_dimension_curve>(ZEL_TYPE_PROJECTION_CURVE, kInner),
    Row<st_dimension_curve, st_transform_dimension_curve>(ZEL_TYPE_DIMENSION_CURVE, kPlain | kDrawn),
    Row<st_leader_terminator, st_transform_leader_terminator>(ZEL_TYPE_LEADER_TERMINATOR, kCopyable | kDrawn),
    Row<st_leader_terminator>({ZEL_TYPE_DIMENSION_CURVE_TERMINATOR, ZEL_TYPE_TERMINATOR_SYMBOL}, kInner),
    Row<st_text_occurrence>(ZEL_TYPE_ANNOTATION_TEXT_OCCURRENCE, kPlain),
    Row<st_subfigure_occurrence>(ZEL_TYPE_ANNOTATION_SUBFIGURE_OCCURRENCE, kInner),
    Row<st_fill_area_occurrence, st_transform_annotation_fill_area_occurrence>(ZEL_TYPE_ANNOTATION_FILL_AREA_OCCURRENCE,
                                                                               kCopyable | kDrawn),
    Row<st_annotation_select>(ZEL_TYPE_DRAUGHTING_CALLOUT_ELEMENT, kPlain),
    Row<st_dimension, st_transform_angular_dimension>(ZEL_TYPE_ANGULAR_DIMENSION, kCopyable | kDrawn),
    Row<st_dimension, st_transform_curve_dimension>(ZEL_TYPE_CURVE_DIMENSION, kCopyable | kDrawn),
    Row<st_dimension, st_transform_diameter_dimension>(ZEL_TYPE_DIAMETER_DIMENSION, kCopyable | kDrawn),
    Row<st_dimension, st_transform_linear_dimension>(ZEL_TYPE_LINEAR_DIMENSION, kCopyable | kDrawn),
    Row<st_dimension, st_transform_radius_dimension>(ZEL_TYPE_RADIUS_DIMENSION, kCopyable | kDrawn),
    Row<st_dimension, st_transform_ordinate_dimension>(ZEL_TYPE_ORDINATE_DIMENSION, kCopyable | kDrawn),
    Row<st_text_literal_record>(ZEL_TYPE_TEXT_LITERAL, kInner),
    Row<st_annotation_select>(ZEL_TYPE_TEXT_OR_CHARACTER, kPlain),
    Row<st_composite_text, st_transform_composite_text>(ZEL_TYPE_COMPOSITE_TEXT, kPlain | kDrawn),
    Row<st_drawing_replica, st_transform_drawing_replica>(ZEL_TYPE_DRAWING_REPLICA, kPlain | kDrawn),
    Row<st_symbol, st_transform_symbol>(ZEL_TYPE_SYMBOL, kPlain | kDrawn),
    Row<st_associative_dimension>(ZEL_TYPE_ASSOCIATIVE_ANGULAR_DIMENSION, kInner),
    Row<st_associative_dimension>({ZEL_TYPE_ASSOCIATIVE_DIAMETER_DIMENSION, ZEL_TYPE_ASSOCIATIVE_ORDINATE_DIMENSION},
                                  kInner),
    Row<st_fdt, TransformFdtRecord>(ZEL_TYPE_FDT, kPlain | kMoved),
    Row<st_annotation_roughness>(ZEL_TYPE_ANNOTATION_ROUGHNESS, kInner),
    Row<st_view>(ZEL_TYPE_VIEW, kPlain),
    Row<st_drawing>(ZEL_TYPE_DRAWING, kPlain),
    Row<st_toolkit_mesh, st_transform_zel_mesh>(kToolkitMeshType, kFreed | kMoved),
};

// Turns the rows into one slot for each code, so that a lookup is a single array read. It is
// worked out at compile time, where a code outside the array is an error that stops the build.
constexpr auto kKindByCode = [] {
  // One more than kToolkitMeshType, so that this code is itself a valid index; it has to stay the
  // highest code in the table. The braces set every slot to null, which is what a code without a
  // row keeps.
  std::array<const RecordKind*, kToolkitMeshType + 1> index{};
  for (const RecordKind& kind : kKinds) {
    // Both ends of the run are included, so a row for a single code fills one slot. If two rows
    // covered the same code, the later one would silently replace the earlier. The pointers refer
    // to kKinds, which lives as long as the program.
    for (int code = kind.codes.first; code <= kind.codes.last; ++code) index[code] = &kind;
  }
  return index;
}();

}  // namespace

// Null means either that the code has no row or that its kind lacks a trait asked for; the caller
// cannot tell which. A caller that uses the transform pointer should ask for the matching trait
// here, because rows without one hold null.
const RecordKind* FindRecordKind(TypeCode code, unsigned traits) {
  // The range is tested before the array is read, so negative codes and codes past the end give
  // null. std::ssize is signed, which keeps the comparison with a signed code free of wraparound.
  const RecordKind* kind = code >= 0 && code < std::ssize(kKindByCode) ? kKindByCode[code] : nullptr;
  // Every trait asked for must be present, not just one of them. A vertex is kPlain, so asking for
  // kCreated | kCopied leaves only kCreated after the mask, which differs from the request, and
  // the result is null. Asking for 0 accepts any row, the kInner ones included.
  return kind && (kind->traits & traits) == traits ? kind : nullptr;
}

}  // namespace ostrel
