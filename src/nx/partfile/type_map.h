// Records name the classes of their fields and sub-objects by numbers that differ from part to part. A type map
// turns those stored numbers into fixed type codes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace ostrel {

// Defines the fixed type codes and the map that leads to them from the class numbers a part
// stores. One macro list holds name and code together, and both the enumeration here and the name
// table in the source file are expanded from it, so the two cannot drift apart. BuildUgTypeMap
// must run first, on the class table of the part being read; its result is then passed to the
// translating functions with each stored number. A map fits only the part it was built for,
// because another part may number the same class differently.
struct UgClassTable;

// clang-format off
#define OSTREL_UG_TYPES(TYPE) \
  TYPE(LEADER_arrowhead, 1) TYPE(LEADER_non_terminated, 2) TYPE(LEADER_origin, 3) TYPE(LEADER_crossed, 4) \
  TYPE(LEADER_dot, 5) TYPE(VIEW_imported, 7) TYPE(VIEW_parametric, 8) TYPE(VIEW_section, 9) TYPE(VIEW_detail, 10) \
  TYPE(VIEW_drawing_sheet, 11) TYPE(VIEW_orthographic, 12) TYPE(VIEW_auxiliary, 13) TYPE(VIEW_modeling, 14) \
  TYPE(VIEW_canned, 15) TYPE(RM_one_complex_record_area, 17) TYPE(RM_double_record_area, 18) \
  TYPE(RM_one_link_record_area, 19) TYPE(RM_one_int_record_area, 20) TYPE(RM_link_record_area, 21) \
  TYPE(RM_int_record_area, 22) TYPE(RM_string_record_area, 23) TYPE(RM_complex_record_area, 24) \
  TYPE(RM_record_area, 25) TYPE(RM_complex_record, 26) TYPE(NAMREC, 27) TYPE(ATTDIS, 28) TYPE(ATTRBT, 29) \
  TYPE(FTE, 30) TYPE(LIGHT, 31) TYPE(CLRDEF, 32) TYPE(VMODSG, 33) TYPE(RM_one_one_way_flink_ra, 34) \
  TYPE(BBOXVL, 35) TYPE(GBND, 36) TYPE(MBND, 37) TYPE(TXTBL1, 38) TYPE(ANASOC, 39) TYPE(PBFMDP, 40) \
  TYPE(PBDIMR, 41) TYPE(ARWBLK, 42) TYPE(LINEBK, 43) TYPE(EDTEXT, 44) TYPE(MTE, 45) TYPE(DRPLOT, 46) \
  TYPE(DRAWNG, 47) TYPE(PBSXL3, 48) TYPE(TXTBLK, 49) TYPE(PBNOT3, 50) TYPE(ARCBK, 51) TYPE(HTCHNG, 52) \
  TYPE(PBXHA6, 53) TYPE(XHLDEF, 54) TYPE(MASSPR, 55) TYPE(RPXTRA, 56) TYPE(RPMODS, 57) TYPE(BCSAPR, 58) \
  TYPE(CAATTR, 59) TYPE(MARPNT, 60) TYPE(PBCLN4, 61) TYPE(ORDORG, 62) TYPE(FAENT, 63) TYPE(PBORD1, 64) \
  TYPE(PBAPX3, 65) TYPE(RPMEMB, 66) TYPE(CSMEM, 67) TYPE(GENDAT, 68) TYPE(PBLBL4, 69) TYPE(BASSHD, 70) \
  TYPE(OPTSHD, 71) TYPE(TRNSHD, 72) TYPE(DSPSHD, 73) TYPE(PATSHD, 74) TYPE(RSINST, 75) TYPE(ATTRBI, 76) \
  TYPE(ATTRBD, 77) TYPE(REFLCT, 78) TYPE(CAMSO, 79) TYPE(MF18SM, 80) TYPE(MA20MA, 81) TYPE(MF14SM, 82) \
  TYPE(MB14SM, 83) TYPE(MC0103, 84) TYPE(MB18SM, 85) TYPE(VMODNW, 86) TYPE(BCSLOP, 87) TYPE(PBIDS4, 88) \
  TYPE(ATTRBN, 89) TYPE(PBFPS4, 90) TYPE(ATTRR, 91) TYPE(DORTHO, 92) TYPE(UDO3LN, 93) TYPE(GRDPRM, 94) \
  TYPE(MARGIN, 95) TYPE(BSSAPR, 96) TYPE(TXTBOX, 97) TYPE(SYMBK, 98) TYPE(SYMDT1, 99) TYPE(ATTRBF, 100) \
  TYPE(ATTRS, 101) TYPE(ATTRI, 102) TYPE(ATTRL, 103) TYPE(NOTEVW, 104) TYPE(TOL_FEAT_datum_ident_parms, 105) \
  TYPE(TOL_FEAT_target_point, 106) TYPE(TOL_FEAT_circular_area, 107) TYPE(TOL_FEAT_rectangular_area, 108) \
  TYPE(TOL_cache, 109) TYPE(SCALAR_exp_parms, 110) TYPE(TOL_FEAT_co_datum, 111) TYPE(TOL_FEAT_target_line, 112) \
  TYPE(FEAT_annotation, 113) TYPE(PBTAR3, 114) TYPE(M0701C, 115) TYPE(MC0106, 116) TYPE(M717SM, 117) \
  TYPE(MAPOST, 118) TYPE(M716SM, 119) TYPE(M703SM, 120) TYPE(M702SM, 121) TYPE(FACSRF, 122) TYPE(M0801C, 123) \
  TYPE(MAGEOM, 124) TYPE(MA11SM, 125) TYPE(MA14PG, 126) TYPE(VIEW_break, 127) TYPE(PBFRDM, 128) \
  TYPE(EXTRACT_curve_parms, 129) TYPE(BLEND_feature_parms, 130) TYPE(SWEEP_extruded_parms, 131) \
  TYPE(SKETCH_PARMS, 132) TYPE(ABS_DAXIS_PARMS, 133) TYPE(ABS_DPLANE_PARMS, 134) TYPE(SPHERE_PARMS, 135) \
  TYPE(BREP_PARMS, 136) TYPE(CONE_PARMS, 137) TYPE(CYLINDER_PARMS, 138) TYPE(BLOCK_PARMS, 139) \
  TYPE(CM_profile, 140) TYPE(BLEND_edge_def, 141) TYPE(BREP, 142) TYPE(CM_STUB_PARMS, 143) \
  TYPE(FF_SWEPT_PARMS, 144) TYPE(DATUM_PLANE_PARMS, 145) TYPE(TRIM_SHT_PARMS, 146) TYPE(SWEEP_revolved_parms, 147) \
  TYPE(BALL_SLOT_PARMS, 148) TYPE(CPROJ_vector_feature_parms, 149) TYPE(OFFCRV_feature_parms, 150) \
  TYPE(CHAMFER_PARMS, 151) TYPE(DATUM_AXIS_PARMS, 152) TYPE(AXIS_ANGLE_DPLANE_PARMS, 153) \
  TYPE(SIMPLE_HOLE_PARMS, 154) TYPE(TAN_PAR_DPLANE_PARMS, 155) TYPE(SEW_PARMS, 156) \
  TYPE(DD_taper_edges_body_parms, 157) TYPE(META_PARMS, 158) TYPE(FF_BOUNDED_PLANE_PARMS, 159) \
  TYPE(CBORE_HOLE_PARMS, 160) TYPE(OFFSET_PARMS, 161) TYPE(SKIN_PARMS, 162) TYPE(SS_PARMS, 163) \
  TYPE(SKIN_CONSTR_feature_parms, 164) TYPE(BRIDGESRF_feature_parms, 165) TYPE(BLEF_attach_parms, 166) \
  TYPE(SHEET_TRIM_parms, 167) TYPE(CPROJ_normal_feature_parms, 168) TYPE(PROM_feature_parms, 169) \
  TYPE(SYMB_THD_PARMS, 170) TYPE(EXTRACT_face_parms, 171) TYPE(EXTRBDY_feature_parms, 172) \
  TYPE(DATUM_CSYS_PARMS, 173) TYPE(DM_mirror_pattern, 174) TYPE(DPLANE_CONSTR_PARMS, 175) \
  TYPE(CPROJ_hidden_normal_parms, 176) TYPE(RECT_POCKET_PARMS, 177) TYPE(RECT_SLOT_PARMS, 178) \
  TYPE(SWEEP_swept_parms, 179) TYPE(OM_versioned_object, 180) TYPE(FEATURE_PARMS, 181) TYPE(OPERATION_PARMS, 182) \
  TYPE(CYL_POCKET_PARMS, 183) TYPE(FF_RULED_PARMS, 184) TYPE(MODL_mirror_body_parms, 185) TYPE(TAPER_PARMS, 186) \
  TYPE(INSTANCE_PARMS, 187) TYPE(TRANSFORM_ISET_PARMS, 188) TYPE(LINEAR_ISET_PARMS, 189) \
  TYPE(CSUNK_HOLE_PARMS, 190) TYPE(BALL_GROOVE_PARMS, 191) TYPE(FF_CURVE_MESH_PARMS, 192) TYPE(CM_object, 193) \
  TYPE(CM_reference, 194) TYPE(THICKEN_SHEET_new_parms, 195) TYPE(ICURVES_parms, 196) TYPE(HOLLOW_PARMS, 197) \
  TYPE(SECSRF_feature_parms, 198) TYPE(FF_THRU_CURVE_PARMS, 199) TYPE(BRIDGECRV_tang_ends_parms, 200) \
  TYPE(INTSEC_selected_parms, 201) TYPE(SWEEP_cable_parms, 202) TYPE(DFO_OFFSET_PARMS, 203) \
  TYPE(UDOBJ_feature_parms, 204) TYPE(CIRCULAR_ISET_PARMS, 205) TYPE(DD_uniform_scale_body_parms, 206) \
  TYPE(CRV_JOIN_feature_parms, 207) TYPE(U_GROOVE_PARMS, 208) TYPE(RECT_GROOVE_PARMS, 209) \
  TYPE(CYL_DATUM_PLANE_PARMS, 210) TYPE(CENTER_PLANE_XFORM_PARMS, 211) TYPE(BCURVE_feature_parms, 212) \
  TYPE(U_SLOT_PARMS, 213) TYPE(BOSS_PARMS, 214) TYPE(KF_feature_parms, 215) TYPE(GEXP_parms, 216) \
  TYPE(UDFS_ins_parms, 217) TYPE(EXTRACT_point_parms, 218) TYPE(EXTRACT_region_parms, 219) \
  TYPE(MODL_divide_feature_parms, 220) TYPE(NSIDECROWN_feature_parms, 221) TYPE(SIMPL_imprint_datum_parms, 222) \
  TYPE(DFO_PARMS, 223) TYPE(FSET_parms, 224) TYPE(PATCH_PARMS, 225) TYPE(MSWP_extrude_parms, 226) \
  TYPE(THD_PARMS, 227) TYPE(BRIDGECRV_curv_ends_parms, 228) TYPE(RECT_PAD_PARMS, 229) TYPE(LINK_FACE_PARMS, 230) \
  TYPE(SIMPL_del_faces_parms, 231) TYPE(T_SLOT_PARMS, 232) TYPE(HELIX_feature_parms, 233) \
  TYPE(CYL_ANGLE_DPLANE_PARMS, 234) TYPE(BOOLEAN_COPY_BODIES_parms, 235) TYPE(ABC_feature_parms, 236) \
  TYPE(MOVEF_PARMS, 237) TYPE(REPLACEFACE_PARMS, 238) TYPE(JOINSRF_feature_parms, 239) \
  TYPE(TREX_feature_parms, 240) TYPE(MODIFYSRF_isotrim_parms, 241) TYPE(EDGE_ANGLE_DPLANE_PARMS, 242) \
  TYPE(PRL_PNT_DPLANE_FTR_PARMS, 243) TYPE(TAN_NOR_DPLANE_PARMS, 244) TYPE(AXIS_AXIS_DPLANE_PARMS, 245) \
  TYPE(AXIS_CYL_DPLANE_PARMS, 246) TYPE(DAXIS_CONSTR_PARMS, 247) TYPE(DATUM_plane_extract_parms, 248) \
  TYPE(DM_linear_array_pattern, 249) TYPE(DM_instance, 250) TYPE(DM_input_feature, 251) \
  TYPE(OCF_feature_parms, 252) TYPE(EXTRACT_midsrf_parms, 253) TYPE(SMBEND_PARMS, 254) \
  TYPE(DD_taper_faces_body_parms, 255) TYPE(GEN_PKT_PARMS, 256) TYPE(SR_EXPLICIT_PARMS, 257) \
  TYPE(OFFSET_SHEET_parms, 258) TYPE(BCCVTR, 259) TYPE(SMD_SIMPLE_HOLE_PARMS, 260) TYPE(SMD_SIMPLE_HOLE_data, 261) \
  TYPE(SMD_geometry_data, 262) TYPE(SMD_geometry_set, 263) TYPE(DIMFUN, 264) TYPE(PMTEXT_tag_ref, 265) \
  TYPE(OM_opt_pointer_value, 266) TYPE(OM_opt_double_values, 267) TYPE(OM_OptBoolValue, 268) \
  TYPE(DISPLAY_view_expstat, 269) TYPE(DISPLAY_background, 270) TYPE(DISPLAY_random_color, 271) \
  TYPE(FEAT_instance_rule, 272) TYPE(FEAT_feature_rule, 273) TYPE(FEAT_split_rule, 274) TYPE(FEAT_rule, 275) \
  TYPE(TOL_general_offset_zone, 276) TYPE(TOL_implied_planar_zone, 277) TYPE(LEADER_stub, 278) \
  TYPE(POINT_on_surface_parms, 279) TYPE(ANN_DATUM_on_fcf, 280) TYPE(ANN_DATUM_on_stub, 281) \
  TYPE(LIMITS_NON_SYMMETRIC, 282) TYPE(EXTRUDE, 283) TYPE(LABEL_tag_labels, 284) TYPE(LABEL_tags_label, 285) \
  TYPE(CM_BREF_DATA, 286) TYPE(CM_RECIPE_tags, 287) TYPE(CM_matrix, 288) TYPE(VIEW_arbitrary_bounds, 290) \
  TYPE(VIEW_segment, 291) TYPE(VIEW_perspective_relative, 292) TYPE(Display_SectionAttributes, 293) \
  TYPE(Display_LocalPlane, 294) TYPE(TOL_FEAT_depth_tol, 295) TYPE(TOL_FEAT_tol_of_size, 296) TYPE(PBAFIL, 297) \
  TYPE(OM_OptTagValue, 298) TYPE(RM_one_way_flink_ra, 299) TYPE(MATTEX_material, 300) TYPE(MATTEX_texture, 301) \
  TYPE(MATTEX_transparency_shader, 302) TYPE(MATTEX_displacement_shader, 303) TYPE(MATTEX_texturespace_shader, 304) \
  TYPE(MATTEX_pattern_shader, 305) TYPE(VIEW_dynamic_sectioning, 306) TYPE(VIEW_lw_shading_data, 307)
