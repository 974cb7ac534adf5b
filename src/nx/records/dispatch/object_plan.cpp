/*
 * Lays down, for each kind of object, which steps read its record and in which phase of the read
 * they belong. Two tables are built, one for the packed coding and one for the fixed coding, and a
 * lookup picks the table by coding and the plan by kind. Class readers of differing signatures are
 * wrapped into steps of one signature so that a plan can hold them. One kind may get settings from
 * several of the Add functions, so all of them have to be searched before its plan is changed.
 */
#include "nx/records/dispatch/object_plan.h"

#include <array>
#include <initializer_list>
#include <type_traits>

#include "nx/records/class_kind.h"
#include "nx/records/dispatch/annotation_steps.h"
#include "nx/records/dispatch/object_reading.h"
#include "nx/records/field_keys.h"
#include "nx/records/readers/class_readers.h"
#include "nx/records/readers/pmi/pmi_readers.h"
#include "nx/records/tables/record_links.h"

namespace ostrel {
namespace {

using enum ObjectKind;

// A class reader as a step.
template <auto Reader>
void Run(ObjectReading& reading) {
  // Chosen at compile time: a reader that takes just the cursor and the record is called that way,
  // and any other must also accept the fields of the head. Either way the result is a plain
  // function of the reading, which a plan can store.
  if constexpr (std::is_invocable_v<decltype(Reader), RecordCursor&, UgObjectRecord&>) {
    Reader(reading.in, reading.record);
  } else {
    Reader(reading.in, reading.record, reading.head.fields);
  }
}

// Gives a kind a step that leaves both the cursor and the record untouched.
void ReadNothing(ObjectReading&) {}

// The cells of a table have had a display block since NX 2.
template <auto Reader>
void RunCell(ObjectReading& reading) {
  // The cell kinds are marked as having no display block, so what stands in its place must be
  // consumed here. Otherwise the reader would start too early in the record.
  if (reading.part.version_level >= kUgLevelNx2) {
    reading.DecodeDisplayHeader();
  } else {
    reading.in.SkipShorts(4);
  }
  Run<Reader>(reading);
}

void TakeSymbolFileName(ObjectReading& reading) {
  reading.record.name = GetUgFieldString(reading.head.fields, field_key::kSymbolFileName);
}

void TakeAppearance(ObjectReading& reading) {
  reading.TakeOnlyRef(field_key::kMaterial, reading.record.materialRef);
  reading.TakeOnlyRef(field_key::kTexture, reading.record.textureRef);
}

// A body takes the same material and texture as a face, and its list of views besides.
void TakeBodyFields(ObjectReading& reading) {
  reading.TakeRefs(field_key::kBodyViews, reading.record.textList4);
  TakeAppearance(reading);
}

void TakeSolviewView(ObjectReading& reading) {
  reading.TakeFirstRef(field_key::kSolviewView, reading.record.textValue);
}

void TakeFacetOwner(ObjectReading& reading) { reading.TakeFirstRef(field_key::kFacetOwner, reading.record.facetValue); }

void TakeLayoutPair(ObjectReading& reading) {
  // Any count other than two leaves the list as it was.
  if (reading.Ints(field_key::kLayoutPair).size() == 2) reading.record.textList4 = reading.Refs(field_key::kLayoutPair);
}

// The plans of all classes for one coding.
class PlanTable {
 public:
  // The coding is stored before the body runs, which the Add functions need, as they branch on it.
  // Where two of them set the same member for the same kind, the later call would win.
  explicit PlanTable(bool packed) : packed_(packed) {
    AddRecordsWithoutFields();
    AddRecordsWithoutDisplay();
    AddAnnotations();
    AddTables();
    AddPmi();
    AddSpecificationSymbols();
    AddViewsAndModel();
  }

  // The numeric value of the kind is the index, so the values must stay below kObjectKindCount.
  const ObjectPlan& operator[](ObjectKind kind) const { return plans_[static_cast<size_t>(kind)]; }

 private:
  using Kinds = std::initializer_list<ObjectKind>;

