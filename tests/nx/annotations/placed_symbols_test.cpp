// User symbols and finish symbols, and the LEADER objects that lead from them.
#include "nx/annotations/symbols/annotation_symbol.h"
#include "nx/annotations/symbols/label_leader.h"
#include "nx/annotations/symbols/user_symbol.h"
#include "symbol_fixture.h"

namespace ostrel::test {
namespace {

// Checks user symbols and finish symbols, whose contents are spread over several linked objects,
// along with the leaders they reach by association. The Add helpers write those objects field by
// field, in the order in which the reader takes them, so a value that is added, dropped or moved
// shifts whatever follows it. A symbol names an association, which leads through two intermediate
// objects to its LEADER; user symbols also name a master with the curves and notes, and finish
// symbols name attributes and user symbols. The tests convert either a leader alone or the whole
// symbol.
class PlacedSymbols : public SymbolFixture {
 protected:
  struct LeaderLayout {
    std::vector<std::optional<Zel_Point3D>> points;  // Start and end of each segment.
    bool forward = true;
    bool has_circle = false;
  };

  // It starts at (10, 10), with an elbow of 5.
  PartObject& AddLeader(const LeaderLayout& layout) {
    PartObject& leader = part_.Add("LEADER");
    // The count is of segments, so points must come in pairs; a lone last point would open a
    // segment that is never completed.
    RecordWriter& out = leader.Display({.colour = kGreyNumber, .layer = 8}).Byte(1).Uint(layout.points.size() / 2);
    for (size_t i = 0; i < layout.points.size(); ++i) {
      if (i % 2 == 0) out.Type("LEADER_arrowhead").Shorts({0, 0});
      // An empty optional is written as a null reference, which is how a test gets a segment
      // without a start.
      layout.points[i] ? out.Ref(AddAnnotationPoint(part_, *layout.points[i])) : out.NoRef();
      // Closes a segment after its end point. The 3 returns as the arrowhead's length in the
      // converted leader.
      if (i % 2 == 1) out.Short(0).Int(0).NoRef().Short(0).Double(0).Byte(1).Doubles({3, 30}).Zeros(3);
    }
    // The 5 is the elbow's length. Direction 2 puts the elbow to the right of the start, at 15,
    // and 1 puts it to the left, at 5.
    out.Type("LEADER_stub").Doubles({5, 4, 0, 0}).Short(layout.forward ? 2 : 1).Byte(layout.has_circle ? 1 : 0);
    out.Ref(AddAnnotationPoint(part_, {10, 10, 0}));
    return leader;
  }

  // What a symbol names to reach its leaders.
  PartObject& Associate(const std::vector<LeaderLayout>& leaders) {
    // Writes one chain per leader: the association names an associativity object, that names a
    // reference, and only this names the LEADER. An empty list still gives a valid association
    // with a count of zero.
    PartObject& association = part_.Add("Annot_Association");
    RecordWriter& out = association.Bare().Count(leaders.size());
    for (const LeaderLayout& leader : leaders)
      out.Ref(Naming("Annot_LeaderAssociativity", Naming("ANNOT_leader_ref", AddLeader(leader))));
    return association;
  }

  // A link that holds nothing but its target, followed by a null reference.
  PartObject& Naming(std::string_view class_name, const PartObject& target) {
    PartObject& object = part_.Add(class_name);
    object.Bare().Ref(target).NoRef();
    return object;
  }