// clang-format on

// Each code is spelt as its class is.
enum class UgTypeCode : std::int32_t {
  // None is not in the macro list, so no class name leads to it and GetUgTypeCodeName gives an
  // empty view for it. It marks both a class that the list lacks and a stored number beyond the
  // map. Being 0, it is also what a value-initialised code holds.
  None = 0,
  // Unknown takes 16, a number the macro list leaves free between VIEW_canned at 15 and
  // RM_one_complex_record_area at 17. The list must go on leaving it free: enumerators may share a
  // value, so a class given code 16 would compile and could then not be told from Unknown. Only
  // TranslateUgTypeCode puts Unknown in place of None; the map itself holds None for a class it
  // does not know.
  Unknown = 16,
// The list calls whatever macro is passed to it, so this one has to exist just for the expansion.
// It is undefined again right afterwards because the source file defines the same name with
// another body, which makes pairs of name and code instead of enumerators. The comma belongs to
// the macro, since the list puts only spaces between its entries.
#define OSTREL_TYPE(name, code) name = code,
  // TYPE(LIGHT, 31) becomes LIGHT = 31 here. A new class needs only a new entry in the list, spelt
  // exactly as the class table spells it, because the lookup by name heeds upper and lower case:
  // the list has both SEW_PARMS and SHEET_TRIM_parms. A name entered twice does not compile, but a
  // code entered twice does, and GetUgTypeCodeName would then give the first of the two names. The
  // codes have gaps, such as 6 and 289, so a number within the range need not be an enumerator.
  OSTREL_UG_TYPES(OSTREL_TYPE)
#undef OSTREL_TYPE
};

