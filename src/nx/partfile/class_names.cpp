// The classes that newer releases renamed, and the rewriting of stored class names.
#include "nx/partfile/class_names.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "nx/partfile/class_table.h"
#include "util/text.h"

namespace ostrel {
namespace {

// One renamed class. Both names view string literals, so a name handed out from a table stays
// valid for as long as the program runs.
struct Rename {
  // Written as NormaliseClassName leaves a name: without the UGS prefix, and with an underscore
  // for each separator. An entry spelt with "::" would never be found.
  std::string_view newer;
  // Not unique: NX5_TYPE and NX6_TYPE both lead to NX4_TYPE, so the tables cannot be used to get
  // back from a legacy name to the newer one.
  std::string_view legacy;
};

// Renamed in NX 5.
constexpr Rename ClassRenameTable1[] = {
    {"OM_RootObject", "OM_root_object"},
    {"OM_SaveAuditTrail", "OM_save_audit_trail"},
    {"OM_SaveAuditTrailEntry", "OM_save_audit_trail_entry"},
    {"OM_OptPointerValue", "OM_opt_pointer_value"},
    {"OM_OldHashSet", "OM_2hash_set"},
    {"OM_TaggedObject", "OM_tagged_object"},
    {"OM_StorableObject", "OM_storable_object"},
    {"OM_MethodicObject", "OM_methodic_object"},
    {"OM_VersionedObject", "OM_versioned_object"},
    {"OM_SubObject", "OM_subobject"},
    {"OM_OptAttValue", "OM_opt_att_value"},
    {"OM_TagSet", "OM_tag_set"},
    {"OM_Set", "OM_set"},
    {"OM_HashSet", "OM_hash_set"},
    {"Solid_Body", "SOLID_body"},
    {"WireFrame_Line", "LINE"},
    {"Solid_Face", "SOLID_face"},
    {"OM_Oset", "OM_oset"},
    {"WireFrame_Curve", "CURVE"},
    {"Solid_SubBody", "SOLID_subbody"},
    {"Annot_AppendedText", "NOTE_appended_text"},
    {"Annot_Line", "NOTE_line"},
    {"Annot_TextObject", "NOTE_text_object"},
    {"WireFrame_LineTwoPointsParms", "LINE_two_points_parms"},
    {"Annot_Note", "NOTE"},
    {"Annot_NoteObject", "NOTE_object"},
    {"WireFrame_LineParms", "LINE_parms"},
    {"WireFrame_CurveParms", "CURVE_parms"},
    {"WireFrame_CurveExtractParms", "CURVE_extract_parms"},
    {"WireFrame_LineTwoPlaneParms", "LINE_two_plane_parms"},
    {"OM_OptDoubleValues", "OM_opt_double_values"},
    {"Solid_Edge", "SOLID_edge"},
    {"Annot_Image", "ANN_IMAGE"},
    {"Annot_ImageData", "ANN_IMAGE_image"},
    {"NX5_TYPE", "NX4_TYPE"},
};

// Renamed in NX 6.
constexpr Rename ClassRenameTable2[] = {
    {"Annot_LabelObject", "ANN_LABEL"},
    {"Annot_BasicNote", "ANN_NOTE"},
    {"Annot_HorizontalDimension", "DIM_HORIZ"},
    {"Annot_DraftPoint", "ANN_DRFPT"},
    {"Annot_OrdinateOriginDimension", "DIM_OORIG"},
    {"Annot_VerticalDimension", "DIM_VERT"},
    {"Annot_CircleIdSymbol", "ANN_IDSYM_circle"},
    {"Annot_AssortedPart", "ANN_ASSORT"},
    {"Annot_DimensionParameter", "DIM_parameter"},
    {"Annot_GdtSymbol", "ANN_GDT"},
    {"PMI_FCF", "PMILW_FCF"},
    {"PMI_HoleDimension", "PMILW_DIM_hole"},
    {"PMI_Datum", "PMILW_DATUM"},
    {"Assy_ReferenceSet", "ASSY_reference_set"},
    {"Drawing_ViewSheet", "VIEW_drawing_sheet"},
    {"Drawing_ViewSection", "VIEW_section"},
    {"Drawing_ViewOrthographic", "VIEW_orthographic"},
    {"Drawing_ViewImported", "VIEW_imported"},
    {"Annot_RadiusDimension", "DIM_RAD"},
    {"Annot_PerpendicularDimension", "DIM_PERP"},
    {"Annot_MinorAngleDimension", "DIM_ANG_minor"},
    {"Annot_ParallelDimension", "DIM_PARA"},
    {"Annot_LineCenterline", "ANN_CLINE_linear"},
    {"PMI_RadiusDimension", "PMILW_DIM_radius"},
    {"PMI_CylinderDimension", "PMILW_DIM_cylindrical"},
    {"PMI_HorizontalDimension", "PMILW_DIM_horizontal"},
    {"PMI_PerpendicularDimension", "PMILW_DIM_perpendicular"},
    {"Annot_CylinderCenterline", "ANN_CLINE_cyl"},
    {"Annot_CylinderDimension", "DIM_CYL"},
    {"Annot_UserSymbol", "ANN_USRSYM"},
    {"Annot_FullBoltCenterline", "ANN_CLINE_fbolt"},
    {"Annot_DiameterDimension", "DIM_DIAM"},
    {"Annot_LabelOnParent", "ANN_LABEL_ON_PARENT"},
    {"Drawing_ViewDetail", "VIEW_detail"},
    {"Drawing_ViewAuxiliary", "VIEW_auxiliary"},
    {"Annot_HoleDimension", "DIM_HOLE"},
    {"Annot_QuadrantCircleIdSymbol", "ANN_IDSYM_quadrant_circle"},
    {"Annot_RoundedBoxIdSymbol", "ANN_IDSYM_rounded_box"},
    {"Annot_DividedCircleIdSymbol", "ANN_IDSYM_divided_circle"},
    {"Annot_TriangleUpIdSymbol", "ANN_IDSYM_triangle_up"},
    {"Annot_VerticalOrdinateDimension", "DIM_ORDV"},
    {"Annot_HorizontalOrdinateDimension", "DIM_ORDH"},
    {"Annot_TriangleDownIdSymbol", "ANN_IDSYM_triangle_down"},
    {"Annot_SquareIdSymbol", "ANN_IDSYM_square"},
    {"Annot_DividedSquareIdSymbol", "ANN_IDSYM_divided_square"},
    {"Annot_HexagonIdSymbol", "ANN_IDSYM_hexagon"},
    {"Annot_DividedHexagonIdSymbol", "ANN_IDSYM_divided_hexagon"},
    {"Annot_MajorAngleDimension", "DIM_ANG_major"},
    {"Annot_FoldedRadiusDimension", "DIM_FRAD"},
    {"Annot_ArclengthDimension", "DIM_ARCLEN"},
    {"Annot_ConcentricCircleDimension", "DIM_CONCIR"},
    {"Annot_ChamferDimension", "DIM_CHAM"},
    {"PMI_DiameterDimension", "PMILW_DIM_diameter"},
    {"PMI_ArclengthDimension", "PMILW_DIM_arclength"},
    {"PMI_ChamferDimension", "PMILW_DIM_chamfer"},
    {"PMI_OrdinateOriginDimension", "PMILW_DIM_ordinate_origin"},
    {"PMI_HorizontalOrdinateDimension", "PMILW_DIM_ordinate_horiz"},
    {"PMI_VerticalOrdinateDimension", "PMILW_DIM_ordinate_vert"},
    {"PMI_ParallelDimension", "PMILW_DIM_parallel"},
    {"PMI_VerticalDimension", "PMILW_DIM_vertical"},
    {"PMI_MinorAngleDimension", "PMILW_DIM_angular_minor"},
    {"PMI_ConcentricCircleDimension", "PMILW_DIM_concir"},
    {"PMI_Note", "PMILW_NOTE"},
    {"PMI_Target", "PMILW_TARGET"},
    {"PMI_ChainDimension", "PMILW_DIM_chain"},
    {"PMI_Weld", "PMILW_WELD"},
    {"PMI_UserSymbol", "PMILW_SYMBOL"},
    {"PMI_BaselineDimension", "PMILW_DIM_baseline"},
    {"PMI_FoldedRadiusDimension", "PMILW_DIM_folded_radius"},
    {"PMI_Label", "PMILW_LABEL"},
    {"Annot_BaseDimension", "DIM_base"},
    {"Annot_AssortedDimension", "DIM_ASSORT"},
    {"Annot_FullCircleCenterline", "ANN_CLINE_fullc"},
    {"Annot_Weld", "ANN_WELD"},
    {"Annot_PartialBoltCenterline", "ANN_CLINE_pbolt"},
    {"NX6_TYPE", "NX4_TYPE"},
};

}  // namespace

// Matches whole names with their case: Annot_Note gives NOTE, while Annot_NoteObject has an entry
// of its own and gives NOTE_object. The result views either a table or the caller's characters, so
// a caller must keep its string alive as long as it uses the result.
std::string_view MapClassName(std::string_view name) {
  using Table = std::span<const Rename>;
  // The arrays differ in length and so in type; as spans they can share one loop. No newer name
  // stands in both tables, so the order in which they are searched does not affect the result.
  for (const Table table : {Table(ClassRenameTable1), Table(ClassRenameTable2)}) {
    const auto found = std::ranges::find(table, name, &Rename::newer);
    if (found != table.end()) return found->legacy;
  }
  // A name in neither table comes back as the same view, so classes that were not renamed need no
  // entry.
  return name;
}

// Strips the prefix, flattens the separators and then looks the result up.
// "UGS::Annot::HorizontalDimension" becomes "Annot::HorizontalDimension", then
// "Annot_HorizontalDimension", and the second table turns that into "DIM_HORIZ". An empty name
// stays empty.
std::string NormaliseClassName(std::string_view stored) {
  constexpr std::string_view kPrefix = "UGS::";
  constexpr std::string_view kSeparator = "::";
  // This has to come before the flattening, or the name would start with "UGS_" and match no
  // entry. Only the prefix is compared without regard to case: "ugs::Annot::Note" still gives
  // NOTE, but "ugs::annot::note" ends as "annot_note".
  if (StartsWithNoCase(stored, kPrefix)) stored.remove_prefix(kPrefix.size());

  // The two characters of a separator become one, so the name is built anew. Only the local view
  // shrinks; the text it looks at is not changed.
  std::string flat;
  while (!stored.empty()) {
    // The separator is tested at the current position, from left to right. A single colon is
    // copied as it is, so "a:b" stays the same and "a:::b" becomes "a_:b".
    const bool separator = stored.starts_with(kSeparator);
    flat += separator ? '_' : stored.front();
    // At least one character goes in each round, which is what ends the loop. A separator must go
    // whole, or its second colon would be copied behind the underscore.
    stored.remove_prefix(separator ? kSeparator.size() : 1);
  }
  // No newer name is also a legacy one, so a legacy name passes the tables unchanged.
  return std::string(MapClassName(flat));
}

// Rewrites only `name`, the one that FindClass compares; `first_name` stays as stored. A second
// run changes nothing, because a rewritten name holds no "::" and is not among the newer names.
void NormaliseClassNames(UgClassTable& table) {
  // The argument views the very string that is assigned to. That works because the result is a
  // separate string, finished before the assignment.
  for (UgClassDef& definition : table.classes) definition.name = NormaliseClassName(definition.name);
}

}  // namespace ostrel
