// Groups, and the attributes with which every entity starts.
#include <limits>
#include <tuple>

#include "dxf/aci_colours.h"
#include "dxf/dxf_stream.h"
#include "dxf/writer_fixture.h"
#include "util/keys.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;
using GroupsTest = WriterTest;

// Only trailing blanks go: the leading ones of "     0" stay, and a value of nothing but blanks
// keeps one. A carriage return and a line feed inside a value each become a blank, since a value
// that broke its line would put every group code after it out of step; "a\r\nb\n" thus becomes "a
// b", its last blank trimmed.
TEST_F(GroupsTest, AValueStaysOnItsLineWithoutTrailingBlanks) {
  DxfStream out;
  WriteGroup(out, 0, "ISM ");
  WriteGroup(out, 70, "     0");
  WriteGroup(out, 100, "   ");
  WriteGroup(out, 1001, "");
  WriteGroup(out, 1, "a\r\nb\n");
  EXPECT_EQ(out.text, "  0\nISM\n 70\n     0\n100\n \n1001\n\n  1\na  b\n");
}

TEST_F(GroupsTest, RealsAreShortFiniteAndOfTheConfiguredPrecision) {
  DxfStream out;
  // Minus zero loses its sign, a large number takes an exponent, and NaN is written as 0.0.
  for (const double value : {0.5, -0.0, 1e25, std::numeric_limits<double>::quiet_NaN()}) WriteRealGroup(out, 40, value);
  config_->tolerance.nb_decimale = 3;
  WriteRealGroup(out, 40, 3.14159);
  EXPECT_EQ(out.text, " 40\n0.5\n 40\n0.0\n 40\n1.000000e+025\n 40\n0.0\n 40\n3.142\n");
}

TEST_F(GroupsTest, AColourTakesTheNearestIndex) {
  const std::pair<Zel_Key, int> cases[] = {
      {{0, 0, 0, 0}, 7},        {{255, 255, 255, 0}, 255}, {{255, 0, 0, 0}, 1},       {{200, 200, 200, 0}, 9},
      {{255, 128, 128, 0}, 11}, {{165, 0, 0, 0}, 12},      {{255, 64, 0, 0}, 20},     {{255, 128, 0, 0}, 30},
      {{83, 165, 0, 0}, 72},    {{0, 191, 255, 0}, 140},   {{224, 128, 255, 0}, 201}, {{38, 19, 24, 0}, 249},
  };
  for (const auto& [key, index] : cases) EXPECT_EQ(NearestAciColour(LookupKeyNumber(key)), index);
  // Number 900 resolves to white, so it gets the index that white has in the cases above.
  EXPECT_EQ(NearestAciColour(900), 255);
  EXPECT_EQ(LookupKeyWords(900), Zel_Key(255, 255, 255, 255));
}

TEST_F(GroupsTest, AConfiguredColourMapReplacesTheSearch) {
  config_->dxf.couleur = 1;
  // Red stands in the map twice, and its first entry wins. A colour that the map lacks gets 3, not
  // its nearest index.
  config_->dxf.colour_map = {{255, 0, 0, 96}, {255, 0, 0, 97}};
  EXPECT_EQ(NearestAciColour(kRed), 96);
  EXPECT_EQ(NearestAciColour(kBlue), 3);
  EXPECT_EQ(NearestAciColour(900), 3);
}

TEST_F(GroupsTest, AThicknessBecomesAStandardLineweight) {
  // Weights are hundredths of a millimetre, so 350 is 0.35 mm. The step from 35 to 40 comes at
  // 370, not halfway at 375. A thickness of 0 writes no group, and 5000 stops at 211, the largest
  // standard weight.
  const std::tuple<const char*, int, std::vector<std::string>> cases[] = {
      {"MM", 0, {}},       {"MM", 350, {"35"}},   {"MM", 369, {"35"}},
      {"MM", 370, {"40"}}, {"MM", 5000, {"211"}}, {"IN", 140, {"35"}},
  };
  for (const auto& [unit, thickness, weight] : cases) {
    BeginDxfFile({.unit_name = unit});
    EXPECT_EQ(WriteOne(Look(Line(), 1, 0, 1, thickness)).Texts(370), weight) << thickness;
  }
  config_->dxf.version = 14;
  EXPECT_FALSE(WriteOne(Look(Line(), 1, 0, 1, 350)).Has(370));
}

TEST_F(GroupsTest, LayersAndLinetypesAreListedOnceWithTheLookOfTheirFirstEntity) {
  const DxfFile file =
      Write({Look(Line(), 12, kRed, 4), Look(Line(), 12, kBlue, 2), Look(Line(), 0, kRed, 77), Look(Line(), 3, 0, 4)});
  // Layer 12 keeps the red and the AXES of its first entity, so the second has to state its own
  // colour and linetype.
  EXPECT_EQ(file.Entities()[1].From(8), "8=12 6=DASHED 62=5 100=AcDbLine 10=0.0 20=0.0 30=0.0 11=1.0 21=1.0 31=0.0");
  EXPECT_EQ(file.Entities()[2].Text(6), "CONTINUOUS");
  EXPECT_THAT(TextsOf(file.Table("LAYER"), 2), ElementsAre("0", "12", "3"));
  EXPECT_THAT(file.Table("LAYER")[1].From(2), testing::StartsWith("2=12 62=1 70=0 6=AXES 390="));
  EXPECT_THAT(TextsOf(file.Table("LTYPE"), 2), ElementsAre("BYBLOCK", "BYLAYER", "CONTINUOUS", "AXES", "DASHED"));
  // The pattern length in 40 is the dash plus the gap: 0.5 + 0.25 = 0.75.
  EXPECT_EQ(file.Table("LTYPE")[4].From(72), "72=65 73=2 40=0.75 49=0.5 74=0 49=-0.25 74=0");
}

TEST_F(GroupsTest, TheForcedLayerCountsOnlyWithItsOption) {
  SetForcedDxfLayer(5);
  EXPECT_EQ(WriteOne(Look(Line(), 2)).Text(8), "2");
  config_->catia_2d.draw_to_layer = 1;
  EXPECT_EQ(WriteOne(Look(Line(), 2)).Text(8), "5");
  // The option is still on here, so it is the -1 alone that gives the entity its own layer back.
  SetForcedDxfLayer(-1);
  EXPECT_EQ(WriteOne(Look(Line(), 2)).Text(8), "2");
}

}  // namespace
}  // namespace ostrel::test
