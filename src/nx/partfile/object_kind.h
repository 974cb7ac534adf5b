// The kinds of NX objects. A kind is the position of the object's class in the list of legacy class names, and is
// spelt as that class is.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace ostrel {

// One class stands in the list twice; its objects get the second position.
// clang-format off
#define OSTREL_LEGACY_CLASSES(KIND, REPEATED) \
  /*   0 */ KIND(ANN_TEXT_other_text) KIND(ANN_TEXT_dim_or_main_text) KIND(ANN_TEXT_tolerance_text) \
            KIND(ANN_TEXT_dia_rad_text) KIND(ANN_NOTE) KIND(ANN_LABEL) KIND(ANN_GDT) KIND(DIM_HORIZ) KIND(DIM_VERT) \
            KIND(DIM_PARA) \
  /*  10 */ KIND(DIM_PERP) KIND(DIM_ANG_minor) KIND(DIM_RAD) KIND(DIM_DIAM) KIND(DIM_FRAD) KIND(DIM_ARCLEN) \
            KIND(DIM_HOLE) KIND(DIM_CONCIR) KIND(ANN_LINE_extension_line1) KIND(ANN_LINE_extension_line2) \
  /*  20 */ KIND(ANN_LINE_dimension_line1) KIND(ANN_LINE_dimension_line2) KIND(ANN_LINE_extension_line) \
            KIND(ANN_LINE_dimension_line) KIND(ANN_LINE) KIND(ANN_LINE_stub_line) KIND(ANN_ARC_dimension_arc2) \
            KIND(ANN_ARC_dimension_arc1) KIND(ANN_ARC_extension_arc1) KIND(ANN_ARC_extension_arc2) \
  /*  30 */ KIND(ANN_ARC) KIND(DWG) KIND(VIEW_base) KIND(DIM_OORIG) KIND(UNKNOWN) KIND(ANN_IDSYM_circle) \
            KIND(ANN_IDSYM_divided_circle) KIND(ANN_IDSYM_quadrant_circle) KIND(ANN_IDSYM_triangle_down) \
            KIND(ANN_IDSYM_triangle_up) \
  /*  40 */ KIND(ANN_IDSYM_rounded_box) KIND(ANN_IDSYM_square) KIND(ANN_IDSYM_divided_square) \
            KIND(ANN_IDSYM_hexagon) KIND(ANN_IDSYM_divided_hexagon) KIND(ANN_USRSYM) KIND(ANN_SYMBOL) \
            KIND(ANN_SYMBOL_anchor) KIND(ANN_SYMBOL_ldr_connection) KIND(ANN_SYMBOL_main_text) \
  /*  50 */ KIND(ASSOC_annotation_point) KIND(LEADER) KIND(ANNOT_leader_ref) KIND(DIM_ANG_major) KIND(DIM_CYL) \
            KIND(RM_displayable_entity) KIND(ANN_TEXT_app_text_below) KIND(ANN_TEXT_app_text_after) \
            KIND(ANN_TEXT_dim_dual_text) KIND(ANN_TEXT_app_text_before) \
  /*  60 */ KIND(RM_entity) KIND(DIM_base) KIND(DIM_ORDH) KIND(DIM_ORDV) KIND(ANN_XHATCH) \
            KIND(ANN_LINE_crosshatch_line) KIND(ANN_FILL) KIND(ANN_LINE_added_line) KIND(TABNOT_entity) \
            KIND(TABNOT_cell) \
  /*  70 */ KIND(PMTEXT) KIND(SX_cut_segment) KIND(SX_stepped_line) KIND(SOLID_body) KIND(SX_arrow_segment) \
            KIND(SX_bend_segment) KIND(SX_simple_line) KIND(SX_aligned_line) KIND(SX_unfolded_line) \
            KIND(ANN_LABEL_ON_PARENT) \
  /*  80 */ KIND(ORD_MARGIN_vert) KIND(DRF_AID) KIND(ANN_CLINE_sym) KIND(LAYER_parameter) KIND(DIM_CHAM) \
            KIND(ANN_TEXT_chamfer_sym) KIND(ANN_ASSORT) KIND(ANN_TEXT_reference_text2) KIND(ANN_SFILL) KIND(SCALAR) \
  /*  90 */ KIND(ATTR_reference_definition) KIND(SOLID_face) KIND(OCC_entity_occurrence) \
            KIND(TOL_FEAT_tolerance_instance) KIND(ANNOT_symbol_data_reference) KIND(OCC_part_occurrence) KIND(FCF) \
            KIND(NOTE_appended_text) KIND(ANNOT_text_data_reference) KIND(ANNOT_text_data) \
  /* 100 */ KIND(SYMBOL_master) KIND(EXP_expression) KIND(ANN_SYMBOL_arbitrary_text) KIND(TABNOT_section) \
            KIND(TABNOT_col) KIND(TABNOT_row) KIND(PLIST_callout_col) KIND(PLIST_general_col) KIND(PLIST_qty_col) \
            KIND(PLIST_col) \
  /* 110 */ KIND(PLIST_cell) KIND(PLIST_row) KIND(TABNOT_shadow_cell) KIND(RM_one_complex_record_area) \
            KIND(RM_double_record_area) KIND(RM_one_link_record_area) KIND(RM_one_int_record_area) \
            KIND(RM_link_record_area) KIND(RM_int_record_area) KIND(RM_string_record_area) \
  /* 120 */ KIND(RM_complex_record_area) KIND(RM_record_area) KIND(RM_complex_record) KIND(NAMREC) KIND(ATTDIS) \
            KIND(ATTRBT) KIND(FTE) KIND(LIGHT) KIND(CLRDEF) KIND(VMODSG) \
  /* 130 */ KIND(RM_one_one_way_flink_ra) KIND(BBOXVL) KIND(GBND) KIND(MBND) KIND(TXTBL1) KIND(ANASOC) KIND(PBFMDP) \
            KIND(PBDIMR) KIND(ARWBLK) KIND(LINEBK) \
  /* 140 */ KIND(EDTEXT) KIND(MTE) KIND(DRPLOT) KIND(DRAWNG) KIND(PBSXL3) KIND(TXTBLK) KIND(PBNOT3) KIND(ARCBK) \
            KIND(HTCHNG) KIND(PBXHA6) \
  /* 150 */ KIND(XHLDEF) KIND(MASSPR) KIND(RPXTRA) KIND(RPMODS) KIND(BCSAPR) KIND(CAATTR) KIND(MARPNT) KIND(PBCLN4) \
            KIND(ORDORG) KIND(FAENT) \
  /* 160 */ KIND(PBORD1) KIND(PBAPX3) KIND(RPMEMB) KIND(CSMEM) KIND(GENDAT) KIND(PBLBL4) KIND(OM_root_object) \
            KIND(BASSHD) KIND(OPTSHD) KIND(TRNSHD) \
  /* 170 */ KIND(DSPSHD) KIND(PATSHD) KIND(RSINST) KIND(ATTRBI) KIND(ATTRBD) KIND(REFLCT) KIND(CAMSO) KIND(MF18SM) \
            KIND(MA20MA) KIND(MF14SM) \
  /* 180 */ KIND(MB14SM) KIND(MC0103) KIND(MB18SM) KIND(VMODNW) KIND(BCSLOP) KIND(PBIDS4) KIND(ATTRBN) KIND(PBFPS4) \
            KIND(ATTRR) KIND(DORTHO) \
  /* 190 */ KIND(UDO3LN) KIND(GRDPRM) KIND(MARGIN) KIND(BSSAPR) KIND(TXTBOX) KIND(SYMBK) KIND(SYMDT1) KIND(ATTRBF) \
            KIND(ATTRS) KIND(ATTRI) \
  /* 200 */ KIND(ATTRL) KIND(UNIT_measures_table) KIND(UNIT_measure) KIND(UNIT_type) KIND(ASSOC_view_mapped_point) \
            KIND(SYMBOL_table) KIND(NOTEVW) KIND(TOL_FEAT_feature) KIND(FACE_SET) KIND(TOL_FEAT_DIM_hole) \
  /* 210 */ KIND(TOL_FEAT_ident_instance) KIND(ANNOT_label) KIND(ANNOT_label_table) KIND(TOL_FEAT_drf_single) \
            KIND(TOL_FEAT_datum) KIND(ANN_SYMBOL_integer_text) KIND(ANN_SYMBOL_partially_text) \
            KIND(ANN_SYMBOL_full_text) KIND(TOL_FEAT_multiple_reference) KIND(TOL_FEAT_line_instance) \
  /* 220 */ KIND(ES_part_attribute) KIND(TOL_FEAT_datum_ident_parms) KIND(TOL_FEAT_co_datum) \
            KIND(TOL_FEAT_target_line) KIND(FEAT_annotation) KIND(SBF) KIND(ANN_TARGET) KIND(PBTAR3) \
            KIND(SX_half_line) KIND(M0701C) \
  /* 230 */ KIND(MC0106) KIND(M717SM) KIND(MAPOST) KIND(M716SM) KIND(M703SM) KIND(M702SM) KIND(FACSRF) KIND(M0801C) \
            KIND(MAGEOM) KIND(MA11SM) \
  /* 240 */ KIND(MA14PG) KIND(VIEW_break) KIND(PBFRDM) KIND(ANN_SYMBOL_real_text) KIND(EDGE_REFERENCE) \
            KIND(ES_base_reference_set) KIND(ASSY_reference_design) KIND(EXTRACT_curve_parms) \
            KIND(BLEND_feature_parms) KIND(SWEEP_extruded_parms) \
  /* 250 */ KIND(SKETCH_PARMS) KIND(ABS_DAXIS_PARMS) KIND(ABS_DPLANE_PARMS) KIND(SPHERE_PARMS) KIND(BREP_PARMS) \
            KIND(CONE_PARMS) KIND(CYLINDER_PARMS) KIND(BLOCK_PARMS) KIND(CM_profile) KIND(BLEND_edge_def) \
  /* 260 */ KIND(BREP) KIND(FEATURE_RECORD) KIND(CM_STUB_PARMS) KIND(FF_SWEPT_PARMS) KIND(DATUM_PLANE_PARMS) \
            KIND(TRIM_SHT_PARMS) KIND(SWEEP_revolved_parms) KIND(BALL_SLOT_PARMS) KIND(CPROJ_vector_feature_parms) \
            KIND(OFFCRV_feature_parms) \
  /* 270 */ KIND(CHAMFER_PARMS) KIND(DATUM_AXIS_PARMS) KIND(AXIS_ANGLE_DPLANE_PARMS) KIND(SIMPLE_HOLE_PARMS) \
            KIND(TAN_PAR_DPLANE_PARMS) KIND(SEW_PARMS) KIND(DD_taper_edges_body_parms) KIND(META_PARMS) \
            KIND(FF_BOUNDED_PLANE_PARMS) KIND(CBORE_HOLE_PARMS) \
  /* 280 */ KIND(OFFSET_PARMS) KIND(SKIN_PARMS) KIND(SS_PARMS) KIND(SKIN_CONSTR_feature_parms) \
            KIND(BRIDGESRF_feature_parms) KIND(BLEF_attach_parms) KIND(SHEET_TRIM_parms) \
            KIND(CPROJ_normal_feature_parms) KIND(PROM_feature_parms) KIND(SYMB_THD_PARMS) \
  /* 290 */ KIND(EXTRACT_face_parms) KIND(EXTRBDY_feature_parms) KIND(DATUM_CSYS_PARMS) KIND(DM_mirror_pattern) \
            KIND(DPLANE_CONSTR_PARMS) KIND(CPROJ_hidden_normal_parms) KIND(RECT_POCKET_PARMS) KIND(RECT_SLOT_PARMS) \
            KIND(SWEEP_swept_parms) KIND(OM_versioned_object) \
  /* 300 */ KIND(FEATURE_PARMS) KIND(OPERATION_PARMS) KIND(CYL_POCKET_PARMS) KIND(FF_RULED_PARMS) \
            KIND(MODL_mirror_body_parms) KIND(TAPER_PARMS) KIND(INSTANCE_PARMS) KIND(TRANSFORM_ISET_PARMS) \
            KIND(LINEAR_ISET_PARMS) KIND(CSUNK_HOLE_PARMS) \
  /* 310 */ KIND(BALL_GROOVE_PARMS) KIND(FF_CURVE_MESH_PARMS) KIND(CM_object) KIND(CM_reference) \
            KIND(THICKEN_SHEET_new_parms) KIND(ICURVES_parms) KIND(HOLLOW_PARMS) KIND(SECSRF_feature_parms) \
            KIND(FF_THRU_CURVE_PARMS) KIND(BRIDGECRV_tang_ends_parms) \
  /* 320 */ KIND(INTSEC_selected_parms) KIND(SWEEP_cable_parms) KIND(DFO_OFFSET_PARMS) KIND(UDOBJ_feature_parms) \
            KIND(CIRCULAR_ISET_PARMS) KIND(DD_uniform_scale_body_parms) KIND(CRV_JOIN_feature_parms) \
            KIND(U_GROOVE_PARMS) KIND(RECT_GROOVE_PARMS) KIND(CYL_DATUM_PLANE_PARMS) \
  /* 330 */ KIND(CENTER_PLANE_XFORM_PARMS) KIND(BCURVE_feature_parms) KIND(U_SLOT_PARMS) KIND(BOSS_PARMS) \
            KIND(KF_feature_parms) KIND(GEXP_parms) KIND(UDFS_ins_parms) KIND(EXTRACT_point_parms) \
            KIND(EXTRACT_region_parms) KIND(MODL_divide_feature_parms) \
  /* 340 */ KIND(NSIDECROWN_feature_parms) KIND(SIMPL_imprint_datum_parms) KIND(DFO_PARMS) KIND(FSET_parms) \
            KIND(PATCH_PARMS) KIND(MSWP_extrude_parms) KIND(THD_PARMS) KIND(BRIDGECRV_curv_ends_parms) \
            KIND(RECT_PAD_PARMS) KIND(LINK_FACE_PARMS) \
  /* 350 */ KIND(SIMPL_del_faces_parms) KIND(T_SLOT_PARMS) KIND(HELIX_feature_parms) KIND(CYL_ANGLE_DPLANE_PARMS) \
            KIND(BOOLEAN_COPY_BODIES_parms) KIND(ABC_feature_parms) KIND(MOVEF_PARMS) KIND(REPLACEFACE_PARMS) \
            KIND(JOINSRF_feature_parms) KIND(TREX_feature_parms) \
  /* 360 */ KIND(MODIFYSRF_isotrim_parms) KIND(EDGE_ANGLE_DPLANE_PARMS) KIND(PRL_PNT_DPLANE_FTR_PARMS) \
            KIND(TAN_NOR_DPLANE_PARMS) KIND(AXIS_AXIS_DPLANE_PARMS) KIND(AXIS_CYL_DPLANE_PARMS) \
            KIND(DAXIS_CONSTR_PARMS) KIND(DATUM_plane_extract_parms) KIND(DM_linear_array_pattern) \
            KIND(DM_instance) \
  /* 370 */ KIND(DM_input_feature) KIND(OCF_feature_parms) KIND(EXTRACT_midsrf_parms) KIND(SMBEND_PARMS) \
            KIND(DD_taper_faces_body_parms) KIND(GEN_PKT_PARMS) KIND(SR_EXPLICIT_PARMS) KIND(OFFSET_SHEET_parms) \
            KIND(ANN_WELD) KIND(ANN_ARC_all_around) \
  /* 380 */ KIND(ANN_LINE_tolerance_line) KIND(ANN_LINE_dual_bracket) KIND(ANN_TEXT_app_text_above) \
            KIND(ANN_TEXT_dual_tol_text) KIND(ANN_CLINE_fbolt) KIND(ANN_ARC_centerline) KIND(ANN_CLINE_fullc) \
            KIND(DIM_ASSORT) KIND(BCCVTR) KIND(SMD_SIMPLE_HOLE_PARMS) \
  /* 390 */ KIND(SMD_SIMPLE_HOLE_data) KIND(SMD_geometry_data) KIND(SMD_geometry_set) \
            KIND(TOL_FEAT_dir_ident_instance) KIND(TOL_FEAT_DIM_cyl) KIND(TOL_FEAT_point_instance) \
            KIND(TOL_FEAT_target_point) KIND(TOL_FEAT_rect_area_instance) KIND(TOL_FEAT_rectangular_area) \
            KIND(TOL_cache) \
  /* 400 */ KIND(SCALAR_exp_parms) KIND(TOL_FEAT_circ_area_instance) KIND(TOL_FEAT_circular_area) KIND(KEYWORD) \
            KIND(TOL_FEAT_DIM_rad) KIND(DIMFUN) KIND(TOL_FEAT_DIM_horiz) KIND(TOL_FEAT_DIM_vert) \
            KIND(TOL_FEAT_DIM_perp) KIND(TOL_FEAT_DIM_para) \
  /* 410 */ KIND(TOL_FEAT_tolerance) KIND(TOL_FEAT_DIM_diam) KIND(TOL_FEAT_specification) \
            KIND(TOL_FEAT_subfeature_name) KIND(TOL_FEAT_subfeature_tol) KIND(TOL_FEAT_feature_keywords) \
            KIND(PMILW_DIM_parallel) KIND(PMILW_DIM_horizontal) KIND(PMILW_NOTE) KIND(PMILW_DIM_vertical) \
  /* 420 */ KIND(PMILW_DIM_perpendicular) KIND(PMILW_DIM_angular_minor) KIND(PMILW_DIM_radius) \
            KIND(PMILW_DIM_arclength) KIND(PMILW_DIM_hole) KIND(PMILW_DIM_cylindrical) KIND(PMILW_DIM_concir) \
            KIND(PMILW_DATUM) KIND(PMILW_TARGET) KIND(PMILW_FCF) \
  /* 430 */ KIND(PMILW_LABEL) KIND(PMTEXT_tag_ref) KIND(PMILW_WELD) KIND(SMSP_INST_combined) \
            KIND(SMSP_ATT_generic_note) KIND(SMSP_INST_generic_note_sym) KIND(KLINK_SMSP_ATT_gen_note) \
            KIND(OCC_part) KIND(OCC_instance) KIND(OCC_transfer_table) \
  /* 440 */ KIND(OCC_address_node) KIND(OCC_part_reference) KIND(LAYOUT_view_cache) KIND(OM_opt_pointer_value) \
            KIND(OM_opt_double_values) KIND(OM_OptBoolValue) KIND(TOL_FEAT_complex_subfeature) KIND(GROUP) \
            KIND(FACET_model) KIND(FACET_topology) \
  /* 450 */ KIND(LAYOUT_base) KIND(ES_base_parameter) KIND(LAYOUT_layout_cache) KIND(DWG_control_parameter) \
            KIND(LAYOUT_canned) KIND(ACOM_parameter) KIND(DISPLAY_view_expstat) KIND(DISPLAY_background) \
            KIND(DISPLAY_random_color) KIND(ASSY_reference_design_model) \
  /* 460 */ KIND(ANN_TEXT_app_text1) KIND(ANN_IDSYM) KIND(FEAT_instance_rule) KIND(FEAT_feature_rule) \
            KIND(FEAT_split_rule) KIND(FEAT_rule) KIND(TOL_FEAT_complex_feature) KIND(TOL_FEAT_step_hole_instance) \
            KIND(TOL_FEAT_member_instance) KIND(TOL_general_offset_zone) \
  /* 470 */ KIND(TOL_implied_planar_zone) KIND(DIM_parameter) KIND(LEADER_stub) KIND(PMILW_DIM_chamfer) \
            KIND(ANN_TEXT_chamfer_scnd_size) KIND(ANN_TEXT_chamfer_x_sym) KIND(SMSP_ATT_lw) KIND(SMSP_PD) \
            KIND(SMSP_GEOM) KIND(POINT_on_surface_parms) \
  /* 480 */ KIND(ANN_DATUM_on_fcf) KIND(ANN_DATUM_on_stub) KIND(TOL_FEAT_DIM_ang_minor) KIND(ANN_DRFPT) \
            KIND(TABNOT_ss_cell) KIND(ANN_INTPT) KIND(PAT) KIND(PMILW_SYMBOL) KIND(SMSP_INST_balloon_sym) \
            KIND(SMSP_INST_design_sym) \
  /* 490 */ KIND(SMSP_INST_surfin_sym) KIND(SMSP_INST_enterprise_sym) KIND(SMSP_INST_material_spec_sym) \
            KIND(SMSP_INST_part_spec_sym) KIND(SMSP_INST_process_spec_sym) KIND(SMSP_INST_specific_note_sym) \
            KIND(SMSP_ATT_user_defined) KIND(SMSP_INST_user_defined) KIND(SMSP_VAL_url) KIND(ANNOT_symbol_data) \
  /* 500 */ KIND(SMSP_ATT_coord_note) KIND(PMILW_DIM_ordinate_vert) KIND(PMILW_DIM_ordinate_horiz) \
            KIND(PMILW_DIM_ordinate_origin) KIND(PMILW_DIM_folded_radius) KIND(SMSP_VAL_string) \
            KIND(SMSP_VAL_integer) KIND(SMSP_VAL_number) KIND(Facet_JT_Body) KIND(LIMITS_NON_SYMMETRIC) \
  /* 510 */ KIND(EXTRUDE) KIND(LABEL_tag_labels) KIND(LABEL_tags_label) KIND(CM_BREF_DATA) KIND(CM_RECIPE_tags) \
            KIND(CM_matrix) KIND(TRANSFORM) KIND(ROUTE_control_point) KIND(ROUTE_port) KIND(VIEW_arbitrary_bounds) \
  /* 520 */ KIND(VIEW_segment) KIND(Display_Camera) KIND(VIEW_perspective_relative) KIND(Display_SectionOwner) \
            KIND(Display_PlaneSection) KIND(Display_ParallelSection) KIND(Display_BoxSection) \
            KIND(Display_SectionAttributes) KIND(Display_LocalPlane) KIND(Display_ClipPlane) \
  /* 530 */ KIND(SMSP_ATT_surface_finish) KIND(PMILW_DIM_diameter) KIND(PMILW_DIM_chain) KIND(PMILW_DIM_baseline) \
            KIND(TOL_FEAT_depth_tol) KIND(TOL_FEAT_tol_of_size) KIND(Annot_Association) KIND(Annot_AnnotationPoint) \
            KIND(Annot_LeaderAssociativity) KIND(PBAFIL) \
  /* 540 */ KIND(ASSY_reference_set) KIND(Assy_ReferenceSetContents) KIND(ANN_CLINE_pbolt) KIND(OCC_shadow_part) \
            KIND(OCC_shadow_part_occ) KIND(OCC_shadow_entity_occ) KIND(TLINE_automatic) KIND(OCC_flex_promotion) \
            KIND(OCC_promotion) KIND(ASSY_reference_design_lw) \
  /* 550 */ KIND(OM_OptTagValue) KIND(FACET_promoted_topology) KIND(RM_one_way_flink_ra) KIND(VIEW_set) \
            KIND(ES_material_type) KIND(ES_texture_type) KIND(MATTEX_material) KIND(MATTEX_texture) \
            KIND(MATTEX_transparency_shader) KIND(MATTEX_displacement_shader) \
  /* 560 */ KIND(MATTEX_texturespace_shader) KIND(MATTEX_pattern_shader) KIND(VIEW_dynamic_sectioning) \
            KIND(VIEW_lw_shading_data) KIND(ANN_TEXT_reference_text1) KIND(ANN_IMAGE) KIND(ANN_IMAGE_image) \
            REPEATED(LAYER_category) KIND(LAYER_category) KIND(DAXIS) \
  /* 570 */ KIND(CSYSTEM) KIND(PLANE) KIND(DPLANE) KIND(POINT) KIND(LINE) KIND(ELLIPSE) KIND(PARABOLA) \
            KIND(HYPERBOLA) KIND(ARC) KIND(BCURVE) \
  /* 580 */ KIND(ANN_CLINE_linear) KIND(ANN_LINE_centerline) KIND(ANN_CLINE_cyl) KIND(SOLVIEW) KIND(SL_group) \
            KIND(SOLID_edge)