  // The type is deduced from the member pointer alone. That lets an instance of Run, or a plain
  // bool, be passed as the value and converted to the type of the member.
  template <typename Value>
  void Set(Value ObjectPlan::*member, std::type_identity_t<Value> value, Kinds kinds) {
    for (const ObjectKind kind : kinds) plans_[static_cast<size_t>(kind)].*member = value;
  }
  void Whole(ObjectPlan::Step step, Kinds kinds) { Set(&ObjectPlan::whole, step, kinds); }
  void BehindFields(ObjectPlan::Step step, Kinds kinds) { Set(&ObjectPlan::behind_fields, step, kinds); }
  void Body(ObjectPlan::Step step, Kinds kinds) { Set(&ObjectPlan::body, step, kinds); }
  void Details(ObjectPlan::Step step, Kinds kinds) { Set(&ObjectPlan::details, step, kinds); }
  void Overrides(ObjectPlan::Step step, Kinds kinds) { Set(&ObjectPlan::overrides, step, kinds); }
  void Tail(ObjectPlan::Step step, Kinds kinds) { Set(&ObjectPlan::tail, step, kinds); }

  // One step is set here for the record as a whole, in place of separate steps for its phases.
  void AddRecordsWithoutFields() {
    Whole(Run<Read_Annot_AnnotationPoint>, {Annot_AnnotationPoint});
    Whole(Run<Read_Annot_Association>, {Annot_Association});
    Whole(Run<Read_Annot_LeaderAssociativity>, {Annot_LeaderAssociativity});
    Whole(Run<Read_ASSOC_annotation_point>, {ASSOC_annotation_point});
    Whole(Run<Read_ANNOT_label>, {ANNOT_label});
    Whole(Run<Read_ANNOT_leader_ref>, {ANNOT_leader_ref});
    Whole(Run<Read_ANNOT_symbol_data>, {ANNOT_symbol_data});
    Whole(Run<Read_ANNOT_symbol_data_reference>, {ANNOT_symbol_data_reference});
    Whole(Run<Read_ANNOT_text_data>, {ANNOT_text_data});
    Whole(Run<Read_ANNOT_text_data_reference>, {ANNOT_text_data_reference});
    Whole(Run<Read_ANN_IMAGE_image>, {ANN_IMAGE_image});
    Whole(Run<Read_ANN_SYMBOL>, {ANN_SYMBOL});
    // The two codings need different readers for this kind. The choice can be made at run time
    // because Run gives both the same function type.
    Whole(packed_ ? Run<Read_ANN_SYMBOL_main_text> : Run<Read_ANN_SYMBOL_main_text_fixed>, {ANN_SYMBOL_main_text});
    Whole(Run<Read_ANN_SYMBOL_text>, {ANN_SYMBOL_arbitrary_text, ANN_SYMBOL_integer_text, ANN_SYMBOL_partially_text,
                                      ANN_SYMBOL_full_text, ANN_SYMBOL_real_text});
    Whole(Run<Read_SYMBOL_master>, {SYMBOL_master});
    Whole(Run<Read_Assy_ReferenceSetContents>, {Assy_ReferenceSetContents});
    Whole(Run<Read_LAYOUT_layout_cache>, {LAYOUT_layout_cache});
    Whole(Run<Read_Display_SectionOwner>, {Display_SectionOwner});
    // The kinds below get a step in the fixed coding alone. In the packed table they keep the
    // defaults of the plan.
    if (packed_) return;
    Whole(Run<Read_Display_ClipPlane>, {Display_ClipPlane});
    Whole(Run<Read_Display_PlaneSection>, {Display_PlaneSection, Display_ParallelSection});
    Whole(Run<Read_Display_BoxSection>, {Display_BoxSection});
    Whole(ReadNothing, {OM_root_object});
  }

  // Their own steps read what stands in the place of the display block.
  void AddRecordsWithoutDisplay() {
    // A kind listed here needs a step that consumes whatever its record holds at that place, as
    // RunCell does for the cells.
    Set(&ObjectPlan::has_display_block, false,
        {TABNOT_cell, TABNOT_ss_cell, TABNOT_shadow_cell, PLIST_cell, PMTEXT, SX_cut_segment, SCALAR,
         ATTR_reference_definition, LAYOUT_base, LAYOUT_canned, ES_base_parameter, ACOM_parameter,
         DWG_control_parameter});
    Set(&ObjectPlan::has_display_block, false,
        {SMSP_ATT_user_defined, SMSP_ATT_coord_note, SMSP_VAL_url, SMSP_VAL_string, SMSP_VAL_integer, SMSP_VAL_number,
         OCC_shadow_part, OCC_flex_promotion, OCC_promotion, VIEW_set});
    // Goes with the two readers at the end of AddViewsAndModel, which are likewise set for the
    // fixed coding alone. The two places have to change together.
    if (!packed_) Set(&ObjectPlan::has_display_block, false, {ES_material_type, ES_texture_type});
  }

