// The configuration record, and the slot that holds the current one.
// A member is its key in lower case; config_keys.cpp has the kinds and defaults. A byte is held as a signed value, so
// VISIBILITY 255 reads as -1. Texts are narrow.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/allocator.h"
#include "runtime/config_other_formats.h"
#include "util/zel_object.h"

namespace ostrel {

struct ColourMapEntry {
  int red = 0, green = 0, blue = 0;
  int aci = 0;
};

// The folders in which the files of components are searched.
using ConfigDirectoryList = std::vector<std::string>;

// [GENERAL CONF]
struct GeneralOptions {
  int silent_mode = 0, search_missing_file = 0, show_tree_assembly = 0, show_axis = 0, select_axis = 0;
  int show_scene = 0, show_filter_layer = 0, dump_tree_assembly = 0, dump_xml = 0;
  std::string axis_name;
};

// [ECRITURE DXF]
struct DxfWritingOptions {
  int maintien = 0, version = 0, couleur = 0, max_couleur = 0, roughness_to_geom = 0, no_mtext = 0;
  int write_all_v5_layers = 0, write_v5_layer_names = 0, use_drawing_name = 0, explode_tolerance = 0;
  int dimension_override = 0, comptxt_one_mtxt = 0, write_viewport = 0;
  std::vector<ColourMapEntry> colour_map;  // max_couleur entries
};

// [FILTRAGE DE DOMAINE]
struct DomainFilterOptions {
  int draw = 0, faces = 0, surfaces = 0, filaire = 0, courbe_lim_3d = 0, solid = 0, cotation = 0;
  int annotation = 0, ordinate = 0, oldentity2d = 0, fdt = 0, features = 0, referentiel = 0;
  int construct_solids = 0, hidden_views = 0, mesh = 0, reference_set = 0;
};

// [MODIFICATION D'ATTRIBUT]
struct AttributeOptions {
  double weight = 0, rapport_hl_text = 0;
  int coul_txt_ind = 0, coul_txt_cot = 0, coul_txt_ptc = 0, check_flexible = 0, face_attributs = 0;
  int fils_de_102 = 0, fils_de_402 = 0, subordination = 0, visibility = 0, asm_visibility = 0, pick = 0;
  int hierarchy = 0, matrice = 0, vue_pro = 0, tulva = 0, gorbe = 0, drunel = 0, yiv = 0, pervalt = 0;
  int divra = 0, lurvan2 = 0, catia = 0, hundaril = 0, fostir = 0, clipping = 0, super_surface = 0;
  int line_property = 0, volum_color_from_faces = 0;
};

// [TRANSFORMATION ENTITES]
struct TransformationOptions {
  int discretisation = 0, clamp_curve = 0, seuil_declench_colinea = 0, nb_max_trait_colinea = 0;
  int max_restriction = 0, base_discretisation = 0, my_color = 0, my_layer = 0, normal_stl = 0, color_type = 0;
  int mat_ang = 0, mat_diam = 0, mat_lin = 0, mat_rad = 0, mat_gset = 0, diam_to_note = 0, rad_to_note = 0;
  int ordinate_to_symb = 0, line_to_hatch = 0, text_scale = 0, text_concat = 0, text_explode = 0;
  int text_tell = 0, tirq_2d = 0, deci_glube = 0, offset_to_curve = 0, offset_to_surface = 0;
  int figure_to_group = 0, group_to_figure = 0, dim_to_gset = 0, inch_to_mm = 0, explose_group = 0;
  int keep_assembly = 0, dim_to_bloc = 0, dim_to_note = 0, paramc_to_bspline = 0, bsplinec_to_bezier = 0;
  int quasic_to_bezier = 0, params_to_bspline = 0, quasis_to_bezier = 0, curve_to_polyline = 0;
  int ellipse_to_polyline = 0, ellipse_to_nurbs = 0, hyperbola_to_nurbs = 0, polyline_to_uniform = 0;
  int frontiere_catia = 0, any_curve_to_nurbc = 0, any_surface_to_nurbs = 0, body_to_nurbs = 0;
  int ajout_frontiere_nat = 0, bonvatec_to_bspline = 0, texte_lurvan = 0, surf_to_fil = 0;
  int nurbs_to_polyline = 0, plancatia_to_uniform = 0, write_super_curve_as_exact = 0;
  int write_super_surf_as_exact = 0, color_to_rgb = 0, write_my_color = 0, write_my_layer = 0;
  int old_sens_courbe = 0, remove_knots_on_surface_p = 0, split_geometry = 0, line_to_rbspl = 0;
  int gdt_to_symbol = 0, catiav4_3d_to_sw = 0, recompute_3d = 0;
  double seuil_colinearite = 0, tolerance_3d = 0, text_reduction = 0, arrow_reduction = 0;
  double arrow2_reduction = 0, taille_symbol = 0, ajout_normale = 0;
};

// [SUPPRESSION ENTITES]
struct SuppressionOptions {
  int vue = 0, point_dep = 0, point_ind = 0, hachures = 0, rgb_color = 0, symbol = 0, euclid_108 = 0;
  int catia_skin = 0, catia_volume = 0, ug_surfaces = 0, ug_construct = 0, ug_blanked = 0, ug_vue = 0;
};

// [SCISSION FICHIER]
struct FileSplitOptions {
  int nb_fichiers_res = 0, taille_max = 0, par_410 = 0, par_404 = 0, par_408 = 0, par_solide = 0, div_2d = 0;
  int one_file_by_layer = 0, one_file_by_color = 0, separated_solide_surface_filaire = 0;
};

// [TOLERANCE]
struct ToleranceOptions {
  int nb_decimale = 0;
  double tol_continuite = 0;
};

// [XMT CONF]
struct XmtOptions {
  int read_topo = 0, read_spline_crv = 0, read_spline_surf = 0, split_periodic_faces = 0, trimmed_curve = 0;
  int allow_no_manifold_solids = 0, use_default_options = 0, max_facet_sides = 0, is_min_facet_width = 0;
  int is_max_facet_width = 0, is_curve_chord_tol = 0, is_curve_chord_ang = 0, is_curve_chord_max_lentgh = 0;
  int is_surface_plane_tol = 0, write_version = 0, surface_to_nubs = 0, curve_to_nubs = 0;
  int surface_to_nubs_for_catia = 0, write_explode = 0, write_xml = 0;
  double min_facet_width = 0, max_facet_width = 0, curve_chord_tol = 0, curve_chord_ang = 0;
  double curve_chord_max_length = 0, surface_plane_tol = 0;
  std::string write_extension;
};

// [UG CONF]
struct UgOptions {
  int only_last = 0, only_biggest = 0, read_analytic_cylinder = 0, read_analytic_plane = 0;
  int read_analytic_cone = 0, read_analytic_tore = 0, read_analytic_sphere = 0;
  int read_analytic_surfaceofrevolution = 0, layer_courant = 0, read_all_parts = 0, show_assembly = 0;
  int read_3d = 0, read_2d = 0, read_cdf = 0, read_intern_assembly = 0;
  std::string cdf_file;
};

// [GENERATION FICHIER RAPPORT]
struct ReportOptions {
  int html = 0, prop_ug = 0;
};

struct ConverterConfig : CountedAllocation {
  GeneralOptions general;
  DxfWritingOptions dxf;
  DomainFilterOptions domain;
  AttributeOptions attribute;
  TransformationOptions transformation;
  SuppressionOptions suppression;
  FileSplitOptions file_split;
  ToleranceOptions tolerance;
  XmtOptions xmt;
  UgOptions ug;
  ReportOptions report;
  ConfigDirectoryList directories;        // [FILE CONF]
  std::vector<int> entity_filter;         // [FILTRAGE ENTITE]
  std::vector<int> layer_filter;          // [FILTRAGE LAYER]
  std::vector<int> entity_number_filter;  // [FILTRAGE NUMERO ENTITE]