// clang-format on

enum class ObjectKind : std::int32_t {
// Gives an entry no value of its own, so its number is its position: the first,
// ANN_TEXT_other_text, is 0, DIM_PERP is 10 and SOLVIEW is 583. An entry put in, taken out or
// moved therefore renumbers those behind it, and the numbers in the list's margin no longer hold.
// Code that compares against a name, such as the tests for SBF and SOLVIEW in the typed field
// reader, follows such a shift without notice, while a number that comes from elsewhere would then
// mean another class. Adding at the end leaves the existing numbers as they are.
#define OSTREL_KIND(name) name,
// An enum cannot hold one name twice, so the first LAYER_category becomes LAYER_category_unused.
// It must still take up its number, 567, which leaves 568 for LAYER_category itself and 569 for
// DAXIS; without it these and the kinds after them would each drop by one. The name lookup comes
// to the same answer by another way: FindLegacyClassKind fills its map in list order, the second
// entry overwrites the first, and the name LAYER_category yields 568. A further repeated class
// would need the same care, with REPEATED on the earlier entry and KIND on the last.
#define OSTREL_REPEATED_KIND(name) name##_unused,
  // The same list is expanded in object_kind.cpp into the array of names, there with one macro for
  // both parameters, so that a repeated class has its plain name in both places. Both expansions
  // run over the same entries in the same order, which is what lets FindLegacyClassKind cast an
  // array index straight to a kind, and lets a kind serve as an index into LegacyClassNames. A
  // separate list for either would break that as soon as one of them changed. The comma that each
  // macro adds also follows the last entry, which an enum and an array initialiser both allow.
  OSTREL_LEGACY_CLASSES(OSTREL_KIND, OSTREL_REPEATED_KIND)
#undef OSTREL_KIND
#undef OSTREL_REPEATED_KIND
};

// The class names in the order of the kinds.
std::span<const std::string_view> LegacyClassNames();

// The kind of a legacy class name; letter case counts.
std::optional<ObjectKind> FindLegacyClassKind(std::string_view name);

}  // namespace ostrel
