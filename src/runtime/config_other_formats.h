// The sections of the configuration that tune readers and writers of other formats. One file serves a whole family
// of converters, so they are read and kept, though a drawing depends on very few of their keys.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace ostrel {

using CatiaColourTable = std::array<int, 126>;

// Holds its own strings, unlike ConfigKeyLine, whose views point into the text of a ConfigText and
// end with it. An entry can therefore outlive the reader it was filled from.
struct ConfigFolderEntry {
  std::string key;
  std::string value;
};

// [CATIA CONF]
struct CatiaOptions {
  // Switches are int and not bool because a ConfigField can point only to an int, a double or a
  // std::string. The zeros are what an object holds before reading; the default of a key stands
  // apart, in its ConfigKey, so changing one does not change the other.
  int choix_model = 0, choix_axis = 0, face_att = 0, filtre_layer = 0, id_file = 0, layer_courant = 0;
  int mokup_as_polyline = 0, part_number = 0, read_analytique_surf = 0, read_constraint = 0, read_fd_and_t = 0;
  int read_mokup_as_mesh = 0, read_mokup = 0, memo_set_infos = 0, solid_to_bounded = 0;
  int extend_plane_percent = 0, check_degen_srf = 0, select_last_ref = 0, solid_to_group = 0;
  double model_size = 0;
  // The braces set all 126 entries to 0; without them a default-initialised object would hold
  // indeterminate values here. No ConfigField can point to an array, so an ordinary key cannot
  // fill it. Valid indices run from 0 to 125.
  CatiaColourTable colours{};  // [CORRES COULEUR CATIA]
};

// [SW CONF]
struct SolidWorksOptions {
  int batch = 0, hatchfirst = 0, create_groupe = 0, load_file = 0, multi_body = 0, prefix_models = 0;
  int reverse_underside_components = 0, features_one_part_per_body = 0, holes_annotations = 0;
  int process_only_boolean = 0, display_report = 0, skip_bad_dressup = 0, language = 0;
  int launch_post_import_sewing = 0, asm_visibility = 0, output_folder = 0, read_xml_structure = 0;
};

// [INV CONF]
struct InventorOptions {
  // AcisOptions has members of the same two names. Both are plain int, so a table entry that
  // points into the wrong struct still compiles.
  int readtopo = 0, split_periodic_faces = 0;
};

// [ACIS CONF]
struct AcisOptions {
  double rayon = 0, tessel_norm_tol = 0, tessel_surf_tol = 0;
  int majorversion = 0, minorversion = 0, readtopo = 0, type_solide = 0, couleur_par_body = 0;
  int split_periodic_faces = 0, read_attributes = 0, remove_hidden_entities = 0, write_xml = 0, free_faces = 0;
  int tesselation_quality = 0, healing = 0, tolerant_output = 0, check_extra_roots = 0, analytic_surface = 0;
  // How much of a text arrives depends on the kind of its key: a Text of width 8 keeps at most 7
  // characters, as the width counts the closing zero, while a String is kept at any length.
  std::string unite, level;
};

// [C4W CONF]
struct C4wOptions {
  int tonurbs = 0;
};

// [CI CONF]
struct CiOptions {
  int external_assembly = 0, show_dialog = 0, show_tree_assembly = 0, keep_position = 0, language = 0;
  // Separate from the language member above and from the one in SolidWorksOptions: setting one
  // leaves the other two as they were.
  int solidworks_language = 0;
};

// [STEP CONF]
struct StepOptions {
  std::string entite;
  int writetopo = 0, to_nurbs = 0, write_color = 0, bspline_to_bezier = 0, spinfire = 0;
};

// [TOLERANCE SURF OPTIMIZER]
struct SurfaceOptimizerOptions {
  int degre_u = 0, degre_v = 0, ord_max = 0, degre_max = 0, nb_patch_min = 0, nb_pts_min_sur = 0;
  int nb_pts_max_discret = 0;
  double tol_int = 0, tol_front_surf = 0, tol_front_courb = 0, tol_colinea = 0;
};

// [CADDS CONF]
struct CaddsOptions {
  int solid_to_bounded = 0, read_analytique_surf = 0, unit_to_mm = 0, read_attribut = 0, read_components = 0;
  int filter_drawing_space = 0;
  std::string color_table_path;
};

// [SAT CONF]
struct SatOptions {
  // An int has no state for "not given": with a key default of 0, a missing key and a written 0
  // look the same afterwards.
  int version = 0;
};

