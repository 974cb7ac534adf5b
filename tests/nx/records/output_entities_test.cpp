// The output list of a view.

#include "nx/records/output_entities.h"

#include <gtest/gtest.h>

#include "records/curves.h"
#include "support/runtime_scopes.h"

namespace ostrel::test {
namespace {

// A cubic of three spans on layer 9, whose second knot has the given multiplicity.
Ref<st_tagged_select> MakeSpline(int32_t multiplicity) {
  const Ref<st_b_spline_curve> spline = MakeRecord<st_b_spline_curve>();
  spline->degree = 3;
  spline->knots = {0, 1, 2, 3};
  spline->knot_multiplicities = {4, multiplicity, 1, 4};
  // A spline has as many poles as knots, counted with multiplicity, less the degree and one: 9 +
  // multiplicity - 4.
  for (int pole = 0; pole < 5 + multiplicity; ++pole) spline->control_points_list.emplace_back(pole, pole % 2, 0);
  spline->weights_data.assign(spline->control_points_list.size(), 1.0);
  spline->header.layer = 9;
  return st_new_tagged_select(st_new_curve_select(spline));
}

TEST(OutputEntities, LineWithoutLengthGetsALittle) {
  // An end 0.000005 away counts as no length and the start moves back by 0.000001; at 0.00002 the
  // line stays as it is.
  for (const auto& [end, start] : {std::pair(1.000005, 0.999999), std::pair(1.00002, 1.0)}) {
    const Ref<st_line> line = MakeRecord<st_line>();
    line->pnt = {1, 2, 0};
    line->end_pnt = {end, 2, 0};
    OutputEntityList list;
    AppendOutputEntity(list, st_new_tagged_select(line));
    EXPECT_EQ(list.size(), 1u);
    EXPECT_DOUBLE_EQ(line->pnt.x, start);
  }
}

TEST(OutputEntities, SplineWithACornerIsSplitOnRequest) {
  const ScopedConfig config;
  OutputEntityList list;
  // One entry comes from a corner without the option, the other from the option without a corner.
  AppendOutputEntity(list, MakeSpline(3));
  config->transformation.bsplinec_to_bezier = 1;
  AppendOutputEntity(list, MakeSpline(1));
  ASSERT_EQ(list.size(), 2u);

  list.clear();
  const Ref<st_tagged_select> entity = MakeSpline(3);
  AppendOutputEntity(list, entity);
  // The corner causes a cut at every inner knot, including the smooth one at 2. The entity passed
  // in is itself cut down to the first span, and the new pieces follow it.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], entity);
  EXPECT_EQ(entity->Get<st_curve_select>()->Get<st_b_spline_curve>()->knots.size(), 2u);
  EXPECT_EQ(list[2]->Get<st_b_spline_curve>()->control_points_list.back(), Zel_Point3D(7, 1, 0));
  for (const auto& piece : list) EXPECT_EQ(piece->header.layer, 9);
}

}  // namespace
}  // namespace ostrel::test
