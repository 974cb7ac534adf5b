// The node types of transmit data and their fields in the base schema, 13006. Later schemas are stated as changes to
// it, so the kernel names every field by its place here (see layout.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ostrel::kernel {

// A type needs a row in `kBaseSchema` before its fields can be named. Without one `BaseFields` is
// empty, every slot of its layout stays absent and `FieldName` does not compile for it.
enum class NodeType : std::uint16_t {
  // Layout 0 of a `NodeStore` has this type, so `At` rejects the null pointer by the same
  // comparison that catches a wrong type. In a `PointerRule` it means that no particular type is
  // required.
  None = 0,
  // Has no row in `kBaseSchema`, so no fields are known for it.
  Terminator = 1,
  // Shares the family `Part` with `Body`, so the `part` of an instance may lead to either.
  Assembly = 10,
  Instance = 11,
  Body = 12,
  Shell = 13,
  Face = 14,
  Loop = 15,
  Edge = 16,
  // Its row has no `node_id`, so `attribs` is at place 0 here and not at place 1 as in the other
  // rows from shell to region.
  Fin = 17,
  Vertex = 18,
  Region = 19,
  // Belongs to no family, so `IsGeometry` is false and its row spells out its own links. It has
  // neither `geometric_owner` nor `sense`.
  Point = 29,
  Line = 30,
  Circle = 31,
  Ellipse = 32,
  Intersection = 38,
  Chart = 40,
  // From 33103 on `term_use` follows `type` in the stream. It has no place in the base schema, so
  // it takes up a word but cannot be asked for by name.
  Limit = 41,
  BsplineVertices = 45,
  Plane = 50,
  Cylinder = 51,
  Cone = 52,
  Sphere = 53,
  Torus = 54,
  BlendedEdge = 56,
  BlendBound = 59,
  OffsetSurface = 60,
  SweptSurface = 67,
  SpunSurface = 68,
  // Schema 15003 replaces the whole row. Fields that keep their name are still found, while
  // `size_of_entry` is gone and reads as 0.
  List = 70,
  PointerListBlock = 74,
  AttributeName = 79,
  // From 36001 on `legal_owners` has 17 elements instead of 14. The counts differ, so the base
  // field counts as dropped there and reads as 0.
  AttributeDefinition = 80,
  // One of the three types in the family `Attachment`, with `Group` and `GroupMember`. A chain
  // followed through `next` can therefore mix them, and its reader must look at the type of each
  // node.
  Attribute = 81,
  IntValues = 82,
  RealValues = 83,
  CharValues = 84,
  PointValues = 85,
  VectorValues = 86,
  AxisValues = 87,
  TagValues = 88,
  DirectionValues = 89,
  Group = 90,
  GroupMember = 91,
  // Belongs to the family `Values` like types 82 to 89, so an attribute's `fields` may lead here
  // too. Each UTF-16 unit takes a whole 32-bit word once read.
  UnicodeValues = 98,
  FieldNames = 99,
  Transform = 100,
  World = 101,
  Key = 102,
  ForeignSurface = 120,
  InternalForeignData = 121,
  ExternalForeignData = 122,
  BSurface = 124,
  SurfaceData = 125,
  NurbsSurface = 126,
  KnotMultiplicities = 127,
  KnotSet = 128,
  ForeignCurve = 130,
  TrimmedCurve = 133,
  BCurve = 134,
  CurveData = 135,
  NurbsCurve = 136,
  SpCurve = 137,
  GeometricOwner = 141,
  HelixSurfaceForm = 163,
  PartBlock = 176,
  HelixCurveForm = 184,
  IntersectionData = 204,
};

// The families of node types that one pointer may name.
enum class NodeFamily : std::uint8_t { None, Part, Curve, Surface, Attachment, Values };

// `fields` lists "name:type" items. The type is one of these letters:
//   u byte   c character   l logical   n short   w UTF-16 unit   d integer
//   f double   i interval   v vector   h point of an intersection   b box
//   p pointer that the kernel never follows
// or, for a pointer that it does follow, the name of the node type or family that it must lead to. "[2]" makes a fixed
// array and "[]" the variable one, which comes last. "?" marks a pointer that may name a node that was not sent.
struct NodeDefinition {
  NodeType type = NodeType::None;
  // Other rows use this name as a pointer's type, so the spelling must agree, as with
  // "POINTER_LIS_BLOCK". It must be longer than one character, or `ParseField` would take it for a
  // type letter.
  std::string_view name;
  // Also decides whether `kGeometryFields` is put in front of `fields`, so moving a type into or
  // out of `Curve` or `Surface` shifts all its places.
  NodeFamily family = NodeFamily::None;
  // Items are parted by exactly one space, with none at either end, because `TakeFieldItem` cuts
  // at the first space and would hand out an empty item otherwise. For a curve or surface the
  // shared opening fields are left out.
  std::string_view fields;

