// The kinds, as runs of the list of legacy classes.
#include "nx/reader/model/model_kinds.h"

#include <algorithm>
#include <initializer_list>

#include "nx/partfile/part_context.h"

namespace ostrel {
namespace {

using enum ObjectKind;

// Each question about a kind is tested against runs of enumerators, both ends included, so the
// answers depend on the order in which ObjectKind declares them: a kind inserted inside a run
// joins it. The predicates build on one another, from placed to listed annotations and on to the
// wider groups, so a change to a narrow one reaches those above it. Of the predicates, only
// IsUgModelViewKind also looks at the current part.
struct KindRun {
  // This is not explicit, so that a bare kind in a list turns into a run of one.
  constexpr KindRun(ObjectKind only) : first(only), last(only) {}
  constexpr KindRun(ObjectKind from, ObjectKind to) : first(from), last(to) {}
  ObjectKind first;
  ObjectKind last;
};

bool IsAmong(ObjectKind kind, std::initializer_list<KindRun> runs) {
  return std::ranges::any_of(runs, [kind](const KindRun& run) { return kind >= run.first && kind <= run.last; });
}

}  // namespace

bool IsUgPlacedAnnotationKind(ObjectKind kind) {
  // clang-format off
  return IsAmong(kind, {{ANN_NOTE, DIM_CONCIR}, {ANN_IDSYM_circle, ANN_USRSYM}, DIM_ANG_major, DIM_CYL, DIM_base,
                        DIM_CHAM, ANN_ASSORT, TABNOT_section, DIM_ASSORT, {PMILW_DIM_parallel, PMILW_LABEL}, PMILW_WELD,
                        SMSP_INST_combined, ANN_IDSYM, PMILW_DIM_chamfer, PMILW_SYMBOL,
                        {PMILW_DIM_ordinate_vert, PMILW_DIM_folded_radius}, PMILW_DIM_diameter});
  // clang-format on
}

bool IsUgListedAnnotationKind(ObjectKind kind) {
  return IsUgPlacedAnnotationKind(kind) || IsAmong(kind, {TOL_FEAT_drf_single, PMILW_DIM_chain, PMILW_DIM_baseline});
}

bool IsUgToleranceFeatureKind(ObjectKind kind) {
  return IsAmong(kind, {TOL_FEAT_feature, TOL_FEAT_complex_subfeature, TOL_FEAT_complex_feature});
}

bool IsUgWireframeKind(ObjectKind kind) {
  return IsAmong(kind, {TLINE_automatic, DAXIS, CSYSTEM, {POINT, ANN_CLINE_linear}, ROUTE_control_point, ROUTE_port});
}

bool IsUgAnnotationKind(ObjectKind kind) {
  return IsUgListedAnnotationKind(kind) || IsUgToleranceFeatureKind(kind) ||
         IsAmong(kind, {GROUP, FACET_model, FACET_topology, FACET_promoted_topology});
}

bool IsUgModelViewKind(ObjectKind kind) {
  // Tolerance kinds are settled here by the part's level alone, and none of them gets to the tests
  // below.
  if (IsUgToleranceFeatureKind(kind) ||
      IsAmong(kind, {TOL_FEAT_tolerance_instance, TOL_FEAT_DIM_hole, TOL_FEAT_ident_instance, TOL_FEAT_line_instance,
                     TOL_FEAT_point_instance, TOL_FEAT_rect_area_instance, TOL_FEAT_circ_area_instance,
                     TOL_FEAT_member_instance})) {
    return GetUgRecentLevel() != 0;
  }
  // This has to come before the last test, which would accept all three: the first is a listed
  // annotation, the other two are wireframe.
  if (IsAmong(kind, {TOL_FEAT_drf_single, DAXIS, CSYSTEM})) return false;
  return IsUgListedAnnotationKind(kind) || IsUgWireframeKind(kind) ||
         IsAmong(kind, {SOLID_body, FACET_topology, Facet_JT_Body, FACET_promoted_topology});
}

std::int32_t GetUgRecentLevel() {
  const UgPartContext* part = CurrentUgPartContext();
  return part != nullptr && part->version_level >= kUgLevelNx1 ? std::min(part->version_level, kUgLevelNx2) : 0;
}

}  // namespace ostrel
