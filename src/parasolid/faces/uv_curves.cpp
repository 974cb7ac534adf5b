/*
 * Gets the boundary of a face as curves in surface parameters by asking the kernel again and again
 * with changed tolerances and forms. `ComputeFaceUvCurves` chooses the sequence for a small, a
 * blend or an ordinary surface and then groups the curves by loop. Each sequence runs through one
 * `Attempts`, which owns only the latest answer; the geometry of the one returned passes to the
 * caller, who has to delete it. The remaining functions make SP-curves for a stretch of a curve
 * and turn them into pcurve records.
 */
#include "parasolid/faces/uv_curves.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "kernel/pk/geometry.h"
#include "kernel/pk/topology.h"
#include "parasolid/converted_entities.h"
#include "parasolid/faces/face_queries.h"
#include "parasolid/spline_conversion.h"
#include "parasolid/surfaces/bspline_surface.h"
#include "parasolid/ug_session.h"
#include "records/geometry/faces/boundaries.h"
#include "runtime/reports.h"

namespace ostrel {
namespace {

using Options = PK_FACE_output_surf_trimmed_o_t;
using Output = PkResult<PkTrimmedSurface>;

constexpr int kMaxRetries = 25;
constexpr double kSmallRadius = 0.002;

bool IsInUgSheetSection() {
  const UgSession* session = CurrentUgSession();
  return session != nullptr && session->InputFormat == SourceFormat::UgPart &&
         session->sectionType == UgSectionType::Sheet;
}

Options WithTolerances(Options options, double surface, double curve) {
  options.surface_tolerance = surface;
  options.curve_tolerance = curve;
  return options;
}

void Discard(const PkTrimmedSurface& output) {
  // The curves lie on the surface, so they are deleted before it.
  for (const PkTrimCurve& curve : output.curves) PK_GEOM_delete_single(curve.spcurve);
  if (output.surface != PK_ENTITY_null) PK_GEOM_delete_single(output.surface);
}

// The calls for one face. It holds the answer of the last.
class Attempts {
 public:
  explicit Attempts(PK_ENTITY_t face) : face_(face) {}

  bool Try(const Options& options) {
    // The earlier answer is deleted even if it was good, so a copy of it taken before this call
    // holds dead tags.
    Discard(output_.value);
    output_ = PK_FACE_output_surf_trimmed(face_, options);
    return succeeded();
  }
  // Loosens the tolerance that the last answer complains of.
  void Loosen(Options& options) const {
    // Only the tolerance that was refused grows. After three PK_ERROR_cant_make_bspline answers in
    // a row the surface tolerance is 3e-4 above its start, and the curve tolerance is unchanged.
    if (error() == PK_ERROR_cant_make_bspline) options.surface_tolerance += 1e-4;
    if (error() == PK_ERROR_cant_make_trimmed_sf) options.curve_tolerance += 1e-4;
  }

  bool succeeded() const { return static_cast<bool>(output_); }
  PK_ERROR_code_t error() const { return output_.error; }
  const Output& output() const { return output_; }