  constexpr bool IsGeometry() const { return family == NodeFamily::Curve || family == NodeFamily::Surface; }
};

// Every curve and surface opens with these.
inline constexpr std::string_view kGeometryFields =
    "node_id:d attribs:p owner:p next:p previous:p geometric_owner:p sense:c";

// The order of the items within a row is the order in which a stream stores the values, so it must
// not be rearranged. The lambda runs while compiling and keeps its `using` declarations out of the
// namespace.
inline constexpr auto kBaseSchema = [] {
  using enum NodeType;
  using Family = NodeFamily;
  // `Layout::slots` has `kMaxBaseFields` places. The body row fills all 23, so a longer row,
  // counted with the shared geometry fields, needs that constant raised as well.
  return std::to_array<NodeDefinition>({
      {Assembly, "ASSEMBLY", Family::Part,
       "highest_node_id:d attribs:p attribute_chains:p list:p surface:p curve:p point:p key:p res_size:f res_linear:f "
       "ref_instance:p next:p? previous:p? state:u owner:p type:u sub_instance:INSTANCE"},
      {Instance, "INSTANCE", Family::None,
       "node_id:d attribs:p type:u part:PART transform:TRANSFORM assembly:p next_in_part:INSTANCE prev_in_part:p "
       "next_of_part:p prev_of_part:p"},
      {Body, "BODY", Family::Part,
       "highest_node_id:d attribs:ATTACHMENT attribute_chains:p surface:p curve:p point:p key:p res_size:f "
       "res_linear:f ref_instance:p next:BODY? previous:p? state:u owner:p body_type:u nom_geom_state:u shell:p "
       "boundary_surface:p boundary_curve:p boundary_point:p region:REGION edge:EDGE vertex:VERTEX"},
      {Shell, "SHELL", Family::None,
       "node_id:d attribs:ATTACHMENT body:p next:SHELL face:FACE edge:EDGE vertex:VERTEX region:p front_face:FACE"},
      {Face, "FACE", Family::None,
       "node_id:d attribs:ATTACHMENT tolerance:f next:FACE previous:p loop:LOOP shell:p surface:SURFACE sense:c "
       "next_on_surface:p previous_on_surface:p next_front:FACE previous_front:p front_shell:p"},
      {Loop, "LOOP", Family::None, "node_id:d attribs:ATTACHMENT fin:FIN face:FACE next:LOOP"},
      {Edge, "EDGE", Family::None,
       "node_id:d attribs:ATTACHMENT tolerance:f fin:FIN previous:p next:EDGE curve:CURVE next_on_curve:p "
       "previous_on_curve:p owner:p"},
      {Fin, "FIN", Family::None,
       "attribs:ATTACHMENT loop:LOOP forward:FIN backward:FIN vertex:VERTEX other:FIN edge:EDGE curve:CURVE "
       "next_at_vx:p sense:c"},
      {Vertex, "VERTEX", Family::None,
       "node_id:d attribs:ATTACHMENT fin:p previous:p next:VERTEX point:POINT tolerance:f owner:p"},
      {Region, "REGION", Family::None, "node_id:d attribs:ATTACHMENT body:p next:REGION previous:p shell:SHELL type:c"},
      {Point, "POINT", Family::None, "node_id:d attribs:p owner:p next:p previous:p pvec:v"},
      {Line, "LINE", Family::Curve, "pvec:v direction:v"},
      {Circle, "CIRCLE", Family::Curve, "centre:v normal:v x_axis:v radius:f"},
      {Ellipse, "ELLIPSE", Family::Curve, "centre:v normal:v x_axis:v major_radius:f minor_radius:f"},
      {Intersection, "INTERSECTION", Family::Curve, "surface:SURFACE[2] chart:CHART start:LIMIT end:LIMIT"},
      {Chart, "CHART", Family::None,
       "base_parameter:f base_scale:f chart_count:d chordal_error:f angular_error:f parameter_error:f[2] hvec:h[]"},
      {Limit, "LIMIT", Family::None, "type:c hvec:h[]"},
      {BsplineVertices, "BSPLINE_VERTICES", Family::None, "vertices:f[]"},
      {Plane, "PLANE", Family::Surface, "pvec:v normal:v x_axis:v"},
      {Cylinder, "CYLINDER", Family::Surface, "pvec:v axis:v radius:f x_axis:v"},
      {Cone, "CONE", Family::Surface, "pvec:v axis:v radius:f sin_half_angle:f cos_half_angle:f x_axis:v"},
      {Sphere, "SPHERE", Family::Surface, "centre:v radius:f axis:v x_axis:v"},
      {Torus, "TORUS", Family::Surface, "centre:v axis:v major_radius:f minor_radius:f x_axis:v"},
      {BlendedEdge, "BLENDED_EDGE", Family::Surface,
       "blend_type:c surface:SURFACE[2] spine:CURVE range:f[2] thumb_weight:f[2] boundary:p[2] start:p end:p"},
      {BlendBound, "BLEND_BOUND", Family::Surface, "boundary:n blend:BLENDED_EDGE"},
      {OffsetSurface, "OFFSET_SURF", Family::Surface, "check:c true_offset:l surface:SURFACE offset:f scale:f"},
      {SweptSurface, "SWEPT_SURF", Family::Surface, "section:CURVE sweep:v scale:f"},
      {SpunSurface, "SPUN_SURF", Family::Surface,
       "profile:CURVE base:v axis:v start:v end:v start_param:f end_param:f x_axis:v scale:f"},
      {List, "LIST", Family::None,
       "node_id:d owner:p next:p previous:p list_type:d list_length:d block_length:d size_of_entry:d list_block:p "
       "finger_block:p finger_index:d notransmit:l"},
      {PointerListBlock, "POINTER_LIS_BLOCK", Family::None, "n_entries:d next_block:POINTER_LIS_BLOCK entries:p[]"},
      {AttributeName, "ATT_DEF_ID", Family::None, "string:c[]"},
      {AttributeDefinition, "ATTRIB_DEF", Family::None,
       "next:p? identifier:ATT_DEF_ID type_id:d actions:u[8] field_names:p legal_owners:l[14] fields:u[]"},
      {Attribute, "ATTRIBUTE", Family::Attachment,
       "node_id:d definition:ATTRIB_DEF owner:p next:ATTACHMENT previous:p next_of_type:p previous_of_type:p "
       "fields:VALUES[]"},
      {IntValues, "INT_VALUES", Family::Values, "values:d[]"},
      {RealValues, "REAL_VALUES", Family::Values, "values:f[]"},
      {CharValues, "CHAR_VALUES", Family::Values, "values:c[]"},
      {PointValues, "POINT_VALUES", Family::Values, "values:v[]"},
      {VectorValues, "VECTOR_VALUES", Family::Values, "values:v[]"},
      {AxisValues, "AXIS_VALUES", Family::Values, "values:v[]"},
      {TagValues, "TAG_VALUES", Family::Values, "values:d[]"},
      {DirectionValues, "DIRECTION_VALUES", Family::Values, "values:v[]"},
      {Group, "GROUP", Family::Attachment,
       "node_id:d attribs:p owner:p next:ATTACHMENT previous:p type:u first_member:p"},
      {GroupMember, "MEMBER_OF_GROUP", Family::Attachment,
       "dummy_node_id:d owning_group:p owner:p next:ATTACHMENT previous:p next_member:p previous_member:p"},
      {UnicodeValues, "UNICODE_VALUES", Family::Values, "values:w[]"},
      {FieldNames, "FIELD_NAMES", Family::None, "names:p[]"},
      {Transform, "TRANSFORM", Family::None,
       "node_id:d owner:p next:p previous:p rotation_matrix:f[9] translation_vector:v scale:f flag:d "
       "perspective_vector:v"},
      {World, "WORLD", Family::None,
       "assembly:p attribute:p body:BODY transform:p surface:p curve:p point:p alive:l attrib_def:p highest_id:d "
       "current_id:d"},
      {Key, "KEY", Family::None, "string:c[]"},
      {ForeignSurface, "PE_SURF", Family::Surface, "type:c data:p tf:p internal_geom:p[]"},
      {InternalForeignData, "INT_PE_DATA", Family::None, "geom_type:d real_array:p int_array:p"},
      {ExternalForeignData, "EXT_PE_DATA", Family::None, "key:p real_array:p int_array:p"},
      {BSurface, "B_SURFACE", Family::Surface, "nurbs:NURBS_SURF data:p"},
      {SurfaceData, "SURFACE_DATA", Family::None,
       "original_uint:i original_vint:i extended_uint:i extended_vint:i self_int:u original_u_start:c "
       "original_u_end:c original_v_start:c original_v_end:c extended_u_start:c extended_u_end:c extended_v_start:c "
       "extended_v_end:c analytic_form_type:c swept_form_type:c spun_form_type:c blend_form_type:c analytic_form:p "
       "swept_form:p spun_form:p blend_form:p"},
      {NurbsSurface, "NURBS_SURF", Family::None,
       "u_periodic:l v_periodic:l u_degree:n v_degree:n n_u_vertices:d n_v_vertices:d u_knot_type:u v_knot_type:u "
       "n_u_knots:d n_v_knots:d rational:l u_closed:l v_closed:l surface_form:u vertex_dim:n "
       "bspline_vertices:BSPLINE_VERTICES u_knot_mult:KNOT_MULT v_knot_mult:KNOT_MULT u_knots:KNOT_SET "
       "v_knots:KNOT_SET"},
      {KnotMultiplicities, "KNOT_MULT", Family::None, "mult:n[]"},
      {KnotSet, "KNOT_SET", Family::None, "knots:f[]"},
      {ForeignCurve, "PE_CURVE", Family::Curve, "type:c data:p tf:p internal_geom:p[]"},
      {TrimmedCurve, "TRIMMED_CURVE", Family::Curve, "basis_curve:CURVE point_1:v point_2:v parm_1:f parm_2:f"},
      {BCurve, "B_CURVE", Family::Curve, "nurbs:NURBS_CURVE data:CURVE_DATA"},
      {CurveData, "CURVE_DATA", Family::None, "self_int:u analytic_form:p"},
      {NurbsCurve, "NURBS_CURVE", Family::None,
       "degree:n n_vertices:d vertex_dim:n n_knots:d knot_type:u periodic:l closed:l rational:l curve_form:u "
       "bspline_vertices:BSPLINE_VERTICES knot_mult:KNOT_MULT knots:KNOT_SET"},
      {SpCurve, "SP_CURVE", Family::Curve, "surface:SURFACE b_curve:B_CURVE original:p tolerance_to_original:f"},
      {GeometricOwner, "GEOMETRIC_OWNER", Family::None, "owner:p next:p previous:p shared_geometry:p"},
      // These are younger than the base schema.
      {HelixSurfaceForm, "HELIX_SU_FORM", Family::None, "axis_pt:v axis_dir:v hand:c turns:i pitch:f gap:f tol:f"},
      {PartBlock, "PART_XMT_BLOCK", Family::None,
       "n_entries:d index_map_offset:d index_map:p schema_embedding_map:p extra:p entries:PART[]"},
      {HelixCurveForm, "HELIX_CU_FORM", Family::None, "axis_pt:v axis_dir:v point:v hand:c turns:i pitch:f tol:f"},
      {IntersectionData, "INTERSECTION_DATA", Family::None, "uv_type:u values:f[]"},
  });
}();