  CatiaOptions catia;
  SolidWorksOptions sw;
  InventorOptions inv;
  AcisOptions acis;
  C4wOptions c4w;
  CiOptions ci;
  StepOptions step;
  SurfaceOptimizerOptions surface_optimizer;
  CaddsOptions cadds;
  SatOptions sat;
  IgesOptions iges;
  RobcadOptions robcad;
  JtOptions jt;
  WrlOptions wrl;
  Catia2dOptions catia_2d;
  RhinoOptions rhino;
  CatiaV5Options catia_v5;
  CatiaV5DrawingOptions catia_v5_2d;
  CatiaV5MastercamOptions catia_v5_mastercam;
  SpinfireOptions spinfire;
  ProEOptions proe;
  ProE2dOptions proe_2d;
  StlOptions stl;
  DxfReadingOptions dxf_reading;
};

// A record that is all zero: no default is applied.
std::shared_ptr<ConverterConfig> NewConverterConfig();

// Writes the defaults into a record; null means the current one.
void SetConfigDefaults(ConverterConfig* config);

// Drops the axis name and the directory list.
void ReleaseConfigTexts(ConverterConfig& config);

inline void FreeConverterConfig(std::shared_ptr<ConverterConfig>& config) { config.reset(); }

// The current record, for those who change it or must know whether there is one; else null.
const std::shared_ptr<ConverterConfig>& GetCurrentConfig();

// The current record, or the defaults when there is none.
const ConverterConfig& CurrentOptions();

// The slot shares the record, so it never names one that is gone.
void SetCurrentConfig(std::shared_ptr<ConverterConfig> config);
inline void ClearCurrentConfig() { SetCurrentConfig(nullptr); }
inline void FreeCurrentConfig() { ClearCurrentConfig(); }

// Toolkit objects that are kept alive beside the configuration.
std::vector<Zel_SmartPtr<Zel_Object>>& ConfigObjectList();
inline void FreeConfigObjectList() { ConfigObjectList().clear(); }

}  // namespace ostrel
