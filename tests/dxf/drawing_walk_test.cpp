// Views, sets, symbols and replicas, and the blocks that they become.
#include "dxf/writer_fixture.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using DrawingWalkTest = WriterTest;

constexpr st_transformation kTenToTheRight{.local_origin = {10, 0, 0}};

Ref<st_symbol> Symbol() {
  // Only the symbol as a whole is given a colour here, so a blue part shows that the symbol lent
  // it.
  Ref<st_symbol> symbol = Look(st_new_symbol(), 0, kBlue);
  symbol->text = Text({TextRun("A")});
  symbol->elements = Selects({Circle(1)});
  symbol->leaders = {Terminator(0, {}, {5, 0, 0})};
  return symbol;
}

TEST_F(DrawingWalkTest, ViewsArePlacedScaledAndTurnedAboutTheirPoints) {
  st_drawing sheet;
  // In the first view half of (10, 20) plus (100, 50) gives (105, 60), and the 9 of the view point
  // is dropped. A scale of 0 counts as 1, so the second view only turns (1, 0) into (0, 1). In the
  // third the shift comes before the second transformation: (1 + 10) * 2 = 22, and not 1 * 2 + 10
  // = 12.
  sheet.views = {View({Line(0, 0, 10, 20)}, 0.5), View({Line(0, 0, 1, 0)}, 0), View({Line(0, 0, 1, 0)})};
  sheet.view_points = {{100, 50, 9}, {100, 50, 0}, {0, 5, 0}};
  sheet.views[1]->rotation = kPi / 2;
  sheet.views[2]->transformation = kTenToTheRight;
  sheet.views[2]->second_transformation = st_transformation{.scale = 2};
  sheet.annotations = Selects({Line()});
  std::vector<std::string> ends;
  // The loop holds the file in its own initialiser, so that it lives as long as its entities are
  // read.
  for (const DxfFile file = WriteSheet(sheet); const DxfRecord& line : file.Entities()) ends.push_back(line.From(11));
  EXPECT_THAT(ends, ElementsAre("11=105.0 21=60.0 31=0.0", "11=100.0 21=51.0 31=0.0", "11=22.0 21=5.0 31=0.0",
                                "11=1.0 21=1.0 31=0.0"));
}

TEST_F(DrawingWalkTest, NestedGroupsBecomeBlocksByLevel) {
  const Ref<st_geometric_curve_set> curves = MakeRecord<st_geometric_curve_set>();
  curves->elements = Selects({Line()});
  const Ref<st_geometric_set> stand_in = Set({Circle(9)});
  // The curve set takes the place of the set's own elements, so the block gets its line and no
  // circle.
  stand_in->specific = curves;
  const DxfFile file = Write({Set({Circle(1), Composite({Line(), Line()}), Line()}), stand_in});
  // Blocks are written level by level, so *U3, which lies inside *U1, comes after *U6.
  EXPECT_THAT(file.BlockNames(), ElementsAre("*MODEL_SPACE", "*PAPER_SPACE", "*U1", "*U6", "*U3"));
  EXPECT_THAT(TextsOf(file.Entities(), 2), ElementsAre("*U1", "*U6"));
  EXPECT_THAT(TypesOf(file.Block("*U1")), ElementsAre("CIRCLE", "INSERT", "LINE"));
  EXPECT_THAT(TypesOf(file.Block("*U6")), ElementsAre("LINE"));
}

TEST_F(DrawingWalkTest, NestingHasNoLimitOfNine) {
  Ref<st_record> nest = Line();
  for (int level = 0; level < 12; ++level) nest = Set({Circle(1), nest});
  // Twelve circles, one for each level, and the innermost line.
  EXPECT_EQ(Write({nest}).Drawn().size(), 13u);
}