 private:
  PK_ENTITY_t face_;
  Output output_;
};

Output OutputBlend(PK_ENTITY_t face) {
  Attempts attempts(face);
  const Options first = WithTolerances({}, 1e-5, 5e-5);
  // For a face with such an edge, a first success is only a test before the finer call. The result
  // is returned here only if both succeed.
  if (FaceHasEdgeCurveClass(face, PK_CLASS_icurve) && attempts.Try(first) &&
      attempts.Try(WithTolerances(first, 1e-6, 2e-6))) {
    return attempts.output();
  }
  Options loose;
  // Asked again on purpose: if the finer call above failed, it has already discarded the first
  // answer.
  attempts.Try(first);
  // The call above counts as the first try, so at most 24 loosened ones follow. They start from
  // the default tolerances, not from those of `first`.
  for (int tries = 1; tries < kMaxRetries && !attempts.succeeded(); ++tries) {
    attempts.Loosen(loose);
    attempts.Try(loose);
  }
  return attempts.output();
}

// Expects a failed answer in `attempts`, since its error steers the first step. The options are a
// copy, so the caller's stay as they were.
void RetrySimplified(Attempts& attempts, Options options) {
  options.simplified = true;
  int trim_refusals = 0;
  for (int retry = 1; retry <= kMaxRetries && !attempts.succeeded(); ++retry) {
    // Retries 5 and 10 take a larger step. After all 25 the surface tolerance has grown by 23 *
    // 1e-5 + 2 * 5e-5 = 3.3e-4.
    options.surface_tolerance += retry == 5 || retry == 10 ? 5e-5 : 1e-5;
    if (attempts.error() == PK_ERROR_cant_make_trimmed_sf) {
      ++trim_refusals;
      // Starting from the larger of the two keeps the curve tolerance above the surface tolerance.
      // The step is larger at the fifth refusal and from the sixteenth on.
      options.curve_tolerance = std::max(options.surface_tolerance, options.curve_tolerance) +
                                (trim_refusals == 5 || trim_refusals > 15 ? 5e-5 : 1e-5);
    }
    attempts.Try(options);
  }
}

bool HasSeveralLoops(const PkTrimmedSurface& output) {
  // Comparing the two ends is enough as long as the curves of one loop stand together.
  return !output.curves.empty() && output.curves.front().loop != output.curves.back().loop;
}

Output OutputOrdinary(PK_ENTITY_t face, PK_ENTITY_t surface, PK_CLASS_t surface_class) {
  Options loose;
  if (surface_class == PK_CLASS_bsurf && IsNarrow(PK_FACE_find_uvbox(face).value, 1e-7)) {
    // Set before `finest` and `fine` are derived, so both inherit it.
    loose.surface_form = PK_FACE_trim_surf_alternative_c;
  }
  const Options finest = WithTolerances(loose, 1e-8, 1e-8);
  Options fine = WithTolerances(loose, 1e-7, 2e-7);
  if (IsOffsetOfBsurf(surface)) fine.surface_form = PK_FACE_trim_surf_alternative_c;

  Attempts attempts(face);
  if (!attempts.Try(fine) && !attempts.Try(WithTolerances(fine, 1e-6, 2e-6))) attempts.Try(loose);
  if (surface_class == PK_CLASS_bsurf) {
    if (IsInUgSheetSection() && CountFaceBoundaryLoops(face) == 1) {
      loose.curve_form = PK_FACE_trim_curve_alternative_c;
      // Replaces the answer so far, even a good one. The curve form stays in `loose` for the later
      // attempts.
      attempts.Try(loose);
    }
    // A face with one loop cannot have curves from several, so the answer is dropped and reported
    // as a trimming failure.
    if (CountFaceLoops(face) == 1 && HasSeveralLoops(attempts.output().value)) {
      WriteReadReportLine("WARNING : wrong compute uv curve");
      Discard(attempts.output().value);
      return {PK_ERROR_cant_make_trimmed_sf};
    }
  }

  // After a failure the finest options come first, except for offsets. Then 1e-7 has to pass
  // before 1e-6 is asked, and it is the 1e-6 answer that is kept. If either is refused, the loose
  // options are the last resort.
  const bool done =
      attempts.succeeded() || (surface_class != PK_CLASS_offset && attempts.Try(finest)) ||
      (attempts.Try(WithTolerances(finest, 1e-7, 1e-7)) && attempts.Try(WithTolerances(finest, 1e-6, 1e-6))) ||
      attempts.Try(loose);
  if (!done && (attempts.error() == PK_ERROR_cant_make_bspline || attempts.error() == PK_ERROR_cant_make_trimmed_sf)) {
    RetrySimplified(attempts, loose);
  }
  return attempts.output();
}

}  // namespace

PkResult<PkTrimmedSurface> ComputeUvCurvesSmallSurface(PK_ENTITY_t face, bool second_try) {
  const bool is_blend = SurfaceClassOfFace(face) == PK_CLASS_blendsf;
  Options options = WithTolerances({}, 1e-8, 1e-8);
  if (is_blend && HasCoincidentCorners(PK_FACE_ask_surf(face).value, PK_FACE_find_uvbox(face).value, 1e-7)) {
    options = WithTolerances(options, 1e-7, 1e-4);
  }
  // Overrides the blend's tolerances as well, and the call below then returns after this single
  // attempt.
  if (second_try) options = WithTolerances(options, 1e-4, 1e-4);

  Attempts attempts(face);
  // True means stop, not success: PK_ERROR_system_error ends the sequence too, and
  // `ComputeFaceUvCurves` answers it with the second try.
  const auto ends = [&](const Options& tried) {
    return attempts.Try(tried) || attempts.error() == PK_ERROR_system_error;
  };
  // Takes the options by value, so the simplified flag and the form do not leak into the next
  // steps.
  const auto ends_simplified = [&](Options tried, PK_FACE_trim_surf_t form) {
    tried.simplified = true;
    tried.surface_form = form;
    return ends(tried);
  };
  const auto ends_either_way = [&] { return ends(options) || ends_simplified(options, PK_FACE_trim_surf_bsurf_c); };
  const auto ends_as_blend = [&] { return is_blend && ends_simplified(options, PK_FACE_trim_surf_alternative_c); };

  if (ends(options) || second_try) return attempts.output();
  // The options keep the last values, so every later step starts from 2e-7.
  for (const double tolerance : {5e-8, 1e-7, 1.5e-7, 2e-7}) {
    options = WithTolerances(options, tolerance, tolerance);
    if (ends_either_way()) return attempts.output();
  }
  if (ends_as_blend()) return attempts.output();
  if (IsInUgSheetSection()) {
    options.curve_form = PK_FACE_trim_curve_alternative_c;
    if (ends_either_way() || ends_as_blend()) return attempts.output();
  }
  for (int round = 0; round < kMaxRetries; ++round) {
    // Reads the error of the last call made, which is the simplified one when both ways were
    // refused.
    attempts.Loosen(options);
    if (ends_either_way()) break;
  }
  return attempts.output();
}

PkResult<FaceUvCurves> ComputeFaceUvCurves(PK_ENTITY_t face) {
  const PkResult<PkOrientedSurface> oriented = PK_FACE_ask_oriented_surf(face);
  if (!oriented) return {oriented.error};
  const PK_CLASS_t surface_class = PK_ENTITY_ask_class(oriented->surface).value;
  if (oriented->surface == PK_ENTITY_null || surface_class == PK_CLASS_plane) return {PK_ERROR_cant_make_trimmed_sf};

  const bool is_blend = surface_class == PK_CLASS_blendsf;
  Output output;
  if (IsSurfaceSmall(face, oriented->surface, kSmallRadius)) {
    output = ComputeUvCurvesSmallSurface(face, false);
    if (output.error == PK_ERROR_system_error) output = ComputeUvCurvesSmallSurface(face, true);
  } else {
    output = is_blend ? OutputBlend(face) : OutputOrdinary(face, oriented->surface, surface_class);
  }
  if (!output) return {output.error};

  FaceUvCurves result{output->surface, output->sense};
  // On a blend the kernel may add loops that the face does not have.
  const auto real_loops = static_cast<std::size_t>(std::max(CountFaceLoops(face), 1));
  for (const PkTrimCurve& curve : output->curves) {
    // A new loop is seen only by a change from the previous curve.
    const bool opens_loop = result.loops.empty() || result.loops.back().back().loop != curve.loop;
    // Example: a blend face with one loop and curves of loops 0, 0, 1 keeps the first two and
    // stops at the third.
    if (curve.set != 0 || (opens_loop && is_blend && result.loops.size() == real_loops)) break;
    if (opens_loop) result.loops.emplace_back();
    result.loops.back().push_back(curve);
  }
  return {PK_ERROR_no_errors, std::move(result)};
}

void DeleteUvCurves(const FaceUvCurves& curves) {
  for (const std::vector<PkTrimCurve>& loop : curves.loops) {
    for (const PkTrimCurve& curve : loop) PK_GEOM_delete_single(curve.spcurve);
  }
}

PkResult<PkTags> MakePkSpcurves(PK_ENTITY_t curve, PK_INTERVAL_t interval, PK_ENTITY_t surface,
                                std::span<const double> first_tolerances) {
  constexpr std::array kLooser = {5e-6, 1e-5, 5e-5, 1e-4, 5e-4, 1e-3, 5e-3, 1e-2, 5e-2, 0.1, 0.5, 1.0};
  PkResult<PkTags> made;
  // With 1e-6 given first, a curve accepted at 5e-5 takes four calls: 1e-6, 5e-6, 1e-5 and 5e-5.
  // If all are refused, the answer of the last is returned.
  for (const std::span<const double> tolerances : {first_tolerances, std::span<const double>(kLooser)}) {
    for (const double tolerance : tolerances) {
      made = PK_CURVE_make_spcurves(curve, interval, surface, tolerance);
      if (made) return made;
    }
  }
  return made;
}

Ref<st_pcurve> MakePcurve(Ref<st_curve_select> curve, Ref<st_surface_select> surface) {
  // The pcurve is taken out of a new segment that already has its inner records; the segment
  // itself is not kept.
  Ref<st_pcurve> pcurve = RefAs<st_pcurve>(st_make_pcurve_segment(nullptr)->parent_curve->entity);
  pcurve->reference_to_curve.items = {std::move(curve)};
  pcurve->basis_surface = std::move(surface);
  return pcurve;
}

int MakePcurveFromSpcurve(PK_ENTITY_t spcurve, PK_INTERVAL_t interval, st_composite_curve_segment& segment) {
  const PkResult<PK_SPCURVE_sf_t> form = PK_SPCURVE_ask(spcurve);
  if (!form) return form.error;
  Ref<st_curve_select> curve = st_new_curve_select();
  ConvertPkCurveToBspline(form->curve, *curve, interval, PkCurveSpace::Parameter);
  segment.parent_curve = st_new_curve_select(MakePcurve(std::move(curve)));
  RegisterKernelEntity(form->curve);
  return PK_ERROR_no_errors;
}

}  // namespace ostrel