  void AddAnnotations() {
    // The list is used twice below, for the anchor and for the box, so a kind added here gets
    // both. It lives no longer than this function and must not be kept in a member.
    const Kinds id_symbols{ANN_IDSYM,
                           ANN_IDSYM_circle,
                           ANN_IDSYM_divided_circle,
                           ANN_IDSYM_quadrant_circle,
                           ANN_IDSYM_triangle_down,
                           ANN_IDSYM_triangle_up,
                           ANN_IDSYM_rounded_box,
                           ANN_IDSYM_square,
                           ANN_IDSYM_divided_square,
                           ANN_IDSYM_hexagon,
                           ANN_IDSYM_divided_hexagon,
                           PMILW_TARGET};
    Body(Run<ReadUgAnnotationAnchor>, id_symbols);
    Body(Run<ReadUgAnnotationAnchor>, {DIM_PARA, DIM_PERP, DIM_HORIZ, DIM_VERT, DIM_ASSORT, DIM_RAD, DIM_CYL, DIM_HOLE,
                                       TOL_FEAT_DIM_diam, TOL_FEAT_DIM_cyl});
    Body(Run<ReadUgAnnotationAnchor>, {DIM_DIAM, DIM_CONCIR, DIM_ANG_minor, DIM_ANG_major, DIM_ORDH, DIM_ORDV});
    Body(Run<ReadUgAnnotationAnchor>,
         {ANN_ASSORT, ANN_NOTE, ANN_LABEL, ANN_GDT, ANN_CLINE_linear, ANN_XHATCH, ANN_FILL, ANN_SFILL, ANN_TARGET});
    Body(Run<ReadUgAnnotationAnchor>,
         {PMILW_DIM_parallel, PMILW_DIM_chain, PMILW_DIM_baseline, PMILW_DIM_diameter, PMILW_DIM_horizontal,
          PMILW_DIM_vertical, PMILW_DIM_perpendicular, PMILW_DIM_angular_minor, PMILW_DIM_radius, PMILW_DIM_arclength,
          PMILW_DIM_hole, PMILW_DIM_cylindrical, PMILW_DIM_concir, PMILW_DIM_ordinate_vert, PMILW_DIM_ordinate_horiz,
          PMILW_DIM_ordinate_origin, PMILW_DIM_folded_radius});
    Body(Run<ReadUgAnnotationAnchor>, {PMILW_NOTE, PMILW_DATUM, PMILW_LABEL, PMILW_FCF, PMILW_WELD, PMILW_SYMBOL});

    Details(ReadIdSymbolBox, id_symbols);
    // This kind shares the box of the ID symbols in the fixed coding, but gets no anchor step.
    if (!packed_) Details(ReadIdSymbolBox, {DRF_AID});
    Details(Run<Read_ANN_TEXT>, {ANN_TEXT_other_text, ANN_TEXT_dim_or_main_text, ANN_TEXT_tolerance_text,
                                 ANN_TEXT_dia_rad_text, ANN_TEXT_reference_text1, ANN_TEXT_reference_text2});
    Details(ReadUserSymbol, {ANN_USRSYM});
    Details(TakeArrowheadClass, {ANN_ASSORT});
    // Puts the parents into the list that the arc pieces fill, and therefore has to act after the
    // general annotation steps.
    Overrides(TakeLabelParents, {ANN_LABEL_ON_PARENT});
    // These four kinds also have the anchor as their body step. The frame settings respect
    // arrowheads already found in the label settings.
    Overrides(TakeFrameSettings, {ANN_GDT, ANN_LABEL, PMILW_DATUM, PMILW_FCF});

    Body(Run<Read_LEADER>, {LEADER});
    Body(Run<Read_PMTEXT>, {PMTEXT});
    Body(Run<Read_SCALAR>, {SCALAR});
    // The plan of this kind is spread over three functions: it has no display block, its reader is
    // set here, and AddPmi gives it a depth in the packed coding.
    Tail(Run<Read_ATTR_reference_definition>, {ATTR_reference_definition});
    Tail(Run<Read_ANN_IMAGE>, {ANN_IMAGE});
    Tail(TakeSymbolFileName, {SBF});
  }