TEST_F(DrawingWalkTest, ExplodedGroupsStayLoose) {
  config_->transformation.explose_group = 1;
  const Ref<st_view> view = View({Set({Composite({Line()})}), Symbol()});
  view->transformation = kTenToTheRight;
  const DxfRecords entities = WriteInView(view).Entities();
  ASSERT_THAT(TypesOf(entities), ElementsAre("LINE", "TEXT", "CIRCLE", "LINE"));
  EXPECT_EQ(entities[0].Real(10), 0);
}

TEST_F(DrawingWalkTest, ASymbolLendsItsColourWithHierarchy) {
  EXPECT_THAT(TextsOf(Write({Symbol()}).Drawn(), 62), ElementsAre("1", "255", "255"));
  // The text and the leader now take the symbol's 5, while the circle among its elements keeps
  // 255.
  config_->attribute.hierarchy = 1;
  EXPECT_THAT(TextsOf(Write({Symbol()}).Drawn(), 62), ElementsAre("5", "255", "5"));
}

TEST_F(DrawingWalkTest, OnlySplinesAndTrimmedCurvesTakeTheLookOfATaggedSelect) {
  // The look is on the select and not on the curve inside. The line takes nothing of it, the
  // spline its colour and line type, the trimmed circle its layer and colour.
  const auto select = [](const Ref<st_record>& curve) { return Look(st_new_tagged_select(curve), 7, kRed, 2); };
  const DxfRecords entities = Write({select(Line()), select(Spline()), select(Trimmed(Circle(1), 0, 1))}).Entities();
  EXPECT_THAT(TextsOf(entities, 8), ElementsAre("0", "0", "7"));
  EXPECT_THAT(TextsOf(entities, 62), ElementsAre("255", "1", "1"));
  EXPECT_THAT(TextsOf(entities, 6), ElementsAre("CONTINUOUS", "DASHED", "CONTINUOUS"));
}

TEST_F(DrawingWalkTest, ASetReplicaMovesCopiesAndADrawingReplicaItsAnnotation) {
  const Ref<st_geometric_set_replica> replica = st_new_geometric_set_replica();
  replica->parent_set = Set({Circle(1)});
  replica->transformation = kTenToTheRight;
  // The parent is drawn as well, after its replica, and still lies at 0, so the move must work on
  // a copy.
  const DxfFile file = Write({replica, replica->parent_set, st_new_drawing_replica(Symbol(), kTenToTheRight),
                              st_new_drawing_replica(Circle(1), kTenToTheRight)});
  EXPECT_THAT(TextsOf(file.Drawn("CIRCLE"), 10), ElementsAre("10.0", "0.0", "10.0"));
}

TEST_F(DrawingWalkTest, AMatrixOptionMovesDimensionsOfItsKindOnceMore) {
  // The linear dimension gets the shift of the view twice, 10 + 10 = 20, and the radius dimension
  // only once.
  config_->transformation.mat_lin = 1;
  const auto dimension = [](TypeCode kind) { return Dimension(kind, {Text({}), Terminator(0, {}, {5, 0, 0})}); };
  const Ref<st_view> view = View({dimension(ZEL_TYPE_LINEAR_DIMENSION), dimension(ZEL_TYPE_RADIUS_DIMENSION)});
  view->transformation = kTenToTheRight;
  EXPECT_THAT(TextsOf(WriteInView(view).Drawn(), 10), ElementsAre("20.0", "10.0"));
}

TEST_F(DrawingWalkTest, OptionsDropHatchesAndDrawToleranceSymbols) {
  // A hatch is dropped both when it is listed itself and when a replica refers to it.
  config_->suppression.hachures = 1;
  EXPECT_THAT(Write({Hatch({Circle(1)}), st_new_drawing_replica(Hatch({Circle(1)}))}).Entities(), IsEmpty());
  config_->transformation.gdt_to_symbol = 1;
  // The "r" of font 1003 is drawn as two circles instead of a text.
  EXPECT_THAT(TypesOf(WriteInView(View({Text({TextRun("r", 1003)})})).Drawn()), ElementsAre("CIRCLE", "CIRCLE"));
}

}  // namespace
}  // namespace ostrel::test
