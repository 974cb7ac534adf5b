// The text of a DIMENSION, as a reader builds it anew from the groups and the style overrides.
#include <string>
#include <vector>

#include "dxf/writer_fixture.h"

namespace ostrel::test {
namespace {

using DimensionTextTest = WriterTest;

// A character becomes a sign only through its font: "n" in this one comes out as %%c, "#" in the
// next as %%p.
constexpr int kDiameterFont = 1001;
constexpr int kPlusMinusFont = 1002;

// A run of text 2 high whose characters are 2 wide, starting at (x, y), as NX places the runs of a dimension text.
struct Piece {
  const char* text;
  double x = 0;
  double y = 0;
  int font = 0;
  // The runs placed by x and y keep this role, value and tolerances included, so the writer has to
  // tell the parts by their places and characters.
  TextRole role = TextRole::Prefix;
};

Ref<st_composite_text> TextOf(const std::vector<Piece>& runs) {
  std::vector<Ref<st_text_occurrence>> occurrences;
  for (const Piece& run : runs) {
    Ref<st_text_occurrence> occurrence = TextRun(run.text, run.font, run.role);
    occurrence->position() = {run.x, run.y, 0};
    // The width tells where a run ends: "35,0" has four characters and is 8 wide, so from x = 10
    // it reaches 18, two short of a plus-minus sign at 20.
    occurrence->style.box_width = 2.0 * std::string(run.text).size();
    occurrences.push_back(occurrence);
  }
  return Text(occurrences);
}

// A linear dimension that measures `length` along x.
Ref<st_dimension> Measuring(double length, const std::vector<Piece>& runs) {
  // No extension lines are given, so `length` is simply the distance between the two tips.
  return Dimension(ZEL_TYPE_LINEAR_DIMENSION, {TextOf(runs), Terminator(0, {0, 0, 0}, {1, 0, 0}),
                                               Terminator(0, {length, 0, 0}, {length - 1, 0, 0})});
}

struct Case {
  const char* what;
  double length;
  std::vector<Piece> runs;
  std::string text;       // group 1
  std::string overrides;  // the dimension variables of the DSTYLE block, code=value
};

// The variables of the DSTYLE block, each as its code and its value: "271=1 278=44".
std::string Overrides(const DxfRecord& dimension) {
  std::string overrides;
  const DxfGroup* variable = nullptr;
  for (const DxfGroup& group : dimension.groups) {
    // The application name (1001) and the braces (1002) carry no variable. Group 1000 has to pass,
    // because the value of variable 3, such as "R<>", is a string.
    if (group.code < 1000 || group.code == 1001 || group.code == 1002) continue;
    // A code and a whole-number value both come as group 1070, so only their turn tells them
    // apart: a waiting code takes the next group as its value, and 1070=71 1070=1 reads "71=1". A
    // code left without a value is dropped.
    if (variable) {
      overrides += (overrides.empty() ? "" : " ") + variable->value + '=' + group.value;
      variable = nullptr;
    } else if (group.code == 1070) {  // and not the name of the block
      variable = &group;
    }
  }
  return overrides;
}

TEST_F(DimensionTextTest, ADimensionRebuiltFromItsGroupsReadsAsNxShowsIt) {
  const Piece plus_minus{"#", 0, 0, kPlusMinusFont};
  const auto at = [](Piece run, double x, double y = 0) {
    run.x = x;
    run.y = y;
    return run;
  };
  // Where a reader can build the same string, the number goes into variables: "35,0" gives one
  // decimal (271), rounding to 0.1 (45) and the comma as character 44 (278). Otherwise group 1
  // spells the text out and the overrides stay empty, as for "25" over a length of 12.5. Stacked
  // bounds of +0.1 and -0.1 go that way too, since equal values in 47 and 48 would read as a
  // plus-minus sign.
  const Case cases[] = {
      {"a radius prefix, listed last, with a tolerance both ways and decimal commas",
       35,
       {{"35,0", 10}, at(plus_minus, 20), {"0,10", 22}, {"R", 8}},
       "<>",
       "3=R<> 271=1 45=0.1 47=0.1 71=1 48=0.1 272=2 284=0 278=44"},
      {"a diameter sign apart from the value",
       10,
       {{"10,0", 10}, {"n", 5, 0, kDiameterFont}},
       "<>",
       "3=%%c<> 271=1 45=0.1 278=44"},
      {"stacked tolerances, one of them zero",
       20,
       {{"20.00", 0}, {"+0.01", 12, 1}, {" 0", 12, -1}},
       "<>",
       "271=2 45=0.01 47=0.01 71=1 48=0.0 272=2 284=8 278=46"},
      {"a whole number and text after it", 25, {{"25", 0}, {"H7", 6}}, "<>", "3=<>H7 271=0 45=1.0"},
      {"a value that the sheet does not measure", 12.5, {{"25", 0}, {"H7", 6}}, "25H7", ""},
      {"text after the tolerances, where a reader would put its own",
       40,
       {{"40.00", 0}, {" 0", 12, 1}, {"-0.01", 12, -1}, {"OVERALL", 25}},
       "40.00\\S 0^ -0.01;OVERALL",
       ""},
      {"a measurement that no simple factor makes the value", 25, {{"40,1", 0}}, "40,1", ""},
      {"no number at all, read in order", 25, {{"p31=100,0", 10}, {"n", 5, 0, kDiameterFont}}, "%%cp31=100,0", ""},
      {"bounds that a reader would show with a plus-minus sign",
       25,
       {{"25", 0}, {"+0.1", 5, 1}, {"-0.1", 5, -1}},
       "25\\S+0.1^ -0.1;",
       ""},
      {"a line above the value",
       7.7,
       {{"6X10,0", 0, 3}, {"7,7", 0}, at(plus_minus, 8), {"0,10", 10}},
       "<>",
       "3=6X10,0\\P<> 271=1 45=0.1 47=0.1 71=1 48=0.1 272=2 284=0 278=44"},
  };
  for (const Case& c : cases) {
    const DxfRecord dimension = WriteOne(Measuring(c.length, c.runs));
    EXPECT_EQ(dimension.Text(1), c.text) << c.what;
    EXPECT_EQ(Overrides(dimension), c.overrides) << c.what;
  }
}

// R14 has no decimal sign among the dimension variables, so a reader shows its own, which is a comma in a metric
// set-up; R12 has no overrides at all, and no stacked text.
TEST_F(DimensionTextTest, OlderReleasesSayWhatTheirVariablesCannot) {
  const std::vector<Piece> comma{{"35,0", 10}, {"#", 20, 0, kPlusMinusFont}, {"0,10", 22}, {"R", 8}};
  const std::vector<Piece> stacked{{"20.00", 0}, {"+0.01", 12, 1}, {" 0", 12, -1}};
  // The value has no decimal sign but its tolerance has, and that alone makes release 14 spell the
  // text out.
  const std::vector<Piece> whole_stacked{{"20", 0}, {"+0.01", 12, 1}, {" 0", 12, -1}};
  struct ReleaseCase {
    int version;
    double length;
    std::vector<Piece> runs;
    std::string text;
    std::string overrides;
  };
  // Release 14 still leaves "80" to the reader, as it needs no decimal sign. Release 9 writes even
  // that out, and puts tolerances side by side where release 14 stacks them with \S.
  const ReleaseCase cases[] = {
      {15, 80, {{"80.00", 0}}, "<>", "271=2 45=0.01 278=46"},
      {15, 45, {{"45,0", 0}}, "<>", "271=1 45=0.1 278=44"},
      {15, 80, {{"80", 0}}, "<>", "271=0 45=1.0"},
      {15, 20, stacked, "<>", "271=2 45=0.01 47=0.01 71=1 48=0.0 272=2 284=8 278=46"},
      {14, 80, {{"80.00", 0}}, "80.00", ""},
      {14, 45, {{"45.0", 0}}, "45.0", ""},
      {14, 45, {{"45,0", 0}}, "45,0", ""},
      {14, 80, {{"80", 0}}, "<>", "271=0 45=1.0"},
      {14, 35, comma, "R35,0%%p0,10", ""},
      {14, 20, stacked, "20.00\\S+0.01^  0;", ""},
      {14, 20, whole_stacked, "20\\S+0.01^  0;", ""},
      {9, 80, {{"80.00", 0}}, "80.00", ""},
      {9, 80, {{"80", 0}}, "80", ""},
      {9, 35, comma, "R35,0%%p0,10", ""},
      {9, 20, stacked, "20.00 +0.01 0", ""},
  };
  for (const ReleaseCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "version " << c.version << ", " << c.runs.front().text);
    config_->dxf.version = c.version;
    const DxfRecord dimension = WriteOne(Measuring(c.length, c.runs));
    EXPECT_EQ(dimension.Text(1), c.text);
    EXPECT_EQ(Overrides(dimension), c.overrides);
  }
  config_->dxf.version = 9;  // nor a length factor
  EXPECT_FALSE(WriteInView(View({Measuring(35, comma)}, 2)).Entities().at(0).Has(1001));
}

TEST_F(DimensionTextTest, RunsThatCarryRolesAreTakenByThem) {
  // Every run lies at the origin, so places cannot tell the parts apart and the roles have to.
  const auto role = [](const char* text, TextRole part) { return Piece{text, 0, 0, 0, part}; };
  const Piece value = role("25", TextRole::MeasuredValue);
  // The same number in a second form, so that the result shows which was taken: a single measured
  // value is preferred to it, but two of them, or an OtherValue, give way to it.
  const Piece fixed = role("25.0", TextRole::ValueText);
  // "-0.05" asks for two decimals (272=2), and 284=8 drops trailing zeros so that the upper bound
  // still reads 0.1 and not 0.10. Variable 48 holds the lower bound without its minus. A lone
  // "+0.1" has no partner, so the text is spelled out with -0.0 below it.
  const Case cases[] = {
      {"prefixes and a pair of tolerances",
       25,
       {role("R5", TextRole::Prefix),
        {"n", 0, 0, kDiameterFont},
        value,
        role("+0.1", TextRole::Tolerance),
        role("-0.05", TextRole::Tolerance)},
       "<>",
       "3=R5%%c<> 271=0 45=1.0 47=0.1 71=1 48=0.05 272=2 284=8 278=46"},
      {"a tolerance that is no number goes last",
       25,
       {value, role("H7", TextRole::Tolerance), role(" THRU", TextRole::Suffix), fixed},
       "<>",
       "3=<> THRUH7 271=0 45=1.0"},
      {"a second value leaves the value text", 25, {value, value, fixed}, "25.0", ""},
      {"another value form", 25, {role("25", TextRole::OtherValue), fixed}, "25.0", ""},
      {"a lone tolerance", 25, {value, fixed, role("+0.1", TextRole::Tolerance)}, "25.0\\S+0.1^ -0.0;", ""},
  };
  for (const Case& c : cases) {
    const DxfRecord dimension = WriteOne(Measuring(c.length, c.runs));
    EXPECT_EQ(dimension.Text(1), c.text) << c.what;
    EXPECT_EQ(Overrides(dimension), c.overrides) << c.what;
  }
}

TEST_F(DimensionTextTest, ARadiusOrDiameterLeavesItsSignToTheReaderThatAddsIt) {
  const Ref<st_dimension> radius =
      Dimension(ZEL_TYPE_RADIUS_DIMENSION, {TextOf({{"R", 0}, {"5", 2}}), Terminator(0, {4, 5, 0}, {4, 6, 0})});
  // From here to the tip at (4, 5) it is 3 across and 4 up, so a reader measures 5, as the text
  // says.
  radius->centre = {1, 1, 0};
  // Variable 3 must be absent: a reader puts the R before a radius itself, and a prefix would show
  // it twice.
  EXPECT_EQ(Overrides(WriteOne(radius)), "271=0 45=1.0");
  const Ref<st_dimension> diameter = Dimension(
      ZEL_TYPE_DIAMETER_DIMENSION, {TextOf({{"n", 0, 0, kDiameterFont}, {"8", 2}}), Terminator(0, {1, 0, 0}, {2, 0, 0}),
                                    Terminator(0, {9, 0, 0}, {8, 0, 0})});
  EXPECT_EQ(WriteOne(diameter).Text(1), "<>");
  // The tips at 1 and 9 are 8 apart, and the diameter sign leaves no prefix behind.
  EXPECT_EQ(Overrides(WriteOne(diameter)), "271=0 45=1.0");

  // A linear dimension has no sign of its own.
  EXPECT_EQ(Overrides(WriteOne(Measuring(5, {{"R", 0}, {"5", 2}}))), "3=R<> 271=0 45=1.0");
}

}  // namespace
}  // namespace ostrel::test
