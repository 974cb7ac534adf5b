/*
 * Builds scaled and trimmed circles, and inverts or combines placements. The matrix code takes
 * axis1 to axis3 as the rows. PlacementToMatrices computes a true inverse, so it also undoes
 * stretched or skewed axes, where the transpose made by ExchangeEntityParameters would undo only
 * perpendicular axes of unit length.
 */
#include "nx/records/geometry/entity_builders.h"

#include <utility>

#include "ci/numerics/dense_matrix.h"
#include "records/annotations.h"
#include "records/geometry/curves/evaluation.h"
#include "records/transform/transform.h"
#include "records/vector_algebra.h"

namespace ostrel {

Ref<st_circle> MakeCircleEntity(const Zel_Point3D& centre, const Zel_Vector3D& ref_direction, const Zel_Vector3D& axis,
                                double radius, double scale) {
  Ref<st_circle> circle = st_new_circle();
  circle->position = {.location = centre * scale, .ref_direction = ref_direction, .axis = axis};
  circle->radius = radius * scale;
  circle->extra_value = scale;
  return circle;
}

Ref<st_trimmed_curve> MakeTrimmedCircle(Ref<st_record> circle, st_trim start, st_trim end) {
  if (TypeOf(circle) != ZEL_TYPE_CIRCLE) return st_new_trimmed_curve(st_new_curve_select());
  const Ref<st_curve_select> basis = st_new_curve_select(std::move(circle));
  // A full turn closes at the point of parameter 0, which 2 pi would only just miss.
  for (st_trim* trim : {&start, &end}) {
    // This runs before the parameters get their defaults: an end with neither value is evaluated
    // at 0, and takes 2 pi as its parameter only afterwards. A point that was given stays as it
    // is.
    if (!trim->point) trim->point = st_evaluate_curve(*basis, trim->parameter.value_or(0.0));
  }
  start.parameter = start.parameter.value_or(0.0);
  end.parameter = end.parameter.value_or(kTwoPi);
  return st_new_trimmed_curve(basis, start, end);
}

void ExchangeEntityParameters(st_transformation& transformation) {
  std::swap(transformation.axis1.y, transformation.axis2.x);
  std::swap(transformation.axis1.z, transformation.axis3.x);
  std::swap(transformation.axis2.z, transformation.axis3.y);
}

st_transformation PlacementToMatrices(const st_transformation& placement) {
  const Zel_Vector3D& x = placement.axis1;
  const Zel_Vector3D& y = placement.axis2;
  const Zel_Vector3D& z = placement.axis3;
  const std::optional<MatrixInverse> result = InvertMatrix({{x.x, x.y, x.z}, {y.x, y.y, y.z}, {z.x, z.y, z.z}});
  // Perpendicular axes of length 2 come back with length 0.5, but axes that lie in one plane have
  // no inverse.
  if (!result) return {};
  const auto row = [&inverse = result->inverse](size_t i) {
    return Zel_Vector3D(inverse(i, 0), inverse(i, 1), inverse(i, 2));
  };
  return {.axis1 = row(0), .axis2 = row(1), .axis3 = row(2)};
}

void MergeEntityPlacement(const st_transformation& placement, st_drawing_replica& replica) {
  // The replica's own transformation is taken out first, so that the scaling below does not meet
  // it, and is composed back in afterwards.
  const st_transformation own =
      std::exchange(replica.transformation, st_transformation()).value_or(st_transformation());
  st_transform_entity(st_transformation{.scale = placement.scale}, replica);

  // The scale is left out because it has already been applied, and the shift is added after
  // composing so that the composition does not act on it.
  st_transformation merged{.axis1 = placement.axis1, .axis2 = placement.axis2, .axis3 = placement.axis3};
  st_compose_transformation(own, merged);
  merged.local_origin += placement.local_origin;
  replica.transformation = merged;
}

}  // namespace ostrel
