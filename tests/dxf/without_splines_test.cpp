// The settings of examples/without-splines.ini, for readers that draw no splines and no ellipses.
#include "dxf/writer_fixture.h"
#include "records/points.h"
#include "runtime/config_file.h"
#include "support/locations.h"

namespace ostrel::test {
namespace {

using testing::Contains;
using testing::Not;
using WithoutSplinesTest = WriterTest;

TEST_F(WithoutSplinesTest, EveryKindOfCurveBecomesPolylines) {
  // The fixture's constructor has already created the writer and begun the file, so these settings
  // count only because they are read later, while the entities are written.
  LoadConfigurationFile(SourceFolder() / "examples" / "without-splines.ini");
  const Ref<st_parametric_curve> parabola = st_new_parametric_curve();
  parabola->pieces = {{.coefficients = {{0, 0, 0}, {2, 0, 0}, {0, 3, 0}}, .t_end = 1}};
  parabola->t_end = 1;
  const Entities curves = {Spline(),
                           Spline(ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS),
                           Spline(ZEL_TYPE_UNIFORM_CURVE),
                           Trimmed(Spline(), 0, 1),
                           Ellipse(10, 5),
                           Trimmed(Ellipse(10, 5), 0, kPi),
                           Composite({Spline(), Ellipse(4, 2)}),
                           Replica(Spline()),
                           st_new_curve_select(parabola)};

  const DxfFile file = Write(curves);
  std::vector<std::string> types = TypesOf(file.Entities());
  // A curve may land in a block, with just an INSERT for it among the entities, so the types
  // inside the blocks are gathered too.
  for (const std::string& block : file.BlockNames()) {
    for (const std::string& type : TypesOf(file.Block(block))) types.push_back(type);
  }
  EXPECT_THAT(types, Not(Contains("SPLINE")));
  EXPECT_THAT(types, Not(Contains("ELLIPSE")));
  // Nine curves give ten polylines: one for each of the eight single ones and two for the pieces
  // of the composite. The exact count also catches a dropped curve, which the two checks above
  // would let pass.
  EXPECT_THAT(types, Contains("POLYLINE").Times(10));
}

}  // namespace
}  // namespace ostrel::test