// [IGES CONF]
struct IgesOptions {
  int unit = 0, mat_solid_to_face = 0, name_as_406 = 0, calcul_uv = 0, text3d = 0;
  // One letter apart from the int unit, but a text: its address selects the std::string
  // alternative of ConfigField, not the int one.
  std::string units;
};

// [ROBCAD CONF]
struct RobcadOptions {
  int exponential_writting = 0, flatten_hierarchy = 0, name_length = 0;
};

// [JT CONF]
struct JtOptions {
  int filter_lod = 0;
};

// [WRL CONF]
struct WrlOptions {
  int outversion = 0;
};

// [CATIA2D CONF]
struct Catia2dOptions {
  double height_text = 0, width_text = 0;
  std::string name_prj_file;
  int draw_to_layer = 0, allow_projection = 0;
};

// [RHINO CONF]
struct RhinoOptions {
  int solid = 0, face = 0, surface = 0, wireframe = 0, skin = 0, skind = 0, volum = 0, pipe = 0, scene = 0;
  int use_batch = 0, create_solid = 0, show_axis = 0, keep_window = 0, keep_position = 0, solid_as_brep = 0;
  int write_assembly_with_model = 0, write_assembly = 0, use_list = 0, use_output_dir = 0;
  int scan_under_directory = 0, over_write = 0, force_body_name = 0, force_part_name = 0;
  // For values taken by ReadConfigKeyValue, a folder name with a blank needs quotes: my parts
  // gives my, "my parts" gives both words. A # cuts the line even inside quotes, since comments
  // are removed first.
  std::string input_dir, output_dir, read_extension;
};

// [CATIAV5 CONF]
struct CatiaV5Options {
  int read_trim_polyline_3d = 0, read_color = 0, choix_axis = 0, old_name = 0, to_nurbs = 0, to_revolution = 0;
  int add_segment_in_layer = 0, hierarchy_name = 0, layer_filter = 0, flexible_assembly = 0, dump_fdt = 0;
  int dump_features = 0, nextrelease = 0, read_fdt_as_3d = 0, read_kinematics = 0;
  int process_desactivated_fdt = 0, process_hidden_fdt = 0, read_captures = 0, read_raw_data = 0, read_cgr = 0;
  int new_reading_dimensions = 0, use_naming_method = 0, use_naming_method_on_edges = 0;
  int write_ref_plane_as_hidden = 0;
  // A list fits no ConfigField, so it has to be filled apart from the ordinary keys. The vector
  // keeps entries in the order they are added and accepts the same key twice.
  std::vector<ConfigFolderEntry> folders;  // the lines after NB_FOLDER_SEARCH
};

// [CATIAV5 2D CONF]
struct CatiaV5DrawingOptions {
  int component_as_gset = 0, process_infinite_lines = 0, read_approx_views = 0, read_pictures = 0;
  int read_hidden_dim_values = 0, convert_dim_to_mm = 0, read_points = 0, apply_blank_field_on_leaders = 0;
  int adhoc_views = 0;
  // These start at 0, not at 1, so a neutral factor has to come from the default number of the key
  // or from the file.
  double text_line_spacing_ratio = 0, char_height_scale = 0, char_width_scale = 0;
};

// [CATIAV5 MASTERCAM]
struct CatiaV5MastercamOptions {
  int drill = 0, to_nurbs = 0, read_wireframe = 0, inch_annotations = 0;
};

// [SPINFIRE CONF]
struct SpinfireOptions {
  int display_mode = 0, use_fixed_font = 0;
};

// [PROE CONF]
struct ProEOptions {
  int surface_to_nurbs = 0, get_3d_curves = 0, read_features = 0, read_preview = 0, read_fdt_as_3d = 0;
  int choix_axis = 0, read_new_reading_topology = 0, trim_to_nurbs = 0;
  double precision_tessel = 0;
  std::string to_unit;
};

// [PROE2D CONF]
struct ProE2dOptions {
  int only_geometry = 0, procede_semantic_if_no_geometry = 0;
};

// [STL CONF]
struct StlOptions {
  double minsize = 0, maxsize = 0, ratio = 0;
};

// [LECTURE DXF]
struct DxfReadingOptions {
  int recup_echelle = 0, recup_format = 0, inverse_ordre_solid = 0, read_3d = 0;
  std::string nom_cartouche;
  double rapport_hl_text = 0;
};

}  // namespace ostrel