  void AddTables() {
    Body(Run<Read_TABNOT_entity>, {TABNOT_entity});
    Body(Run<Read_TABNOT_section>, {TABNOT_section});
    // Rows and columns, of tables and parts lists alike, go through one reader.
    Body(Run<ReadUgTableRowOrColumn>,
         {TABNOT_col, TABNOT_row, PLIST_callout_col, PLIST_general_col, PLIST_qty_col, PLIST_row});
    // The wrapper reads or skips the display data by part version before the cell itself is read.
    Body(RunCell<Read_TABNOT_cell>, {TABNOT_cell, TABNOT_ss_cell, PLIST_cell});
    Body(RunCell<Read_TABNOT_shadow_cell>, {TABNOT_shadow_cell});
    // Set to true for the fixed coding and to false for the packed one.
    Set(&ObjectPlan::has_leading_pair, !packed_, {PLIST_row});
  }

  void AddPmi() {
    Whole(Run<Read_TOL_FEAT_subfeature_tol>, {TOL_FEAT_subfeature_tol});
    Whole(Run<Read_TOL_FEAT_datum>, {TOL_FEAT_datum});
    Whole(Run<Read_TOL_FEAT_multiple_reference>, {TOL_FEAT_multiple_reference});
    // The same reader serves both codings in different phases: for the whole record when packed,
    // and behind the fields when fixed. The two member pointers have one type, so the choice can
    // be passed straight to Set.
    Set(packed_ ? &ObjectPlan::whole : &ObjectPlan::behind_fields, Run<Read_TOL_FEAT_tolerance>, {TOL_FEAT_tolerance});
    BehindFields(Run<Read_TOL_FEAT_specification>, {TOL_FEAT_specification});
    BehindFields(Run<Read_TOL_FEAT_feature>, {TOL_FEAT_feature});
    BehindFields(Run<Read_TOL_FEAT_complex_feature>, {TOL_FEAT_complex_feature, TOL_FEAT_complex_subfeature});
    BehindFields(Run<Read_TOL_FEAT_drf_single>, {TOL_FEAT_drf_single});
    BehindFields(Run<Read_FACE_SET>, {FACE_SET});

    // TOL_FEAT_DIM_cyl is left out because it has a reader of its own below. It still shares the
    // depth flag, and AddAnnotations gives it an anchor that these seven do not get.
    const Kinds dimensions{TOL_FEAT_DIM_hole, TOL_FEAT_DIM_rad,       TOL_FEAT_DIM_vert, TOL_FEAT_DIM_horiz,
                           TOL_FEAT_DIM_para, TOL_FEAT_DIM_ang_minor, TOL_FEAT_DIM_perp};
    Tail(Run<Read_TOL_FEAT_DIM_hole>, dimensions);
    Tail(Run<Read_TOL_FEAT_DIM_cyl>, {TOL_FEAT_DIM_cyl});
    // The depth is expected in the packed coding alone, and the fixed table gets an explicit
    // false.
    Set(&ObjectPlan::has_depth, packed_, dimensions);
    Set(&ObjectPlan::has_depth, packed_, {TOL_FEAT_DIM_cyl, ATTR_reference_definition});

    Tail(Run<Read_TOL_FEAT_tolerance_instance>, {TOL_FEAT_tolerance_instance});
    Tail(Run<Read_TOL_FEAT_member_instance>, {TOL_FEAT_member_instance, TOL_FEAT_step_hole_instance});
    Tail(Run<Read_TOL_FEAT_instance>,
         {TOL_FEAT_ident_instance, TOL_FEAT_point_instance, TOL_FEAT_line_instance, TOL_FEAT_rect_area_instance,
          TOL_FEAT_circ_area_instance, TOL_FEAT_dir_ident_instance});
    Tail(Run<Read_FCF>, {FCF});
    Tail(Run<Read_NOTE_appended_text>, {NOTE_appended_text});
    // The PMILW kinds from here on already have the anchor as their body step from AddAnnotations.
    // These readers are added to it and do not replace it.
    Tail(Run<Read_PMILW_DATUM>, {PMILW_DATUM});
    Tail(Run<Read_PMILW_SYMBOL>, {PMILW_SYMBOL});
    Tail(Run<Read_PMILW_DIM_chain>, {PMILW_DIM_chain, PMILW_DIM_baseline});
  }

