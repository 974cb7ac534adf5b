// Every section and key of the configuration file, with its kind and default. A default that is not given is 0 or
// the empty text.
#include "runtime/config_keys.h"

namespace ostrel {
namespace {

using enum ConfigValueKind;
using Form = ConfigSectionForm;

// The key has no default: its field keeps what it holds.
constexpr std::nullopt_t kKept = std::nullopt;

// The lambda captures nothing, which lets the tables be constexpr while each row still names its
// field in the record. The argument may be a path such as general.axis_name. The type of that
// member (int, double or std::string) selects the alternative of ConfigField, and through it the
// branch that Store takes. The kind in a row must therefore suit the member: Text on an int
// member, for example, would be read as a narrow integer and the width ignored.
#define OPTION(member) [](ConverterConfig& config) -> ConfigField { return &config.member; }

// A row gives the name as the file spells it, the kind, the field and, where it is not 0 or empty,
// the default. Names are compared whole and with their case. The Byte rows go through SmallValue,
// so 1 stays 1 but 256 would be stored as 0. AXIS_NAME is a String and keeps its full length.
constexpr ConfigKey kGeneralKeys[] = {
    {"SILENT_MODE", Byte, OPTION(general.silent_mode)},
    {"SEARCH_MISSING_FILE", Byte, OPTION(general.search_missing_file), 1},
    {"SHOW_TREE_ASSEMBLY", Byte, OPTION(general.show_tree_assembly)},
    {"SHOW_AXIS", Byte, OPTION(general.show_axis)},
    {"SELECT_AXIS", Byte, OPTION(general.select_axis)},
    {"AXIS_NAME", String, OPTION(general.axis_name)},
    {"SHOW_SCENE", Byte, OPTION(general.show_scene)},
    {"SHOW_FILTER_LAYER", Byte, OPTION(general.show_filter_layer)},
    {"DUMP_TREE_ASSEMBLY", Byte, OPTION(general.dump_tree_assembly)},
    {"DUMP_XML", Byte, OPTION(general.dump_xml)},
};

// CONVERT_PLAN_TO_BSPLINE writes transformation.plancatia_to_uniform, the same field as
// PLANCATIA_TO_UNIFORM in kTransformationKeys. The transformation section comes later in
// kSections, so with 0 here and 1 there the result is 1. The two rows carry the same default and
// should be changed together, or the value of a file that names neither key would depend on which
// default is applied last. PART_NUMBER has no default, so a file without it leaves the field
// alone.
constexpr ConfigKey kCatiaKeys[] = {
    {"CHOIX_MODEL", Byte, OPTION(catia.choix_model)},
    {"CHOIX_AXIS", Byte, OPTION(catia.choix_axis)},
    {"FACE_ATT", Byte, OPTION(catia.face_att)},
    {"FILTRE_LAYER", Byte, OPTION(catia.filtre_layer)},
    {"ID_FILE", Byte, OPTION(catia.id_file)},
    {"LAYER_COURANT", Byte, OPTION(catia.layer_courant)},
    {"MODEL_SIZE", Real, OPTION(catia.model_size)},
    {"MOKUP_AS_POLYLINE", Byte, OPTION(catia.mokup_as_polyline)},
    {"PART_NUMBER", Small, OPTION(catia.part_number), kKept},
    {"READ_ANALYTIQUE_SURF", Byte, OPTION(catia.read_analytique_surf)},
    {"READ_CONSTRAINT", Byte, OPTION(catia.read_constraint)},
    {"READ_FD&T", Byte, OPTION(catia.read_fd_and_t)},
    {"READ_MOKUP_AS_MESH", Byte, OPTION(catia.read_mokup_as_mesh)},
    {"READ_MOKUP", Byte, OPTION(catia.read_mokup)},
    {"MEMO_SET_INFOS", Byte, OPTION(catia.memo_set_infos)},
    {"SOLID_TO_BOUNDED", Byte, OPTION(catia.solid_to_bounded), 1},
    {"EXTEND_PLANE_PERCENT", Small, OPTION(catia.extend_plane_percent), 10},
    {"CHECK_DEGEN_SRF", Byte, OPTION(catia.check_degen_srf), 1},
    {"SELECT_LAST_REF", Small, OPTION(catia.select_last_ref)},
    {"SOLID_TO_GROUP", Byte, OPTION(catia.solid_to_group)},
    {"CONVERT_PLAN_TO_BSPLINE", Byte, OPTION(transformation.plancatia_to_uniform), 1},
};

// Names need to be unique only within one table, because ReadKeys searches the keys of the current
// section alone. ASM_VISIBILITY and LANGUAGE occur in other sections too and have fields of their
// own there. The default -1 of ASM_VISIBILITY differs from both 0 and 1, and the file can also
// give it, since the narrow reading is signed.
constexpr ConfigKey kSolidWorksKeys[] = {
    {"BATCH", Byte, OPTION(sw.batch)},
    {"HATCHFIRST", Byte, OPTION(sw.hatchfirst)},
    {"CREATE_GROUPE", Byte, OPTION(sw.create_groupe)},
    {"LOAD_FILE", Byte, OPTION(sw.load_file)},
    {"MULTI_BODY", Byte, OPTION(sw.multi_body)},
    {"PREFIX_MODELS", Byte, OPTION(sw.prefix_models), 1},
    {"REVERSE_UNDERSIDE_COMPONENTS", Byte, OPTION(sw.reverse_underside_components)},
    {"FEATURES_ONE_PART_PER_BODY", Byte, OPTION(sw.features_one_part_per_body), 1},
    {"HOLES_ANNOTATIONS", Byte, OPTION(sw.holes_annotations)},
    {"PROCESS_ONLY_BOOLEAN", Byte, OPTION(sw.process_only_boolean), kKept},
    {"DISPLAY_REPORT", Byte, OPTION(sw.display_report), 1},
    {"SKIP_BAD_DRESSUP", Byte, OPTION(sw.skip_bad_dressup)},
    {"LANGUAGE", Small, OPTION(sw.language)},
    {"LAUNCH_POST_IMPORT_SEWING", Byte, OPTION(sw.launch_post_import_sewing), 1},
    {"ASM_VISIBILITY", Small, OPTION(sw.asm_visibility), -1},
    {"OUTPUT_FOLDER", Small, OPTION(sw.output_folder), 1},
    {"READ_XML_STRUCTURE", Small, OPTION(sw.read_xml_structure), 1},
};

// MAX_COULEUR is the only row of kind ColourCount, and ReadKeys acts on the kind, not on the name:
// it takes the lines that follow as the colour map. After MAX_COULEUR=2 the next two lines are
// read as entries such as 255,0,0=1 and not as keys, so the entries must come directly behind it.
// A second row of this kind would refill the same map in config.dxf. MAINTIEN is set to 1 by
// ForceOptions after the file has been read.
constexpr ConfigKey kDxfWritingKeys[] = {
    {"MAINTIEN", Byte, OPTION(dxf.maintien)},
    {"VERSION", Small, OPTION(dxf.version), 15},
    {"COULEUR", Small, OPTION(dxf.couleur)},
    {"MAX_COULEUR", ColourCount, OPTION(dxf.max_couleur)},
    {"ROUGHNESS_TO_GEOM", Byte, OPTION(dxf.roughness_to_geom), 1},
    {"NO_MTEXT", Byte, OPTION(dxf.no_mtext)},
    {"WRITE_ALL_V5_LAYERS", Byte, OPTION(dxf.write_all_v5_layers)},
    {"WRITE_V5_LAYER_NAMES", Byte, OPTION(dxf.write_v5_layer_names)},
    {"USE_DRAWING_NAME", Byte, OPTION(dxf.use_drawing_name), 1},
    {"EXPLODE_TOLERANCE", Byte, OPTION(dxf.explode_tolerance)},
    {"DIMENSION_OVERRIDE", Byte, OPTION(dxf.dimension_override), 1},
    {"COMPTXT_ONE_MTXT", Byte, OPTION(dxf.comptxt_one_mtxt)},
    {"WRITE_VIEWPORT", Byte, OPTION(dxf.write_viewport)},
};

// Both names occur in the ACIS table as well, but these rows fill the inv part of the record, so a
// value given for one section does not reach the other.
constexpr ConfigKey kInventorKeys[] = {
    {"READTOPO", Small, OPTION(inv.readtopo)},
    {"SPLIT_PERIODIC_FACES", Small, OPTION(inv.split_periodic_faces)},
};

// The Text rows name their members because the fourth place of a positional row is the numeric
// default, which they leave out. The width counts one more than the characters kept: UNITE holds
// at most 11 and LEVEL at most 51. The two TESSEL tolerances are Real and keep fractions and sign,
// so the -1 of TESSEL_SURF_TOL can also come from the file. READTOPO shares its field with
// kProKeys. ANALYTIC_SURFACE has no default and changes only when the file names it.
constexpr ConfigKey kAcisKeys[] = {
    {"RAYON", Real, OPTION(acis.rayon)},
    {"MAJORVERSION", Small, OPTION(acis.majorversion), 6},
    {"MINORVERSION", Small, OPTION(acis.minorversion)},
    {"READTOPO", Small, OPTION(acis.readtopo)},
    {"TYPE_SOLIDE", Small, OPTION(acis.type_solide)},
    {.name = "UNITE", .kind = Text, .field = OPTION(acis.unite), .text = "MM", .width = 12},
    {"COULEUR_PAR_BODY", Small, OPTION(acis.couleur_par_body)},
    {"SPLIT_PERIODIC_FACES", Small, OPTION(acis.split_periodic_faces)},
    {.name = "LEVEL", .kind = Text, .field = OPTION(acis.level), .text = "CATIAV5R10", .width = 52},
    {"READ_ATTRIBUTES", Small, OPTION(acis.read_attributes), 1},
    {"REMOVE_HIDDEN_ENTITIES", Small, OPTION(acis.remove_hidden_entities), 1},
    {"WRITE_XML", Small, OPTION(acis.write_xml)},
    {"FREE_FACES", Small, OPTION(acis.free_faces), 1},
    {"TESSELATION_QUALITY", Small, OPTION(acis.tesselation_quality)},
    {"TESSEL_NORM_TOL", Real, OPTION(acis.tessel_norm_tol), 15},
    {"TESSEL_SURF_TOL", Real, OPTION(acis.tessel_surf_tol), -1},
    {"HEALING", Byte, OPTION(acis.healing)},
    {"TOLERANT_OUTPUT", Byte, OPTION(acis.tolerant_output)},
    {"CHECK_EXTRA_ROOTS", Byte, OPTION(acis.check_extra_roots)},
    {"ANALYTIC_SURFACE", Byte, OPTION(acis.analytic_surface), kKept},
};

// Writes acis.readtopo and not a field of its own. [PRO CONF] stands behind [ACIS CONF] in
// kSections, so READTOPO=0 there and READTOPO=1 here end as 1, whichever section comes first in
// the file. Both rows default to 0 and should stay equal.
constexpr ConfigKey kProKeys[] = {
    {"READTOPO", Small, OPTION(acis.readtopo)},
};

// The name has no underscore, unlike TO_NURBS in other sections. A TO_NURBS line in this section
// matches nothing and is passed over.
constexpr ConfigKey kC4wKeys[] = {
    {"TONURBS", Small, OPTION(c4w.tonurbs)},
};

// SHOW_TREE_ASSEMBLY and LANGUAGE repeat names from other sections but have separate fields. The
// defaults differ too: LANGUAGE starts at 1 here and at 0 in kSolidWorksKeys.
constexpr ConfigKey kCiKeys[] = {
    {"EXTERNAL_ASSEMBLY", Small, OPTION(ci.external_assembly), 1},
    {"SHOW_DIALOG", Small, OPTION(ci.show_dialog)},
    {"SHOW_TREE_ASSEMBLY", Small, OPTION(ci.show_tree_assembly)},
    {"KEEP_POSITION", Small, OPTION(ci.keep_position)},
    {"LANGUAGE", Small, OPTION(ci.language), 1},
    {"SOLIDWORKS_LANGUAGE", Small, OPTION(ci.solidworks_language), 1},
};

// The default of ENTITE has 34 characters and fits the 51 that a width of 52 leaves. TO_NURBS is
// an Int and keeps its whole value, so 300 stays 300, while the Small rows around it would turn
// 300 into 44.
constexpr ConfigKey kStepKeys[] = {
    {.name = "ENTITE",
     .kind = Text,
     .field = OPTION(step.entite),
     .text = "ADVANCED_BREP_SHAPE_REPRESENTATION",
     .width = 52},
    {"WRITETOPO", Small, OPTION(step.writetopo)},
    {"TO_NURBS", Int, OPTION(step.to_nurbs)},
    {"WRITE_COLOR", Small, OPTION(step.write_color)},
    {"BSPLINE_TO_BEZIER", Small, OPTION(step.bspline_to_bezier)},
    {"SPINFIRE", Small, OPTION(step.spinfire)},
};

// Two fields of this table are also written from elsewhere. FILAIRE shares domain.filaire with
// kProEKeys, whose section is applied later and wins when both give a value. COURBE_LIM_3D may be
// raised or lowered to 1 by ForceOptions, depending on READ_TOPO of the XMT section, so the value
// in the file is not always the final one. Five rows start at 1, and a file has to give 0 to
// switch them off.
constexpr ConfigKey kDomainFilterKeys[] = {
    {"DRAW", Byte, OPTION(domain.draw)},
    {"FACES", Byte, OPTION(domain.faces)},
    {"SURFACES", Byte, OPTION(domain.surfaces)},
    {"FILAIRE", Byte, OPTION(domain.filaire)},
    {"COURBE_LIM_3D", Byte, OPTION(domain.courbe_lim_3d)},
    {"SOLID", Byte, OPTION(domain.solid)},
    {"COTATION", Byte, OPTION(domain.cotation)},
    {"ANNOTATION", Byte, OPTION(domain.annotation)},
    {"ORDINATE", Byte, OPTION(domain.ordinate)},
    {"OLDENTITY2D", Byte, OPTION(domain.oldentity2d), 1},
    {"FDT", Byte, OPTION(domain.fdt)},
    {"FEATURES", Byte, OPTION(domain.features), 1},
    {"REFERENTIEL", Byte, OPTION(domain.referentiel), 1},
    {"CONSTRUCT_SOLIDS", Byte, OPTION(domain.construct_solids)},
    {"HIDDEN_VIEWS", Byte, OPTION(domain.hidden_views)},
    {"MESH", Byte, OPTION(domain.mesh), 1},
    {"REFERENCE_SET", Byte, OPTION(domain.reference_set), 1},
};

// YIV has a side effect in ReadKeys: when its stored value is 1, DRUNEL becomes 2. The order of
// the lines in the file matters, then. DRUNEL=0 followed by YIV=1 ends with 2, while the same
// lines the other way round end with 0. The rule is tied to the name as a string, so renaming the
// row would silently turn it off. VISIBILITY starts at -1, not at 0, and the signed reading lets a
// file give that value as well. RAPPORT_HL_TEXT has a namesake in kDxfReadingKeys with another
// field and another default.
constexpr ConfigKey kAttributeKeys[] = {
    {"WEIGHT", Real, OPTION(attribute.weight), 1},
    {"COUL_TXT_IND", Small, OPTION(attribute.coul_txt_ind)},
    {"COUL_TXT_COT", Small, OPTION(attribute.coul_txt_cot)},
    {"COUL_TXT_PTC", Small, OPTION(attribute.coul_txt_ptc)},
    {"RAPPORT_HL_TEXT", Real, OPTION(attribute.rapport_hl_text), 0.7333429},
    {"CHECK_FLEXIBLE", Small, OPTION(attribute.check_flexible), 1},
    {"FACE_ATTRIBUTS", Byte, OPTION(attribute.face_attributs)},
    {"FILS_DE_102", Byte, OPTION(attribute.fils_de_102)},
    {"FILS_DE_402", Byte, OPTION(attribute.fils_de_402)},
    {"SUBORDINATION", Byte, OPTION(attribute.subordination)},
    {"VISIBILITY", Byte, OPTION(attribute.visibility), -1},
    {"ASM_VISIBILITY", Byte, OPTION(attribute.asm_visibility)},
    {"PICK", Byte, OPTION(attribute.pick), kKept},
    {"HIERARCHY", Byte, OPTION(attribute.hierarchy)},
    {"MATRICE", Byte, OPTION(attribute.matrice)},
    {"VUE_PRO", Byte, OPTION(attribute.vue_pro)},
    {"TULVA", Byte, OPTION(attribute.tulva)},
    {"GORBE", Byte, OPTION(attribute.gorbe)},
    {"DRUNEL", Byte, OPTION(attribute.drunel)},
    {"YIV", Byte, OPTION(attribute.yiv)},
    {"PERVALT", Byte, OPTION(attribute.pervalt)},
    {"DIVRA", Byte, OPTION(attribute.divra)},
    {"LURVAN2", Byte, OPTION(attribute.lurvan2)},
    {"CATIA", Byte, OPTION(attribute.catia)},
    {"HUNDARIL", Byte, OPTION(attribute.hundaril)},
    {"FOSTIR", Byte, OPTION(attribute.fostir)},
    {"CLIPPING", Byte, OPTION(attribute.clipping), 1},
    {"SUPER_SURFACE", Byte, OPTION(attribute.super_surface)},
    {"LINE_PROPERTY", Byte, OPTION(attribute.line_property), 1},
    {"VOLUM_COLOR_FROM_FACES", Byte, OPTION(attribute.volum_color_from_faces)},
};

// The kinds matter most here. The thresholds of 200 and 10000 need Int, as a Small would store 200
// as -56. The two SampleCount rows are held to 2 to 5000 when read, so BASE_DISCRETISATION=1 gives
// 2. Its default of 10 gives way to 50 in LoadConfigurationFile. AJOUT_NORMALE is a double filled
// from a narrow integer, so 2.7 is stored as 2. EXPLOSE_GROUP, KEEP_ASSEMBLY and
// BONVATEC_TO_BSPLINE are overwritten by ForceOptions, whatever the file says.
// PLANCATIA_TO_UNIFORM shares its field with CONVERT_PLAN_TO_BSPLINE in kCatiaKeys.
constexpr ConfigKey kTransformationKeys[] = {
    {"DISCRETISATION", SampleCount, OPTION(transformation.discretisation), 50},
    {"SEUIL_COLINEARITE", Real, OPTION(transformation.seuil_colinearite), 1e-05},
    {"CLAMP_CURVE", Small, OPTION(transformation.clamp_curve)},
    {"SEUIL_DECLENCH_COLINEA", Int, OPTION(transformation.seuil_declench_colinea), 200},
    {"NB_MAX_TRAIT_COLINEA", Int, OPTION(transformation.nb_max_trait_colinea), 200},
    {"TOLERANCE_3D", Real, OPTION(transformation.tolerance_3d), 1e-07},
    {"TEXT_REDUCTION", Real, OPTION(transformation.text_reduction), 1},
    {"ARROW_REDUCTION", Real, OPTION(transformation.arrow_reduction), 1},
    {"ARROW2_REDUCTION", Real, OPTION(transformation.arrow2_reduction), 1},
    {"MAX_RESTRICTION", Int, OPTION(transformation.max_restriction), 10000},
    {"TAILLE_SYMBOL", Real, OPTION(transformation.taille_symbol), 1},
    {"AJOUT_NORMALE", SmallReal, OPTION(transformation.ajout_normale)},
    {"BASE_DISCRETISATION", SampleCount, OPTION(transformation.base_discretisation), 10},
    {"MY_COLOR", Small, OPTION(transformation.my_color)},
    {"MY_LAYER", Small, OPTION(transformation.my_layer)},
    {"NORMAL_STL", Small, OPTION(transformation.normal_stl), 1},
    {"COLOR_TYPE", Byte, OPTION(transformation.color_type)},
    {"MAT_ANG", Byte, OPTION(transformation.mat_ang)},
    {"MAT_DIAM", Byte, OPTION(transformation.mat_diam)},
    {"MAT_LIN", Byte, OPTION(transformation.mat_lin)},
    {"MAT_RAD", Byte, OPTION(transformation.mat_rad)},
    {"MAT_GSET", Byte, OPTION(transformation.mat_gset)},
    {"DIAM_TO_NOTE", Byte, OPTION(transformation.diam_to_note)},
    {"RAD_TO_NOTE", Byte, OPTION(transformation.rad_to_note)},
    {"ORDINATE_TO_SYMB", Byte, OPTION(transformation.ordinate_to_symb)},
    {"LINE_TO_HATCH", Byte, OPTION(transformation.line_to_hatch)},
    {"TEXT_SCALE", Byte, OPTION(transformation.text_scale)},
    {"TEXT_CONCAT", Byte, OPTION(transformation.text_concat)},
    {"TEXT_EXPLODE", Byte, OPTION(transformation.text_explode)},
    {"TEXT_TELL", Byte, OPTION(transformation.text_tell)},
    {"TIRQ_2D", Byte, OPTION(transformation.tirq_2d)},
    {"DECI_GLUBE", Byte, OPTION(transformation.deci_glube)},
    {"OFFSET_TO_CURVE", Byte, OPTION(transformation.offset_to_curve)},
    {"OFFSET_TO_SURFACE", Byte, OPTION(transformation.offset_to_surface)},
    {"FIGURE_TO_GROUP", Byte, OPTION(transformation.figure_to_group)},
    {"GROUP_TO_FIGURE", Byte, OPTION(transformation.group_to_figure)},
    {"DIM_TO_GSET", Byte, OPTION(transformation.dim_to_gset)},
    {"INCH_TO_MM", Byte, OPTION(transformation.inch_to_mm)},
    {"EXPLOSE_GROUP", Byte, OPTION(transformation.explose_group)},
    {"KEEP_ASSEMBLY", Byte, OPTION(transformation.keep_assembly)},
    {"DIM_TO_BLOC", Byte, OPTION(transformation.dim_to_bloc)},
    {"DIM_TO_NOTE", Byte, OPTION(transformation.dim_to_note)},
    {"PARAMC_TO_BSPLINE", Byte, OPTION(transformation.paramc_to_bspline)},
    {"BSPLINEC_TO_BEZIER", Byte, OPTION(transformation.bsplinec_to_bezier)},
    {"QUASIC_TO_BEZIER", Byte, OPTION(transformation.quasic_to_bezier)},
    {"PARAMS_TO_BSPLINE", Byte, OPTION(transformation.params_to_bspline)},
    {"QUASIS_TO_BEZIER", Byte, OPTION(transformation.quasis_to_bezier)},
    {"CURVE_TO_POLYLINE", Byte, OPTION(transformation.curve_to_polyline)},
    {"ELLIPSE_TO_POLYLINE", Byte, OPTION(transformation.ellipse_to_polyline)},
    {"ELLIPSE_TO_NURBS", Byte, OPTION(transformation.ellipse_to_nurbs)},
    {"HYPERBOLA_TO_NURBS", Byte, OPTION(transformation.hyperbola_to_nurbs)},
    {"POLYLINE_TO_UNIFORM", Byte, OPTION(transformation.polyline_to_uniform)},
    {"FRONTIERE_CATIA", Byte, OPTION(transformation.frontiere_catia)},
    {"ANY_CURVE_TO_NURBC", Byte, OPTION(transformation.any_curve_to_nurbc)},
    {"ANY_SURFACE_TO_NURBS", Byte, OPTION(transformation.any_surface_to_nurbs)},
    {"BODY_TO_NURBS", Byte, OPTION(transformation.body_to_nurbs)},
    {"AJOUT_FRONTIERE_NAT", Byte, OPTION(transformation.ajout_frontiere_nat)},
    {"BONVATEC_TO_BSPLINE", Byte, OPTION(transformation.bonvatec_to_bspline)},
    {"TEXTE_LURVAN", Byte, OPTION(transformation.texte_lurvan)},
    {"SURF_TO_FIL", Byte, OPTION(transformation.surf_to_fil)},
    {"NURBS_TO_POLYLINE", Byte, OPTION(transformation.nurbs_to_polyline)},
    {"PLANCATIA_TO_UNIFORM", Byte, OPTION(transformation.plancatia_to_uniform), 1},
    {"WRITE_SUPER_CURVE_AS_EXACT", Byte, OPTION(transformation.write_super_curve_as_exact)},
    {"WRITE_SUPER_SURF_AS_EXACT", Byte, OPTION(transformation.write_super_surf_as_exact)},
    {"COLOR_TO_RGB", Byte, OPTION(transformation.color_to_rgb)},
    {"WRITE_MY_COLOR", Byte, OPTION(transformation.write_my_color)},
    {"WRITE_MY_LAYER", Byte, OPTION(transformation.write_my_layer)},
    {"OLD_SENS_COURBE", Byte, OPTION(transformation.old_sens_courbe)},
    {"REMOVE_KNOTS_ON_SURFACE_P", Byte, OPTION(transformation.remove_knots_on_surface_p)},
    {"SPLIT_GEOMETRY", Byte, OPTION(transformation.split_geometry), 1},
    {"LINE_TO_RBSPL", Byte, OPTION(transformation.line_to_rbspl)},
    {"GDT_TO_SYMBOL", Byte, OPTION(transformation.gdt_to_symbol)},
    {"CATIAV4_3D_TO_SW", Byte, OPTION(transformation.catiav4_3d_to_sw)},
    {"RECOMPUTE_3D", Byte, OPTION(transformation.recompute_3d)},
};

// Every row starts at 0. ForceOptions puts VUE back to 0 after the file has been read, but UG_VUE
// is a field of its own and keeps what the file gives.
constexpr ConfigKey kSuppressionKeys[] = {
    {"VUE", Byte, OPTION(suppression.vue)},
    {"POINT_DEP", Byte, OPTION(suppression.point_dep)},
    {"POINT_IND", Byte, OPTION(suppression.point_ind)},
    {"HACHURES", Byte, OPTION(suppression.hachures)},
    {"RGB_COLOR", Byte, OPTION(suppression.rgb_color)},
    {"SYMBOL", Byte, OPTION(suppression.symbol)},
    {"EUCLID_108", Byte, OPTION(suppression.euclid_108)},
    {"CATIA_SKIN", Byte, OPTION(suppression.catia_skin)},
    {"CATIA_VOLUME", Byte, OPTION(suppression.catia_volume)},
    {"UG_SURFACES", Byte, OPTION(suppression.ug_surfaces)},
    {"UG_CONSTRUCT", Byte, OPTION(suppression.ug_construct)},
    {"UG_BLANKED", Byte, OPTION(suppression.ug_blanked)},
    {"UG_VUE", Byte, OPTION(suppression.ug_vue)},
};

// TAILLE_MAX has to be an Int. Its default of 200000000 fits a 32-bit int, but it is a multiple of
// 256, so the narrow reading would turn the same number in a file into 0. PAR_404 starts at 0 here
// and is then set to 1 by ForceOptions, so a conversion uses 1 even if the file says 0.
constexpr ConfigKey kFileSplitKeys[] = {
    {"NB_FICHIERS_RES", Small, OPTION(file_split.nb_fichiers_res), 1},
    {"TAILLE_MAX", Int, OPTION(file_split.taille_max), 200000000},
    {"PAR_410", Byte, OPTION(file_split.par_410)},
    {"PAR_404", Byte, OPTION(file_split.par_404)},
    {"PAR_408", Byte, OPTION(file_split.par_408)},
    {"PAR_SOLIDE", Byte, OPTION(file_split.par_solide)},
    {"DIV_2D", Byte, OPTION(file_split.div_2d)},
    {"ONE_FILE_BY_LAYER", Byte, OPTION(file_split.one_file_by_layer)},
    {"ONE_FILE_BY_COLOR", Byte, OPTION(file_split.one_file_by_color)},
    {"SEPARATED_SOLIDE_SURFACE_FILAIRE", Byte, OPTION(file_split.separated_solide_surface_filaire)},
};

// TOL_CONTINUITE is Real because the fraction is the whole value: read as SmallReal, 0.01 would
// become 0. NB_DECIMALE is a count and goes through the narrow reading.
constexpr ConfigKey kToleranceKeys[] = {
    {"NB_DECIMALE", Small, OPTION(tolerance.nb_decimale), 10},
    {"TOL_CONTINUITE", Real, OPTION(tolerance.tol_continuite), 0.01},
};

// The heading of this section begins like that of kToleranceKeys, and only the closing bracket
// after TOLERANCE tells the two apart. The counts are Small, so the defaults of 40 and 60 fit,
// while 200 in a file would be stored as -56. Each value is stored by itself: the reader does not
// compare NB_PTS_MIN_SUR with NB_PTS_MAX_DISCRET. TOL_COLINEA gives no default and starts at 0,
// unlike the other tolerances.
constexpr ConfigKey kSurfaceOptimizerKeys[] = {
    {"DEGRE_U", Small, OPTION(surface_optimizer.degre_u), 5},
    {"DEGRE_V", Small, OPTION(surface_optimizer.degre_v), 5},
    {"ORD_MAX", Small, OPTION(surface_optimizer.ord_max), 2},
    {"TOL_INT", Real, OPTION(surface_optimizer.tol_int), 0.1},
    {"TOL_FRONT_SURF", Real, OPTION(surface_optimizer.tol_front_surf), 0.05},
    {"TOL_FRONT_COURB", Real, OPTION(surface_optimizer.tol_front_courb), 0.05},
    {"DEGRE_MAX", Small, OPTION(surface_optimizer.degre_max), 10},
    {"NB_PATCH_MIN", Small, OPTION(surface_optimizer.nb_patch_min), 1},
    {"TOL_COLINEA", Real, OPTION(surface_optimizer.tol_colinea)},
    {"NB_PTS_MIN_SUR", Small, OPTION(surface_optimizer.nb_pts_min_sur), 40},
    {"NB_PTS_MAX_DISCRET", Small, OPTION(surface_optimizer.nb_pts_max_discret), 60},
};

// This section has the form KeysToLineEnd, so every value in it, not just the path, is read by
// ReadConfigKeyValueToEnd. COLOR_TABLE_PATH starts empty and keeps at most 1023 characters; a
// longer path is cut without a message. READ_ANALYTIQUE_SURF starts at 1 here, but its namesake in
// kCatiaKeys starts at 0.
constexpr ConfigKey kCaddsKeys[] = {
    {"SOLID_TO_BOUNDED", Small, OPTION(cadds.solid_to_bounded), 1},
    {"READ_ANALYTIQUE_SURF", Byte, OPTION(cadds.read_analytique_surf), 1},
    {"UNIT_TO_MM", Byte, OPTION(cadds.unit_to_mm)},
    {"READ_ATTRIBUT", Byte, OPTION(cadds.read_attribut)},
    {"READ_COMPONENTS", Byte, OPTION(cadds.read_components)},
    {.name = "COLOR_TABLE_PATH", .kind = Text, .field = OPTION(cadds.color_table_path), .width = 1024},
    {"FILTER_DRAWING_SPACE", Byte, OPTION(cadds.filter_drawing_space)},
};

// Shares only its name with VERSION in kDxfWritingKeys, which has another field and starts at 15.
constexpr ConfigKey kSatKeys[] = {
    {"VERSION", Small, OPTION(sat.version), 3},
};

// UNIT and UNITS are two separate keys, a number and a text, and setting one does not adjust the
// other. The match covers the whole name, so UNITS is never taken for UNIT. With a width of 10,
// UNITS keeps 9 characters: MILLIMETERS would be stored as MILLIMETE.
constexpr ConfigKey kIgesKeys[] = {
    {"UNIT", Small, OPTION(iges.unit)},
    {.name = "UNITS", .kind = Text, .field = OPTION(iges.units), .width = 10},
    {"MAT_SOLID_TO_FACE", Byte, OPTION(iges.mat_solid_to_face)},
    {"NAME_AS_406", Byte, OPTION(iges.name_as_406)},
    {"CALCUL_UV", Byte, OPTION(iges.calcul_uv)},
    {"TEXT3D", Small, OPTION(iges.text3d)},
};

// NAME_LENGTH is an Int, so 300 is kept as 300. The reader sets no bounds for this kind, and a
// zero or negative length would be stored as given.
constexpr ConfigKey kRobcadKeys[] = {
    {"EXPONENTIAL_WRITTING", Byte, OPTION(robcad.exponential_writting)},
    {"FLATTEN_HIERARCHY", Byte, OPTION(robcad.flatten_hierarchy)},
    {"NAME_LENGTH", Int, OPTION(robcad.name_length), 8},
};

// As an Int, the value is stored without narrowing or limits. The default of -1 stays distinct
// from 0, which a file can set explicitly.
constexpr ConfigKey kJtKeys[] = {
    {"FILTER_LOD", Int, OPTION(jt.filter_lod), -1},
};

// Stored as a full Int. The reader does not check that the version is a known one.
constexpr ConfigKey kWrlKeys[] = {
    {"OUTVERSION", Int, OPTION(wrl.outversion), 2},
};

// The two text sizes are Real and start at 0, because no default is given. NAME_PRJ_FILE is a
// String, not a Text, so the name is stored uncut and the row needs no width.
constexpr ConfigKey kCatia2dKeys[] = {
    {"HEIGHT_TEXT", Real, OPTION(catia_2d.height_text)},
    {"WIDTH_TEXT", Real, OPTION(catia_2d.width_text)},
    {"NAME_PRJ_FILE", String, OPTION(catia_2d.name_prj_file)},
    {"DRAW_TO_LAYER", Byte, OPTION(catia_2d.draw_to_layer)},
    {"ALLOW_PROJECTION", Byte, OPTION(catia_2d.allow_projection), 1},
};

// Three names are written with a blank: SHOW AXIS, KEEP WINDOW and KEEP POSITION. The blank is
// part of the match, so SHOW_AXIS, the spelling in kGeneralKeys, is passed over here. SKIN and
// SKIND are likewise two different keys. The directories and the extension are Strings and are not
// cut. WRITE_ASSEMBLY_WITH_MODEL is the only row that starts at 1, so a file must give 0 to turn
// it off.
constexpr ConfigKey kRhinoKeys[] = {
    {"SOLID", Byte, OPTION(rhino.solid)},
    {"FACE", Byte, OPTION(rhino.face)},
    {"SURFACE", Byte, OPTION(rhino.surface)},
    {"WIREFRAME", Byte, OPTION(rhino.wireframe)},
    {"SKIN", Byte, OPTION(rhino.skin)},
    {"SKIND", Byte, OPTION(rhino.skind)},
    {"VOLUM", Byte, OPTION(rhino.volum)},
    {"PIPE", Byte, OPTION(rhino.pipe)},
    {"SCENE", Byte, OPTION(rhino.scene)},
    {"USE_BATCH", Byte, OPTION(rhino.use_batch)},
    {"CREATE_SOLID", Byte, OPTION(rhino.create_solid)},
    {"SHOW AXIS", Byte, OPTION(rhino.show_axis)},
    {"KEEP WINDOW", Byte, OPTION(rhino.keep_window)},
    {"KEEP POSITION", Byte, OPTION(rhino.keep_position)},
    {"SOLID_AS_BREP", Byte, OPTION(rhino.solid_as_brep)},
    {"WRITE_ASSEMBLY_WITH_MODEL", Byte, OPTION(rhino.write_assembly_with_model), 1},
    {"WRITE_ASSEMBLY", Byte, OPTION(rhino.write_assembly)},
    {"INPUT_DIR", String, OPTION(rhino.input_dir)},
    {"OUTPUT_DIR", String, OPTION(rhino.output_dir)},
    {"READ_EXTENSION", String, OPTION(rhino.read_extension)},
    {"USE_LIST", Small, OPTION(rhino.use_list)},
    {"USE_OUTPUT_DIR", Small, OPTION(rhino.use_output_dir)},
    {"SCAN_UNDER_DIRECTORY", Small, OPTION(rhino.scan_under_directory)},
    {"OVER_WRITE", Small, OPTION(rhino.over_write)},
    {"FORCE_BODY_NAME", Small, OPTION(rhino.force_body_name)},
    {"FORCE_PART_NAME", Small, OPTION(rhino.force_part_name)},
};

// Many limits come as a pair, a key beginning with IS_ and a key for the value. The reader does
// not link them: MIN_FACET_WIDTH=0.5 stores the width but leaves IS_MIN_FACET_WIDTH at 0. The name
// IS_CURVE_CHORD_MAX_LENTGH must be spelt in the file exactly as here, although its value key ends
// in LENGTH. The CURVE_CHORD_ANG pair and TRIMMED_CURVE have no default and change only when the
// file names them. READ_TOPO also steers ForceOptions: while it is 0, a COURBE_LIM_3D of 0 or 2
// becomes 1.
constexpr ConfigKey kXmtKeys[] = {
    {"READ_TOPO", Small, OPTION(xmt.read_topo)},
    {"READ_SPLINE_CRV", Small, OPTION(xmt.read_spline_crv), 1},
    {"READ_SPLINE_SURF", Small, OPTION(xmt.read_spline_surf), 1},
    {"SPLIT_PERIODIC_FACES", Small, OPTION(xmt.split_periodic_faces)},
    {"TRIMMED_CURVE", Small, OPTION(xmt.trimmed_curve), kKept},
    {"ALLOW_NO_MANIFOLD_SOLIDS", Byte, OPTION(xmt.allow_no_manifold_solids)},
    {"USE_DEFAULT_OPTIONS", Byte, OPTION(xmt.use_default_options), 1},
    {"MAX_FACET_SIDES", Small, OPTION(xmt.max_facet_sides), 3},
    {"IS_MIN_FACET_WIDTH", Byte, OPTION(xmt.is_min_facet_width)},
    {"MIN_FACET_WIDTH", Real, OPTION(xmt.min_facet_width), 0.1},
    {"IS_MAX_FACET_WIDTH", Byte, OPTION(xmt.is_max_facet_width)},
    {"MAX_FACET_WIDTH", Real, OPTION(xmt.max_facet_width), 0.1},
    {"IS_CURVE_CHORD_TOL", Byte, OPTION(xmt.is_curve_chord_tol)},
    {"CURVE_CHORD_TOL", Real, OPTION(xmt.curve_chord_tol), 0.1},
    {"IS_CURVE_CHORD_ANG", Byte, OPTION(xmt.is_curve_chord_ang), kKept},
    {"CURVE_CHORD_ANG", Real, OPTION(xmt.curve_chord_ang), kKept},
    {"IS_CURVE_CHORD_MAX_LENTGH", Byte, OPTION(xmt.is_curve_chord_max_lentgh)},
    {"CURVE_CHORD_MAX_LENGTH", Real, OPTION(xmt.curve_chord_max_length), 0.1},
    {"IS_SURFACE_PLANE_TOL", Byte, OPTION(xmt.is_surface_plane_tol)},
    {"SURFACE_PLANE_TOL", Real, OPTION(xmt.surface_plane_tol), 0.1},
    {"WRITE_VERSION", Small, OPTION(xmt.write_version), 100},
    {"SURFACE_TO_NUBS", Small, OPTION(xmt.surface_to_nubs)},
    {"CURVE_TO_NUBS", Small, OPTION(xmt.curve_to_nubs)},
    {"SURFACE_TO_NUBS_FOR_CATIA", Small, OPTION(xmt.surface_to_nubs_for_catia)},
    {"WRITE_EXPLODE", Small, OPTION(xmt.write_explode)},
    {"WRITE_XML", Small, OPTION(xmt.write_xml)},
    {"WRITE_EXTENSION", String, OPTION(xmt.write_extension)},
};

// ONLY_BIGGEST and MAIN_PART are two names for one field. Lines are stored in the order of the
// file, so the later one wins: ONLY_BIGGEST=1 followed by MAIN_PART=0 leaves 0. Their defaults
// have to stay equal. ForceOptions sets READ_3D to 1 and READ_2D to 0 after the file, so for a
// conversion these two lines have no effect. CDF_FILE is a String and is stored at full length.
constexpr ConfigKey kUgKeys[] = {
    {"ONLY_LAST", Small, OPTION(ug.only_last)},
    {"ONLY_BIGGEST", Small, OPTION(ug.only_biggest)},
    {"MAIN_PART", Small, OPTION(ug.only_biggest)},
    {"READ_ANALYTIC_CYLINDER", Small, OPTION(ug.read_analytic_cylinder)},
    {"READ_ANALYTIC_PLANE", Small, OPTION(ug.read_analytic_plane)},
    {"READ_ANALYTIC_CONE", Small, OPTION(ug.read_analytic_cone)},
    {"READ_ANALYTIC_TORE", Small, OPTION(ug.read_analytic_tore)},
    {"READ_ANALYTIC_SPHERE", Small, OPTION(ug.read_analytic_sphere)},
    {"READ_ANALYTIC_SURFACEOFREVOLUTION", Small, OPTION(ug.read_analytic_surfaceofrevolution)},
    {"LAYER_COURANT", Small, OPTION(ug.layer_courant)},
    {"READ_ALL_PARTS", Small, OPTION(ug.read_all_parts)},
    {"SHOW_ASSEMBLY", Small, OPTION(ug.show_assembly)},
    {"READ_3D", Small, OPTION(ug.read_3d)},
    {"READ_2D", Small, OPTION(ug.read_2d)},
    {"READ_CDF", Small, OPTION(ug.read_cdf)},
    {"CDF_FILE", String, OPTION(ug.cdf_file)},
    {"READ_INTERN_ASSEMBLY", Small, OPTION(ug.read_intern_assembly), 1},
};

// The section has one more key, NB_FOLDER_SEARCH, which ReadKeys handles itself because folder
// lines follow it. That code compares the heading as a string, so a change to the heading in
// kSections has to be made there too. TO_NURBS is a Byte here but an Int in kStepKeys, and the two
// have separate fields. USE_NAMING_METHOD starts at 0 while USE_NAMING_METHOD_ON_EDGES starts at
// 1, and the reader stores each without looking at the other.
constexpr ConfigKey kCatiaV5Keys[] = {
    {"READ_TRIM_POLYLINE_3D", Byte, OPTION(catia_v5.read_trim_polyline_3d), 1},
    {"READ_COLOR", Byte, OPTION(catia_v5.read_color), 1},
    {"CHOIX_AXIS", Byte, OPTION(catia_v5.choix_axis)},
    {"OLD_NAME", Byte, OPTION(catia_v5.old_name)},
    {"TO_NURBS", Byte, OPTION(catia_v5.to_nurbs)},
    {"TO_REVOLUTION", Byte, OPTION(catia_v5.to_revolution), 1},
    {"ADD_SEGMENT_IN_LAYER", Small, OPTION(catia_v5.add_segment_in_layer)},
    {"HIERARCHY_NAME", Byte, OPTION(catia_v5.hierarchy_name)},
    {"LAYER_FILTER", Byte, OPTION(catia_v5.layer_filter)},
    {"FLEXIBLE_ASSEMBLY", Byte, OPTION(catia_v5.flexible_assembly)},
    {"DUMP_FDT", Byte, OPTION(catia_v5.dump_fdt)},
    {"DUMP_FEATURES", Byte, OPTION(catia_v5.dump_features)},
    {"NEXTRELEASE", Byte, OPTION(catia_v5.nextrelease)},
    {"READ_FDT_AS_3D", Byte, OPTION(catia_v5.read_fdt_as_3d)},
    {"READ_KINEMATICS", Byte, OPTION(catia_v5.read_kinematics)},
    {"PROCESS_DESACTIVATED_FDT", Byte, OPTION(catia_v5.process_desactivated_fdt)},
    {"PROCESS_HIDDEN_FDT", Byte, OPTION(catia_v5.process_hidden_fdt), kKept},
    {"READ_CAPTURES", Byte, OPTION(catia_v5.read_captures)},
    {"READ_RAW_DATA", Byte, OPTION(catia_v5.read_raw_data)},
    {"READ_CGR", Byte, OPTION(catia_v5.read_cgr)},
    {"NEW_READING_DIMENSIONS", Byte, OPTION(catia_v5.new_reading_dimensions), 1},
    {"USE_NAMING_METHOD", Byte, OPTION(catia_v5.use_naming_method)},
    {"USE_NAMING_METHOD_ON_EDGES", Byte, OPTION(catia_v5.use_naming_method_on_edges), 1},
    {"WRITE_REF_PLANE_AS_HIDDEN", Byte, OPTION(catia_v5.write_ref_plane_as_hidden)},
};

// The spacing ratio and the two character scales are Real, so a value such as 1.25 is kept exactly
// as a double. A scale left out of the file starts at 1 and not at the usual 0.
constexpr ConfigKey kCatiaV5DrawingKeys[] = {
    {"COMPONENT_AS_GSET", Byte, OPTION(catia_v5_2d.component_as_gset)},
    {"PROCESS_INFINITE_LINES", Byte, OPTION(catia_v5_2d.process_infinite_lines)},
    {"READ_APPROX_VIEWS", Byte, OPTION(catia_v5_2d.read_approx_views)},
    {"READ_PICTURES", Byte, OPTION(catia_v5_2d.read_pictures)},
    {"READ_HIDDEN_DIM_VALUES", Byte, OPTION(catia_v5_2d.read_hidden_dim_values)},
    {"CONVERT_DIM_TO_MM", Byte, OPTION(catia_v5_2d.convert_dim_to_mm), 1},
    {"TEXT_LINE_SPACING_RATIO", Real, OPTION(catia_v5_2d.text_line_spacing_ratio), 0.15},
    {"CHAR_HEIGHT_SCALE", Real, OPTION(catia_v5_2d.char_height_scale), 1},
    {"CHAR_WIDTH_SCALE", Real, OPTION(catia_v5_2d.char_width_scale), 1},
    {"READ_POINTS", Byte, OPTION(catia_v5_2d.read_points), 1},
    {"APPLY_BLANK_FIELD_ON_LEADERS", Byte, OPTION(catia_v5_2d.apply_blank_field_on_leaders), 1},
    {"ADHOC_VIEWS", Byte, OPTION(catia_v5_2d.adhoc_views)},
};

// TO_NURBS fills a field apart from the one in kCatiaV5Keys, so the two sections can disagree. All
// four rows start at 0.
constexpr ConfigKey kCatiaV5MastercamKeys[] = {
    {"DRILL", Byte, OPTION(catia_v5_mastercam.drill)},
    {"TO_NURBS", Byte, OPTION(catia_v5_mastercam.to_nurbs)},
    {"READ_WIREFRAME", Byte, OPTION(catia_v5_mastercam.read_wireframe)},
    {"INCH_ANNOTATIONS", Byte, OPTION(catia_v5_mastercam.inch_annotations)},
};

// Neither row has a default, so when the file lacks the section or a key, the field goes on
// holding its earlier value. Code that needs a fixed starting value has to set it itself.
constexpr ConfigKey kSpinfireKeys[] = {
    {"DISPLAY_MODE", Small, OPTION(spinfire.display_mode), kKept},
    {"USE_FIXED_FONT", Byte, OPTION(spinfire.use_fixed_font), kKept},
};

// FILAIRE is the one row that leaves the proe part: it writes domain.filaire, as the row in
// kDomainFilterKeys does. This section is applied later, so FILAIRE=1 there and FILAIRE=0 here end
// as 0. When this section does not name the key, the earlier value stands. TO_UNIT starts empty
// and keeps at most 9 characters. Small and Byte rows are read alike, so their mixture here makes
// no difference to the stored number.
constexpr ConfigKey kProEKeys[] = {
    {"FILAIRE", Byte, OPTION(domain.filaire)},
    {"SURFACE_TO_NURBS", Small, OPTION(proe.surface_to_nurbs)},
    {"GET_3D_CURVES", Small, OPTION(proe.get_3d_curves)},
    {"READ_FEATURES", Small, OPTION(proe.read_features)},
    {"PRECISION_TESSEL", Real, OPTION(proe.precision_tessel), 0.1},
    {"READ_PREVIEW", Small, OPTION(proe.read_preview)},
    {"READ_FDT_AS_3D", Small, OPTION(proe.read_fdt_as_3d)},
    {"CHOIX_AXIS", Small, OPTION(proe.choix_axis)},
    {.name = "TO_UNIT", .kind = Text, .field = OPTION(proe.to_unit), .width = 10},
    {"READ_NEW_READING_TOPOLOGY", Byte, OPTION(proe.read_new_reading_topology)},
    {"TRIM_TO_NURBS", Byte, OPTION(proe.trim_to_nurbs), 1},
};

// Both rows start at 1, so leaving the section out has the same effect as writing 1 for each key.
// Only an explicit line changes them.
constexpr ConfigKey kProE2dKeys[] = {
    {"ONLY_GEOMETRY", Small, OPTION(proe_2d.only_geometry), 1},
    {"PROCEDE_SEMANTIC_IF_NO_GEOMETRY", Small, OPTION(proe_2d.procede_semantic_if_no_geometry), 1},
};

// The fields are doubles, but SmallReal fills them from a narrow integer, so 2.5 in the file is
// stored as 2. The defaults 1e50 and 10000 lie outside the range of -128 to 127, and only a file
// that leaves the key out gets them: RATIO=10000 would be stored as 16.
constexpr ConfigKey kStlKeys[] = {
    {"MINSIZE", SmallReal, OPTION(stl.minsize)},
    {"MAXSIZE", SmallReal, OPTION(stl.maxsize), 1e50},
    {"RATIO", SmallReal, OPTION(stl.ratio), 10000},
};

// The two switches are stored independently. PROP_UG starts at 1 even though HTML starts at 0.
constexpr ConfigKey kReportKeys[] = {
    {"HTML", Byte, OPTION(report.html)},
    {"PROP_UG", Byte, OPTION(report.prop_ug), 1},
};

// The 2.0 makes the default ratio a floating-point division, about 0.667; 2 / 3 in integers would
// be 0. NOM_CARTOUCHE keeps at most 33 characters. READ_3D is not the field that ForceOptions
// sets, which belongs to the ug part, so the value in the file stands.
constexpr ConfigKey kDxfReadingKeys[] = {
    {"RECUP_ECHELLE", Byte, OPTION(dxf_reading.recup_echelle)},
    {"RECUP_FORMAT", Byte, OPTION(dxf_reading.recup_format)},
    {.name = "NOM_CARTOUCHE", .kind = Text, .field = OPTION(dxf_reading.nom_cartouche), .width = 34},
    {"INVERSE_ORDRE_SOLID", Small, OPTION(dxf_reading.inverse_ordre_solid)},
    {"RAPPORT_HL_TEXT", Real, OPTION(dxf_reading.rapport_hl_text), 2.0 / 3},
    {"READ_3D", Small, OPTION(dxf_reading.read_3d)},
};

#undef OPTION

// ReadAllConfigSections walks these rows from top to bottom, so a later row overwrites an earlier
// one where both write the same field. Three pairs depend on this: [CATIA CONF] before
// [TRANSFORMATION ENTITES], [ACIS CONF] before [PRO CONF], and [FILTRAGE DE DOMAINE] before [PROE
// CONF]. Swapping such a pair changes the result for files that set both keys. Rows with a list or
// directory form have no keys, since ReadSection does not look at them for those forms. A new
// table of keys takes effect only once it has a row here.
constexpr ConfigSection kSections[] = {
    {"[GENERAL CONF]", Form::Keys, kGeneralKeys},
    {"[CATIA CONF]", Form::Catia, kCatiaKeys},
    {"[SW CONF]", Form::Keys, kSolidWorksKeys},
    {"[ECRITURE DXF]", Form::Keys, kDxfWritingKeys},
    {"[INV CONF]", Form::Keys, kInventorKeys},
    {"[ACIS CONF]", Form::Keys, kAcisKeys},
    {"[PRO CONF]", Form::Keys, kProKeys},
    {"[C4W CONF]", Form::Keys, kC4wKeys},
    {"[CI CONF]", Form::Keys, kCiKeys},
    {"[STEP CONF]", Form::Keys, kStepKeys},
    {"[FILTRAGE DE DOMAINE]", Form::Keys, kDomainFilterKeys},
    {"[MODIFICATION D'ATTRIBUT]", Form::Keys, kAttributeKeys},
    {"[TRANSFORMATION ENTITES]", Form::Keys, kTransformationKeys},
    {"[SUPPRESSION ENTITES]", Form::Keys, kSuppressionKeys},
    {"[SCISSION FICHIER]", Form::Keys, kFileSplitKeys},
    {"[TOLERANCE]", Form::Keys, kToleranceKeys},
    {"[TOLERANCE SURF OPTIMIZER]", Form::Keys, kSurfaceOptimizerKeys},
    {"[CADDS CONF]", Form::KeysToLineEnd, kCaddsKeys},
    {"[FILTRAGE ENTITE]", Form::EntityList},
    {"[FILTRAGE LAYER]", Form::LayerList},
    {"[FILTRAGE NUMERO ENTITE]", Form::EntityNumberList},
    {"[SAT CONF]", Form::Keys, kSatKeys},
    {"[IGES CONF]", Form::Keys, kIgesKeys},
    {"[ROBCAD CONF]", Form::Keys, kRobcadKeys},
    {"[JT CONF]", Form::Keys, kJtKeys},
    {"[WRL CONF]", Form::Keys, kWrlKeys},
    {"[CATIA2D CONF]", Form::Keys, kCatia2dKeys},
    {"[RHINO CONF]", Form::Keys, kRhinoKeys},
    {"[XMT CONF]", Form::Keys, kXmtKeys},
    {"[UG CONF]", Form::Keys, kUgKeys},
    {"[CATIAV5 CONF]", Form::Keys, kCatiaV5Keys},
    {"[CATIAV5 2D CONF]", Form::Keys, kCatiaV5DrawingKeys},
    {"[CATIAV5 MASTERCAM]", Form::Keys, kCatiaV5MastercamKeys},
    {"[FILE CONF]", Form::Directories},
    {"[SPINFIRE CONF]", Form::Keys, kSpinfireKeys},
    {"[PROE CONF]", Form::Keys, kProEKeys},
    {"[PROE2D CONF]", Form::Keys, kProE2dKeys},
    {"[STL CONF]", Form::Keys, kStlKeys},
    {"[GENERATION FICHIER RAPPORT]", Form::Keys, kReportKeys},
    {"[LECTURE DXF]", Form::Keys, kDxfReadingKeys},
};

}  // namespace

// The span refers to a constant array that lives as long as the program, so callers may keep it
// and have nothing to free. Its order is the order in which the sections are applied.
std::span<const ConfigSection> ConfigSections() { return kSections; }

}  // namespace ostrel