// The most fields that a type has in the base schema.
inline constexpr std::size_t kMaxBaseFields = 23;

// Null for a type that the table lacks.
constexpr const NodeDefinition* FindDefinition(NodeType type) {
  for (const NodeDefinition& definition : kBaseSchema) {
    // Points into the table itself, which lasts as long as the program, so callers may keep the
    // pointer.
    if (definition.type == type) return &definition;
  }
  // Reached for `None` and `Terminator`, and for a number that is no enumerator at all.
  return nullptr;
}

// Takes the first item off a list of fields.
constexpr std::string_view TakeFieldItem(std::string_view& fields) {
  // Without a space `find` gives `npos`, and `substr` then takes all that is left. From "type:c
  // hvec:h[]" the first call takes "type:c" and leaves "hvec:h[]"; the second takes that and
  // leaves nothing, which ends the callers' loops.
  const std::string_view item = fields.substr(0, fields.find(' '));
  // An item shorter than the list was ended by a space, which goes with it. The last item has
  // none, and removing one character more than the view holds would be undefined.
  fields.remove_prefix(item.size() < fields.size() ? item.size() + 1 : item.size());
  return item;
}

// A field of a node type, by its place in the base schema. It is written as its name and found while compiling, so a
// wrong name does not compile and a right one costs nothing.
template <NodeType Type>
struct FieldName {
  // Left implicit so that a plain string literal converts where a `Node` accessor expects a field.
  // For a circle "radius" gives 10: seven shared fields, then `centre`, `normal` and `x_axis` at 7
  // to 9.
  consteval FieldName(const char* name) {  // NOLINT(google-explicit-constructor)
    // For a type without a row this would dereference null, which a constant expression may not
    // do, so the mistake shows up while compiling.
    const NodeDefinition& definition = *FindDefinition(Type);
    // The shared fields come first, as in `BaseFields`; a different order here would make every
    // geometry field read another one's slot.
    for (std::string_view fields : {definition.IsGeometry() ? kGeometryFields : "", definition.fields}) {
      // `place` is not reset between the two lists, so the count runs on from the shared fields
      // into the type's own. An array counts as one place, whatever its length.
      for (; !fields.empty(); ++place) {
        const std::string_view item = TakeFieldItem(fields);
        // Compares the whole name up to the colon, so "point" does not stop at "boundary_point".
        if (item.substr(0, item.find(':')) == name) return;
      }
    }
    // Never thrown at run time: reaching it in a `consteval` constructor makes the call
    // ill-formed.
    throw "the node type has no such field";
  }

  // The index into `Layout::slots`, which holds the actual position in the stream's own layout.
  std::size_t place = 0;
};

}  // namespace ostrel::kernel