  // Each note is wrapped in a text object titled "Grade", and the master lists those wrappers, not
  // the notes. The default name "Flag" is not one of the projection captions that change how a
  // leader is placed.
  PartObject& AddUserSymbol(const PartObjects& curves, const PartObjects& notes = {},
                            const std::vector<LeaderLayout>& leaders = {}, const std::string& name = "Flag") {
    PartObjects texts;
    for (const PartObject& note : notes) {
      PartObject& text = part_.Add("ANN_SYMBOL_main_text");
      text.Bare().Shorts({0, 0}).Text("Grade").Ref(note);
      texts.emplace_back(text);
    }
    PartObject& master = part_.Add("ANN_SYMBOL");
    master.Bare()
        .Shorts({0, 0})
        .Count(curves.size())
        .Refs(curves)
        .Count(0)
        .Count(texts.size())
        .Refs(texts)
        .Count(0)
        .Text(name);

    // The matrix makes the drawing's y axis the symbol's x axis, a quarter turn that shows only
    // when the symbol is taken into its own plane.
    PartObject& symbol = part_.Add("ANN_USRSYM").Link(field_key::kMatrix, AddMatrix(part_, {0, 1, 0, -1, 0, 0}));
    RecordWriter& out = symbol.Display().Short(0).NoRef().Short(0).Ints({0, 0, 0}).Ref(Associate(leaders));
    out.Zeros(24 + 12 + 4 + 4 + 30 + 2).Doubles({2, 0, 0, 0, 0, 0, 0, 0}).Ref(master);
    return symbol;
  }

  struct FinishLayout {
    PartObjects attributes;
    std::vector<LeaderLayout> leaders;
    PartObjects user_symbols;
    bool has_style = true;
  };

  // Its anchor is (30, 40), and its texts are 2 high.
  PartObject& AddFinishSymbol(const FinishLayout& layout) {
    PartObject& style = part_.Add("ANNOT_text_data");
    style.Bare().Float(2).Float(0).Float(0).Float(1).Float(1).Float(1).Shorts({0, 0, 1});
    PartObject& lettering = part_.Add("ANNOT_symbol_data");
    lettering.Bare().Float(2).Float(0).Float(2).Float(2).Float(0).Float(0).Float(1).Float(1);
    PartObjects holders;
    for (const PartObject& user_symbol : layout.user_symbols) {
      // A finish symbol does not name its user symbols directly, so each gets a reference object
      // of its own.
      holders.emplace_back(Naming("ANNOT_symbol_data_reference", user_symbol));
    }

    PartObject& symbol = part_.Add("SMSP_INST_combined");
    RecordWriter& out = symbol.Display({.layer = 5}).Short(0).Ref(AddAnnotationPoint(part_, {30, 40, 0})).Short(0);
    out.Ref(Naming("ANNOT_symbol_data_reference", lettering));
    layout.has_style ? out.Ref(Naming("ANNOT_text_data_reference", style)) : out.NoRef();
    out.Int(0).Ref(Associate(layout.leaders)).Zeros(24 + 12 + 4 + 8);
    out.Count(layout.attributes.size()).Refs(layout.attributes).Count(holders.size()).Refs(holders);
    return symbol;
  }

  // The value is always called "Ra", so the name under test is that of the attribute, and the text
  // pairs the two as "Ra: 6".
  PartObject& AddAttribute(std::string_view name, int32_t number) {
    PartObject& value = part_.Add("SMSP_VAL_integer").Name("Ra");
    value.Data().Zeros(9).Int(number);
    PartObject& attribute = part_.Add("SMSP_ATT_user_defined").Name(name);
    attribute.Data().Zeros(9 + 2).Count(1).Ref(value);
    return attribute;
  }

