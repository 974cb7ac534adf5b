// The toolkit's symbols with their leaders and texts, and the container that places them.

#include <gmock/gmock.h>

#include <sstream>

#include "records/annotation/builders.h"
#include "support/near_point.h"
#include "toolkit/annotation/symbol_fonts.h"
#include "toolkit/annotation/zel_fdt.h"
#include "toolkit/annotation/zel_symbol.h"

namespace ostrel::test {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::FieldsAre;
using enum Zel_Justification;

// Serves for directions as well as for points.
auto IsAt(double x, double y, double z = 0) { return IsWithin(1e-9, Zel_Point3D(x, y, z)); }

// A quarter turn, a shift by (100, 0), and a size of 6, of which 2 is in the axes.
const Zel_AxisSystem kPlacement({0, 2, 0}, {-2, 0, 0}, {0, 0, 2}, {100, 0, 0}, 3);

// The leader runs from `location` (1, 0, 0) to (0, 1, 0). Without a radius it is read as a
// polyline, with radius 1 as a trimmed curve. The colour, the layer and the two scales are values
// that the tests read back.
Ref<st_leader_terminator> Terminator(int32_t number, double radius = 0) {
  Ref<st_leader_terminator> record = MakeRecord<st_leader_terminator>();
  record->header.colour = 4;
  record->header.layer = 7;
  const Zel_Point3D end[] = {{0, 1, 0}};
  st_fill_leader_terminator(*record, {.symbol_number = number, .location = {1, 0, 0}, .x_scale = 0.5, .y_scale = 3.5},
                            end, radius);
  return record;
}

Zel_Text TextOf(TextOccurrenceValues values) { return Zel_Text(st_new_text_occurrence(std::move(values)).get()); }

// Three texts at x = 0, 1 and 2, a line, a leader, and a sub-entity.
Zel_SmartPtr<Zel_Symbol> FullSymbol() {
  Zel_SmartPtr<Zel_Symbol> symbol = Zel_Symbol::Create();
  for (const double x : {0, 1, 2}) {
    symbol->GetTexts().Append(TextOf({.text = "A", .box_width = 2, .box_height = 1, .position = {x, 0, 0}}));
  }
  symbol->AddRecord(st_new_tagged_select(MakeLine({0, 0, 0}, {1, 0, 0})));
  // The null record and the null leader below must leave no trace: a later test asserts that the
  // symbol has exactly one leader.
  symbol->AddRecord(nullptr);
  symbol->AddLeader(Zel_Leader::Create(Terminator(3).get()));
  symbol->AddLeader(nullptr);
  symbol->GetSubEntities().entities.PushBack(Zel_Fdt::Create({}, nullptr));
  // The position differs from the origin of the first text, so tests can tell which of the two an
  // operation moves.
  symbol->SetPosition({5, 5, 0}, TopLeft);
  return symbol;
}

// Relies on the line being the first record, as `FullSymbol` adds it.
const st_line& LineOf(const Zel_Symbol& symbol) { return *symbol.GetRecords().At(0)->Get<st_line>(); }

Zel_Point3D OriginOfFirst(Zel_SubEntities& sub_entities) {
  return Zel_SmartPtr<Zel_Fdt>::DownCast(sub_entities.entities.At(0))->GetAxisSystem().GetOrigin();
}

TEST(Leader, TakesItsOwnCopyOfAPolylineOrAnArc) {
  const Ref<st_leader_terminator> record = Terminator(3);
  Zel_Leader leader(record.get());
  EXPECT_EQ(leader.GetTerminatorKind(), Zel_Leader::Terminator::FilledArrow);
  EXPECT_EQ(leader.GetCurveKind(), Zel_Leader::CurveKind::Polyline);
  EXPECT_EQ(Zel_Leader(Terminator(3, 1.0).get()).GetCurveKind(), Zel_Leader::CurveKind::TrimmedCurve);

  // A point added by hand has to move along with the curve's own points.
  leader.GetPoints().PushBack({0, 1, 0});
  leader.Transform(kPlacement);
  // `kPlacement` multiplies by 2 * 3 = 6 and turns x into y, so (1, 0, 0) lands at (100, 6) and
  // (0, 1, 0) at (100 - 6, 0).
  EXPECT_THAT(leader.GetLocation(), IsAt(100, 6));
  EXPECT_THAT(leader.GetPolyline()->points, ElementsAre(IsAt(100, 6), IsAt(94, 0)));
  EXPECT_THAT(leader.GetPoints().At(0), IsAt(94, 0));
  EXPECT_EQ(leader.GetTerminatorLength(), 10.5) << "the length of the axes does not count";
  // Only the scale of 3 counts: the width is 0.5 * 3 and the length above 3.5 * 3.
  EXPECT_EQ(leader.GetTerminatorWidth(), 1.5);
  // The record still has its first point, so the leader transformed a copy.
  EXPECT_THAT(record->polyline()->points.front(), IsAt(1, 0));
}

TEST(Leader, AnyOtherCurveGivesOnlyColourAndLayer) {
  const Ref<st_leader_terminator> record = Terminator(3);
  // A line is neither a polyline nor an arc. The location and the terminator of the record are
  // then dropped too: number 3 would otherwise give a filled arrow.
  record->curve = MakeLine({}, {1, 0, 0});
  const Zel_Leader leader(record.get());
  EXPECT_EQ(leader.GetCurveKind(), Zel_Leader::CurveKind::None);
  EXPECT_EQ(leader.GetTerminatorKind(), Zel_Leader::Terminator::OpenArrow);
  EXPECT_THAT(leader.GetLocation(), IsAt(0, 0));
  EXPECT_THAT(std::pair(leader.GetInfo()->GetColorId(), leader.GetInfo()->GetLayer()), FieldsAre(4, 7));
  // Even without a record there is an info object, only with no entries.
  EXPECT_TRUE(Zel_Leader(nullptr).GetInfo()->entries().empty());
}

TEST(Leader, KeepsOnlyTheTerminatorsThatItKnows) {
  // Pairs of the number in the record and the number kept. 18 and 21 stay, 19 is replaced by 2,
  // and -1 and 22, beyond either end, become 0.
  for (const auto& [number, stored] : {std::pair(-1, 0), {18, 18}, {19, 2}, {21, 21}, {22, 0}}) {
    EXPECT_EQ(static_cast<int>(Zel_Leader(Terminator(number).get()).GetTerminatorKind()), stored);
  }
}

TEST(Text, SharesItsBoxAmongItsCharacters) {
  Zel_Text level = TextOf({.text = "12345", .box_width = 10, .box_height = 2.5, .slant_angle = 1.2, .colour = 6});
  const Zel_TextStyle& style = level.GetStyle();
  // A gap is 0.2 of a character's width. Five characters and four gaps make 5 + 4 * 0.2 = 5.8
  // widths, so a box of 10 gives a width of 10 / 5.8 and a spacing of 2 / 5.8.
  EXPECT_THAT(std::tie(style.height, style.character_width, style.character_spacing, style.slant_angle),
              FieldsAre(2.5, DoubleEq(10 / 5.8), DoubleEq(2 / 5.8), 1.2));
  EXPECT_EQ(level.GetInfo()->GetColorId(), 6);

  Zel_Text upright = TextOf({.text = "12345", .box_width = 10, .box_height = 2.5, .vertical = true});
  EXPECT_TRUE(upright.IsVertical());
  // A vertical text swaps the sides of its box: the 10 becomes the height and the 2.5 the width.
  EXPECT_THAT(std::pair(upright.GetStyle().height, upright.GetTextBox().width), FieldsAre(10, 2.5));
  // With no text given, the width is not shared out, and one character gets all of it.
  EXPECT_EQ(TextOf({.box_width = 10}).GetStyle().character_width, 10);
  EXPECT_EQ(Zel_Text(st_new_line().get()).GetCode(), 12);
}

TEST(Text, BoxFollowsRotationAndMirror) {
  // Angle, mirror, and the expected directions along and up. A quarter turn takes x to y and y to
  // -x; mirror 1 flips only x, mirror 2 only y.
  const std::tuple<double, int32_t, Zel_Vector3D, Zel_Vector3D> cases[] = {
      {kPi / 2, 0, kUnitY, -kUnitX}, {0, 1, -kUnitX, kUnitY}, {0, 2, kUnitX, -kUnitY}};
  for (const auto& [angle, mirror, along, up] : cases) {
    const Zel_TextBox box = TextOf({.rotate_angle = angle, .mirror = mirror}).GetLayoutBox();
    EXPECT_THAT(box.x_direction, IsWithin(1e-9, along));
    EXPECT_THAT(box.y_direction, IsWithin(1e-9, up));
  }
}

TEST(Text, LettersOfTheSymbolFontsBecomeSymbols) {
  const auto in_font = [](int32_t font) {
    return std::wstring(TextOf({.text = "ab#_~1", .font_number = font}).GetString().wide());
  };
  EXPECT_EQ(in_font(1002), L"a\u00F7\u00B1_\u203E1");
  EXPECT_EQ(in_font(1003), L"\u2220\u22A5#_\u00B01");
  EXPECT_EQ(in_font(1004), L"ab#_~1");
  EXPECT_EQ(ConvertSymbolFontText(nullptr), Zel_String(""));
}

TEST(Symbol, TransformMovesEverythingButThePosition) {
  const Zel_SmartPtr<Zel_Symbol> symbol = FullSymbol();
  symbol->GetTexts().GetMinimumWidth() = 1;
  symbol->Transform(kPlacement);

  // The position is the one thing that stays, although the geometry around it moves.
  EXPECT_THAT(symbol->GetPosition(), IsAt(5, 5));
  // The directions come out with length 1, though the axes of the placement have length 2.
  EXPECT_THAT(symbol->GetXDirection(), IsAt(0, 1));
  EXPECT_THAT(symbol->GetYDirection(), IsAt(-1, 0));
  EXPECT_THAT(LineOf(*symbol).end_pnt, IsAt(100, 6));
  // An assertion, since the next line would read past the end of an empty list.
  ASSERT_EQ(symbol->GetLeaders().Size(), 1);
  EXPECT_THAT(symbol->GetLeaders()[0]->GetLocation(), IsAt(100, 6));
  EXPECT_THAT(OriginOfFirst(symbol->GetSubEntities()), IsAt(100, 0));
  Zel_Text& text = symbol->GetTexts().GetText(1);
  // Text 1 started at (1, 0) with a box of 2 by 1; both sides grow by the full factor of 6.
  EXPECT_THAT(text.GetTextBox(), FieldsAre(IsAt(100, 6), IsAt(0, 1), IsAt(-1, 0), 12, 6));
  EXPECT_THAT(text.GetLayoutBox().origin, IsAt(100, 6));
  EXPECT_EQ(text.GetStyle().height, 6);
  // The minimum width takes only the scale of 3, like the length of a terminator, while the text
  // boxes take 6.
  EXPECT_EQ(symbol->GetTexts().GetMinimumWidth(), 3);

  symbol->Transform(Zel_AxisSystem({}, {}, {}, {}));
  EXPECT_THAT(symbol->GetXDirection(), IsAt(0, 1)) << "axes without length give no direction";
}

TEST(Symbol, MoveToLeavesTheFirstTextAndTheGeometry) {
  const Zel_SmartPtr<Zel_Symbol> symbol = FullSymbol();
  Zel_TextList& texts = symbol->GetTexts();
  texts.GetText(2).GetSubEntities().entities.PushBack(Zel_Fdt::Create({}, nullptr));
  // The position goes from (5, 5) to (5, 8), so whatever follows it moves by (0, 3): text 2 from
  // (2, 0) to (2, 3), together with its sub-entity.
  symbol->MoveTo({5, 8, 0});
  EXPECT_THAT(symbol->GetPosition(), IsAt(5, 8));
  EXPECT_THAT(texts.GetText(0).GetTextBox().origin, IsAt(0, 0));
  EXPECT_THAT(texts.GetText(2).GetTextBox().origin, IsAt(2, 3));
  EXPECT_THAT(OriginOfFirst(texts.GetText(2).GetSubEntities()), IsAt(0, 3));
  EXPECT_THAT(LineOf(*symbol).pnt, IsAt(0, 0));
}

TEST(Symbol, TurnsByHalfATurnButNotToAnAngle) {
  Zel_Symbol symbol;
  for (const auto& [before, after] :
       {std::pair(TopLeft, BottomRight), {MiddleRight, MiddleLeft}, {static_cast<Zel_Justification>(9), TopRight}}) {
    symbol.SetPosition({}, before);
    symbol.Rotate180();
    EXPECT_EQ(symbol.GetJustification(), after);
  }
  EXPECT_EQ(symbol.SetAngle(kPi / 2), Zel_ErrorStatus::kNotSupported);
  // An odd number of half turns leaves y pointing down. A quarter turn by the refused `SetAngle`
  // would show here.
  EXPECT_THAT(symbol.GetYDirection(), IsAt(0, -1));
  // The qualified name reaches the base class's version, which does turn the symbol. The angle is
  // absolute: x was at (-1, 0) and a further quarter turn would have given (0, -1).
  symbol.Zel_Annotation::SetAngle(kPi / 2);
  EXPECT_THAT(symbol.GetXDirection(), IsAt(0, 1));
  EXPECT_THAT(symbol.GetYDirection(), IsAt(-1, 0));
}

TEST(Symbol, ACloneOwnsItsRecordsAndTextsAndSharesTheRest) {
  const Zel_SmartPtr<Zel_Symbol> symbol = FullSymbol();
  symbol->SetMargin(2);
  const Zel_SmartPtr<Zel_Symbol> clone = Zel_Symbol::CreateFrom(symbol->Clone());
  EXPECT_NE(clone->GetObjectNumber(), symbol->GetObjectNumber());
  EXPECT_EQ(clone->GetInfo(), symbol->GetInfo());
  EXPECT_EQ(clone->GetLeaders(), symbol->GetLeaders());
  EXPECT_EQ(clone->GetMargin(), 2);

  // Transforms only the clone, then looks at the line and the first text of the original, which
  // are the parts a clone has for itself.
  clone->Transform(kPlacement);
  EXPECT_THAT(LineOf(*clone).pnt, IsAt(100, 0));
  EXPECT_THAT(LineOf(*symbol).pnt, IsAt(0, 0));
  EXPECT_THAT(symbol->GetTexts().GetText(0).GetTextBox().origin, IsAt(0, 0));
}

TEST(Symbol, IsToldApartFromOtherEntities) {
  const Zel_SmartPtr<Zel_Symbol> symbol = Zel_Symbol::Create();
  const Zel_SmartPtr<Zel_Fdt> fdt = Zel_Fdt::Create({}, symbol);
  for (const int id : {870, 903, 1007, 1002, 1000}) EXPECT_TRUE(symbol->IsA(id)) << id;
  // Gives back the same symbol, not a new one around it.
  EXPECT_EQ(Zel_Symbol::CreateFrom(fdt->GetEntity()), symbol);
  // An `Zel_Fdt` is not taken for a symbol, even though it holds one.
  EXPECT_FALSE(Zel_Symbol::CreateFrom(fdt));
  EXPECT_FALSE(Zel_Symbol::CreateFrom(nullptr));
  EXPECT_EQ(Zel_Annotation::DownCast(fdt.get()), nullptr);
  std::ostringstream printed;
  Zel_2dEntity::DownCast(symbol.get())->Print(printed);
  EXPECT_EQ(printed.str(), "Zel_2dEntity Base class");
}

TEST(Fdt, TransformComposesThePlacementAndLeavesTheEntity) {
  const Zel_SmartPtr<Zel_Symbol> symbol = FullSymbol();
  Zel_Fdt fdt({kUnitX, kUnitY, kUnitZ, {1, 0, 0}, 2}, symbol);
  fdt.Transform(kPlacement);
  // The fdt's own placement applies first: (1, 0, 0) becomes 2 * 1 + 1 = 3 on x, and then 3 * 6 =
  // 18 on y. In the other order the result would be (201, 12).
  EXPECT_THAT(fdt.GetAxisSystem().TransformPoint({1, 0, 0}), IsAt(100, 18));
  EXPECT_THAT(LineOf(*symbol).pnt, IsAt(0, 0));
}

TEST(Fdt, ACloneSharesTheEntityAndHasNoAttributes) {
  Zel_Fdt fdt(kPlacement, Zel_Symbol::Create());
  fdt.Attributes().SetId(3);
  // The repeated 5 is kept: the ids are a list in order of arrival, not a set.
  for (const int32_t id : {5, 5, 7}) fdt.AddId(id);
  const Zel_SmartPtr<Zel_Fdt> clone = fdt.Clone();
  clone->AddId(9);
  EXPECT_THAT(fdt.GetIds(), ElementsAre(5, 5, 7));
  EXPECT_THAT(clone->GetIds(), ElementsAre(5, 5, 7, 9));
  EXPECT_EQ(clone->GetEntity(), fdt.GetEntity());
  EXPECT_TRUE(clone->GetAxisSystem().IsEqual(kPlacement));
  // The original has attributes since `SetId` above, but they are not passed on.
  EXPECT_FALSE(clone->GetInfo());
}

}  // namespace
}  // namespace ostrel::test
