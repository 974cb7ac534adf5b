/*
 * Maps class names to object kinds and answers which group a kind belongs to. A name is looked up
 * among the legacy class names, and the resulting kind is then tested against fixed sets. The sets
 * are built at compile time from ranges of ObjectKind, so their contents depend on the order of
 * that enumeration. Moving a kind there, or inserting one inside a range, changes the answers
 * without any change here.
 */
#include "nx/records/class_kind.h"

#include <array>
#include <cstddef>
#include <initializer_list>

namespace ostrel {
namespace {

using enum ObjectKind;

// The kinds from `first` to `last`, in the order of the legacy class names.
struct KindRange {
  // A range with one name, such as {ANN_IMAGE}, holds just that kind, because `last` falls back to
  // `first`.
  ObjectKind first;
  ObjectKind last = first;
};

class KindSet {
 public:
  // Both ends of a range belong to it. Ranges may overlap and stand in any order, but one whose
  // last kind comes before its first adds nothing. As the sets are constexpr, a kind beyond the
  // array stops the build.
  constexpr KindSet(std::initializer_list<KindRange> ranges) {
    for (const KindRange& range : ranges) {
      for (size_t kind = Index(range.first); kind <= Index(range.last); ++kind) members_[kind] = true;
    }
  }

  // The array ends at SOLID_edge, so a kind numbered after it is in no set, and the size check
  // keeps it from being read out of bounds.
  bool Contains(ObjectKind kind) const { return Index(kind) < members_.size() && members_[Index(kind)]; }

 private:
  static constexpr size_t Index(ObjectKind kind) { return static_cast<size_t>(kind); }

  std::array<bool, kObjectKindCount> members_{};
};

// The kinds that ClassifyUgClass lets through unchanged.
constexpr KindSet kRecordKinds{
    {ANN_TEXT_other_text, ANNOT_leader_ref},
    {DIM_CYL, DIM_CHAM},
    {ANN_ASSORT},
    {ANN_SFILL},
    {SOLID_face, OCC_part_occurrence},
    {EXP_expression, ASSOC_view_mapped_point},
    {ANN_TARGET, SX_half_line},
    {EDGE_REFERENCE, ES_base_reference_set},
    {FEATURE_RECORD},
    {ANN_WELD, BCCVTR},
    {DIMFUN},
    {PMILW_DIM_parallel, OM_OptBoolValue},
    {GROUP, LAYOUT_base},
    {LAYOUT_canned},
    {DISPLAY_view_expstat, FEAT_rule},
    {PMILW_DIM_chamfer},
    {TABNOT_ss_cell, Facet_JT_Body},
    {ROUTE_control_point, ROUTE_port},
    {Display_Camera},
    {PMILW_DIM_diameter, PMILW_DIM_baseline},
    {PBAFIL, VIEW_lw_shading_data},
    {ANN_IMAGE},
    {LAYER_category, SOLID_edge},
};

// This list is kept apart from the one above, and a kind may stand in both, as ANN_IMAGE does. A
// new kind has to be considered for each.
constexpr KindSet kDrawingKinds{
    {ANN_NOTE, DIM_CONCIR},
    {ANN_LINE},
    {ANN_ARC, DWG},
    {DIM_OORIG},
    {ANN_IDSYM_circle, ANN_SYMBOL_main_text},
    {LEADER, DIM_CYL},
    {DIM_base, ANN_XHATCH},
    {ANN_FILL},
    {TABNOT_entity, TABNOT_cell},
    {SX_stepped_line, SOLID_body},
    {SX_simple_line, ANN_CLINE_sym},
    {DIM_CHAM},
    {ANN_ASSORT},
    {ANN_SFILL},
    {TABNOT_section},
    {TOL_FEAT_drf_single},
    {ANN_TARGET},
    {SX_half_line},
    {FEATURE_RECORD},
    {ANN_WELD},
    {ANN_CLINE_fbolt},
    {ANN_CLINE_fullc, DIM_ASSORT},
    {PMILW_DIM_parallel, PMILW_LABEL},
    {PMILW_WELD, LAYOUT_view_cache},
    {LAYOUT_base, ACOM_parameter},
    {ANN_IDSYM},
    {PMILW_DIM_chamfer},
    {TABNOT_ss_cell, Facet_JT_Body},
    {ROUTE_control_point, ROUTE_port},
    {PMILW_DIM_diameter, PMILW_DIM_baseline},
    {ANN_CLINE_pbolt},
    {TLINE_automatic},
    {ANN_IMAGE},
    {DAXIS, PARABOLA},
    {ARC, SOLVIEW},
};

constexpr KindSet kIdSymbolKinds{{ANN_IDSYM_circle, ANN_IDSYM_divided_hexagon}, {PMILW_TARGET}, {ANN_IDSYM}};

}  // namespace

ObjectKind GetUgClassKind(std::string_view class_name) { return FindLegacyClassKind(class_name).value_or(UNKNOWN); }

ObjectKind ClassifyUgClass(ObjectKind class_kind) {
  // This comes before the set is asked, so the major kind is turned into the minor one whether or
  // not the set holds either.
  if (class_kind == DIM_ANG_major) return DIM_ANG_minor;
  return kRecordKinds.Contains(class_kind) ? class_kind : UNKNOWN;
}

// A name that is not found arrives as UNKNOWN and leaves as UNKNOWN, so callers need no check of
// their own in between.
ObjectKind ClassifyUgClass(std::string_view class_name) { return ClassifyUgClass(GetUgClassKind(class_name)); }

bool IsDrawingEntityKind(ObjectKind kind) { return kDrawingKinds.Contains(kind); }

bool IsUgIdSymbolClass(ObjectKind kind) { return kIdSymbolKinds.Contains(kind); }

}  // namespace ostrel