  PartBuilder& part_ = drawing_.part();
  const Zel_Point3D a_{20, 0, 0}, b_{30, 0, 0}, c_{40, -5, 0}, d_{50, -9, 0};
};

// The way starts at the end of the last segment, passes the segments' starts in reverse, and
// finishes with the elbow and the leader's own start. With two segments the end of the first, (30,
// 0), is therefore left out. A null start is skipped, and a leader without segments has no
// terminator.
TEST_F(PlacedSymbols, ALeaderRunsFromItsLastPointBackToItsElbow) {
  const std::pair<const PartObject&, std::string> cases[] = {
      {AddLeader({{a_, b_}}), "30,0 20,0 15,10 10,10"},
      {AddLeader({{a_, b_}, false}), "30,0 20,0 5,10 10,10"},
      {AddLeader({{a_, b_, c_, d_}}), "50,-9 40,-5 20,0 15,10 10,10"},
      {AddLeader({{std::nullopt, b_}}), "30,0 15,10 10,10"},
  };
  const PartObject& without_points = AddLeader({});
  for (const auto& [leader, way] : cases) {
    const UgLabelLeader converted = ConvertSheetLabel(Loaded(leader), {}, UgElbow::AsStored);
    EXPECT_EQ(Way(*converted.terminator), way);
    EXPECT_EQ(converted.terminator->symbol.y_scale, 3);
    EXPECT_EQ(converted.terminator->header.layer, 8);
    EXPECT_FALSE(converted.circle);
  }
  EXPECT_FALSE(ConvertSheetLabel(without_points.index(), {}).terminator);
}

// At symbol scale 2 an ordinary name stretches the elbow from 5 to 5.37 and leaves the start at
// 10. The two captions keep the elbow at 5 and shift the start outwards instead: by 1.5 for Third
// Angle forwards and First Angle backwards, by 0.3 for the other two. The first name ends in a
// space, which is enough to make it an ordinary one.
TEST_F(PlacedSymbols, TheElbowGrowsWithTheSymbolUnlessThatIsAProjectionCaption) {
  const PartObject &forward = AddLeader({{a_, a_}}), &backward = AddLeader({{a_, a_}, false});
  const auto way = [&](const PartObject& leader, const std::string& name) {
    return Way(*ConvertSheetLabel(Loaded(leader), {.symbolScale = 2, .text = name}).terminator);
  };
  EXPECT_EQ(way(forward, "First Angle Projection "), "20,0 15.37,10 10,10");
  EXPECT_EQ(way(forward, "Third Angle Projection"), "20,0 16.5,10 11.5,10");
  EXPECT_EQ(way(backward, "Third Angle Projection"), "20,0 4.7,10 9.7,10");
  EXPECT_EQ(way(forward, "First Angle Projection"), "20,0 15.3,10 10.3,10");
  EXPECT_EQ(way(backward, "First Angle Projection"), "20,0 3.5,10 8.5,10");
}

// The circle is centred on the elbow at (15, 10), and the view's origin lifts it to 11. The extra
// leader is moved by the same amount, and runs from the start outwards, opposite to a terminator.
TEST_F(PlacedSymbols, TheCircleAndTheExtraLeaderLieOnTheSheet) {
  view_.local_origin = {0, 1, 0};
  const auto leader = ConvertSheetLabel(Loaded(AddLeader({{std::nullopt, b_}, true, true})), {}, UgElbow::AsStored);
  EXPECT_EQ(Way(*leader.circle), "15,11 r2");
  EXPECT_EQ(Way(*leader.extra_leader), "10,11 15,11 30,1");
}

// The view takes (x, y) to (2x + 1, 2y), so the line to (4, 0) ends at 9,0; applying the view
// twice would give 19,0. The hatch and the notes are objects with conversions of their own, which
// is where a second move could slip in. The point and the note without a text add nothing, nor
// does the leader without segments. The caption shifts the elbow to 16.5, which the view turns
// into 34.
TEST_F(PlacedSymbols, AUserSymbolMovesTheContentsOfItsMasterIntoTheViewOnce) {
  view_ = {.local_origin = {1, 0, 0}, .scale = 2};
  const PartObject& hatch =
      Add({.class_name = "ANN_XHATCH", .lines = {{PieceRole::CentreLine, {0, 1, 1, 2, 0, 2, 1, 3}}}});
  const PartObject& symbol = AddUserSymbol({drawing_.AddLine({}, {4, 0, 0}), drawing_.AddPoint({}), hatch},
                                           {Add({.texts = {{"A", 1, 1}}}), Add({}), Add({.texts = {{"B", 2, 2}}})},
                                           {{}, {{a_, a_}}}, "Third Angle Projection");
  const Ref<st_symbol> converted = ConvertSheetUserSymbol(Loaded(symbol));
  EXPECT_THAT(Ways(converted->elements), ElementsAre("1,0 9,0", "1,2 3,4", "1,4 3,6"));
  EXPECT_THAT(TextsOf(*converted->text), ElementsAre("A at 3,2", "B at 5,4"));
  EXPECT_THAT(Ways(converted->leaders), ElementsAre("41,0 34,20 24,20"));
  EXPECT_EQ(converted->leaders[0]->symbol.y_scale, 6);
  EXPECT_EQ(Part().sheet->view_transform->scale, 2);
}

// On a sheet the line to (0, 4) stays as it is. In the model it becomes 0,0 4,0, because the
// symbol's x axis lies along the drawing's y axis. The model has no view transform, and the
// conversion must not leave one behind.
TEST_F(PlacedSymbols, InTheModelAUserSymbolIsTurnedIntoItsOwnPlane) {
  const PartObject& symbol = AddUserSymbol({drawing_.AddLine({}, {0, 4, 0})}, {Add({.texts = {{"A"}}})});
  EXPECT_THAT(Ways(ConvertUgAnnotationSymbol(Loaded(symbol))->elements), ElementsAre("0,0 0,4"));
  Part().sheet_mode = UgSheetMode::Model;
  Part().sheet->view_transform.reset();
  const Ref<st_symbol> converted = ConvertUgAnnotationSymbol(symbol.index());
  EXPECT_THAT(Ways(converted->elements), ElementsAre("0,0 4,0"));
  EXPECT_EQ(converted->text->collected_text.at(0)->header.name.view(), "Grade");
  EXPECT_FALSE(Part().sheet->view_transform);
}

// Of the two attributes only the last gives the symbol its name and its texts, which stand 4 apart
// below the anchor. The leader without segments is dropped. The one without a start keeps just its
// tip at 30,0, pointing down at 270°, while its line goes to the elements ahead of the user
// symbols' curves.
TEST_F(PlacedSymbols, AFinishSymbolGathersItsValueItsLeadersAndItsUserSymbols) {
  const Ref<st_symbol> symbol = ConvertUgAnnotationSymbol(
      Loaded(AddFinishSymbol({.attributes = {AddAttribute("First", 1), AddAttribute("Roughness", 6)},
                              .leaders = {{{a_, a_}}, {}, {{std::nullopt, b_}}},
                              .user_symbols = {AddUserSymbol({drawing_.AddLine({}, kUnitX)}),
                                               AddUserSymbol({drawing_.AddLine({}, kUnitY)})}})));
  EXPECT_EQ(symbol->header.name.view(), "Roughness");
  EXPECT_THAT(TextsOf(*symbol->text), ElementsAre("Roughness at 30,39", "Ra: 6 at 30,35"));
  EXPECT_THAT(Ways(symbol->elements), ElementsAre(testing::EndsWith(" 30,0"), "0,0 1,0", "0,0 0,1"));
  ASSERT_THAT(Ways(symbol->leaders), ElementsAre(testing::StartsWith("20,0 15.1"), "30,0"));
  EXPECT_EQ(DegreesOf(*symbol->leaders[1]), 270);
}

// Without a style the texts cannot be laid out, but the symbol itself must survive and keep its
// layer.
TEST_F(PlacedSymbols, AFinishSymbolWithoutATextStyleHasNoText) {
  const PartObject& symbol = AddFinishSymbol({.attributes = {AddAttribute("Roughness", 6)}, .has_style = false});
  const Ref<st_symbol> converted = ConvertUgAnnotationSymbol(Loaded(symbol));
  EXPECT_FALSE(converted->text);
  EXPECT_EQ(converted->header.layer, 5);
}

}  // namespace
}  // namespace ostrel::test