  void AddSpecificationSymbols() {
    Whole(Run<Read_SMSP_PD>, {SMSP_PD});
    Whole(Run<Read_SMSP_GEOM>, {SMSP_GEOM});
    Whole(Run<Read_SMSP_ATT_lw>, {SMSP_ATT_lw});
    BehindFields(Run<Read_SMSP_ATT_generic_note>, {SMSP_ATT_generic_note});
    BehindFields(Run<Read_SMSP_ATT_surface_finish>, {SMSP_ATT_surface_finish});

    // These eight have both the anchor and a common reader at the tail. The user defined symbol
    // below gets the anchor alone, and the combined and generic note symbols get a tail alone.
    const Kinds symbols{SMSP_INST_design_sym,       SMSP_INST_surfin_sym,        SMSP_INST_balloon_sym,
                        SMSP_INST_enterprise_sym,   SMSP_INST_material_spec_sym, SMSP_INST_part_spec_sym,
                        SMSP_INST_process_spec_sym, SMSP_INST_specific_note_sym};
    Body(Run<ReadUgAnnotationAnchor>, symbols);
    Body(Run<ReadUgAnnotationAnchor>, {SMSP_INST_user_defined});
    Tail(Run<Read_SMSP_INST_design_sym>, symbols);
    Tail(Run<Read_SMSP_INST_combined>, {SMSP_INST_combined});
    Tail(Run<Read_SMSP_INST_generic_note_sym>, {SMSP_INST_generic_note_sym});
    // The kinds from here to the end of the function are marked in AddRecordsWithoutDisplay, so no
    // display block is expected before their readers.
    Tail(Run<Read_SMSP_ATT_user_defined>, {SMSP_ATT_user_defined});
    Tail(Run<Read_SMSP_ATT_coord_note>, {SMSP_ATT_coord_note});
    Tail(Run<Read_SMSP_VAL_string>, {SMSP_VAL_string, SMSP_VAL_url});
    Tail(Run<Read_SMSP_VAL_integer>, {SMSP_VAL_integer});
    Tail(Run<Read_SMSP_VAL_number>, {SMSP_VAL_number});
  }

  void AddViewsAndModel() {
    Body(Run<Read_VIEW_base>, {VIEW_base});
    Body(Run<Read_SX_stepped_line>, {SX_stepped_line});
    Body(Run<Read_SX_cut_segment>, {SX_cut_segment});
    Tail(Run<Read_VIEW_set>, {VIEW_set});
    Tail(Run<Read_Display_Camera>, {Display_Camera});
    Tail(Run<Read_LAYOUT_canned>, {LAYOUT_base, LAYOUT_canned});
    // These three kinds have no class reader. Their pair comes from a field of the head, and
    // nothing is read from the cursor.
    Tail(TakeLayoutPair, {ES_base_parameter, ACOM_parameter, DWG_control_parameter});

    // The one kind with a step ahead of the display block, which is why it goes through Set
    // directly and has no helper like the other phases.
    Set(&ObjectPlan::before_display, Run<Read_SL_group>, {SL_group});
    Tail(Run<Read_POINT>, {POINT});
    Tail(Run<Read_LINE>, {LINE});
    Tail(Run<Read_TLINE_automatic>, {TLINE_automatic});
    Tail(Run<Read_ROUTE_control_point>, {ROUTE_control_point});
    Tail(Run<Read_ROUTE_port>, {ROUTE_port});
    Tail(TakeBodyFields, {SOLID_body});
    Tail(TakeAppearance, {SOLID_face});
    Tail(TakeSolviewView, {SOLVIEW});
    Tail(TakeFacetOwner, {Facet_JT_Body});
    Tail(Run<Read_FACET_topology>, {FACET_topology, FACET_promoted_topology});
    // The shadow part and the two promotions below are also listed as having no display block.
    Tail(Run<Read_OCC_shadow_part>, {OCC_shadow_part});
    Tail(Run<Read_OCC_promotion>, {OCC_promotion, OCC_flex_promotion});
    // What follows is for the fixed coding alone, so a step meant for both codings has to be added
    // above this return.
    if (packed_) return;
    Tail(Run<Read_ES_material_type>, {ES_material_type});
    Tail(Run<Read_ES_texture_type>, {ES_texture_type});
  }

  bool packed_;
  // The braces give each plan its defaults, which stand for every member that no Add function
  // sets.
  std::array<ObjectPlan, kObjectKindCount> plans_{};
};

}  // namespace

// Both tables are built in full on the first call, whichever coding it asks for, and later calls
// just index them. The reference stays valid until the program ends, so callers may keep it.
const ObjectPlan& FindObjectPlan(ObjectKind class_kind, bool packed) {
  // Not constexpr: g++ 12 gets the defaults of the plans wrong when it builds the tables.
  static const PlanTable kPackedPlans(true);
  static const PlanTable kFixedPlans(false);
  return (packed ? kPackedPlans : kFixedPlans)[class_kind];
}

}  // namespace ostrel