// The type codes by stored number, which is the position of a class in its class table; `None` for other classes.
using UgTypeMap = std::vector<UgTypeCode>;

// The map has exactly one element for each class of the table, in the same order, so classes
// LIGHT, an unlisted one and MTE give 31, None and 45, and stored number 2 means MTE. It holds
// codes only and refers to nothing in the table, so it may outlive it. After a change to the
// table's classes the map has to be built again.
UgTypeMap BuildUgTypeMap(const UgClassTable& table);

// The code of a stored number; `None` when the map does not know it.
inline UgTypeCode TranslateUgTypeCodeOr0(const UgTypeMap& map, std::int32_t stored) {
  // The cast lets one comparison catch both ends of the range: -1 becomes 4294967295, which lies
  // beyond any map of real size, so a negative number needs no test of its own.
  const auto index = static_cast<std::uint32_t>(stored);
  // Stored numbers count from 0, so a map of three classes knows 0, 1 and 2, and 3 already gives
  // None. An empty map gives None for every number. A caller that must tell a number beyond the
  // map from an unlisted class has to compare with the map's size itself, as both answers are the
  // same.
  return index < map.size() ? map[index] : UgTypeCode::None;
}

// The code of a stored number; `Unknown` when the map does not know it.
UgTypeCode TranslateUgTypeCode(const UgTypeMap& map, std::int32_t stored);

// The class name of a code; empty when no class has that code.
std::string_view GetUgTypeCodeName(UgTypeCode code);

}  // namespace ostrel
