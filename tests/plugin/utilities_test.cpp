// The general utilities, against the stand-in host.
#include <gmock/gmock.h>

#include <limits>

#include "plugin/host_version.h"
#include "plugin/stand_in_host.h"
#include "plugin/utilities/entities.h"
#include "plugin/utilities/file_exchange.h"
#include "plugin/utilities/messages.h"
#include "plugin/utilities/prompts.h"
#include "plugin/utilities/selection.h"
#include "plugin/utilities/shapes.h"
#include "plugin/utilities/string_arrays.h"
#include "plugin/utilities/symbol_tables.h"
#include "plugin/utilities/system_variables.h"
#include "support/scratch_folder.h"

namespace quillat::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Method = AcCmColor::Method;
using Points = std::vector<AcGePoint3d>;

constexpr ErrorStatus kSuccess = ErrorStatus::Success;

class Utilities : public testing::Test {
 protected:
  AcDbObjectId Add(EntityState state) { return drawing_.AddToModelSpace(MakeEntity(std::move(state))); }
  AcDbObjectId AddPoint(AcGePoint3d position) { return drawing_.AddToModelSpace(std::make_unique<Point>(position)); }
  // This looks at the stored state without opening the object, so it works even while the object
  // is open for writing.
  const EntityState& State(AcDbObjectId id) const { return drawing_.At<EntityState>(id); }

  StandInHost host_;
  // It refers into host_ and must stay declared after it.
  StandInDatabase& drawing_ = host_.drawing;
};

TEST_F(Utilities, TextsAndMessages) {
  // 19 is a gap among the known codes, while 433 and -1 lie just past the last one and below the
  // first. Each of them must give an empty text.
  const std::pair<int, std::wstring> texts[] = {{0, L"Success"}, {16, L"Null Object Id"},
                                                {19, L""},       {432, L"Make Me Proxy And Resurrect"},
                                                {433, L""},      {-1, L""}};
  for (const auto& [code, text] : texts) EXPECT_EQ(ErrorStatusText(ErrorStatus{code}), text);

  // The inserted text holds a "%s" of its own, which must come out as it is and not be formatted
  // again.
  ShowFormattedMessage(L"Note", MB_OK, L"%d%% of %s, %s", 50, L"a %s");
  // The accepted version shows nothing, so the screen below has one warning, from the refused one.
  EXPECT_TRUE(CheckHostVersion(10));
  EXPECT_FALSE(CheckHostVersion(2));
  EXPECT_THAT(host_.screen, ElementsAre(L"message [Note] 50% of a %s, %s",
                                        L"warning [Incompatible AutoCAD Version] This plug-in is designed to work with "
                                        L"AutoCAD 2000i based products only"));

  const std::wstring strings[] = {L"a", L"b", L"b"};
  // Of two equal strings the first is reported, and the case of letters counts.
  EXPECT_EQ(FindStringInArray(strings, L"b"), 1);
  EXPECT_EQ(FindStringInArray(strings, L"B"), -1);
  std::vector<std::uint16_t> units{9};
  // The 9 from before must go. The result counts the two characters, while the vector also holds
  // the closing zero.
  EXPECT_EQ(CopyStringToShorts(L"a\u56F3", units), 2);
  EXPECT_THAT(units, ElementsAre('a', 0x56F3, 0));
}

TEST_F(Utilities, SystemVariablesKeepTheirTypes) {
  host_.variables = {{L"LTSCALE", 1.0}, {L"OSMODE", std::int16_t{0}}, {L"CLAYER", L"0"}};
  // The host refuses a value of another type than the one it holds, so OSMODE can be set only if
  // the number is sent as a std::int16_t.
  EXPECT_TRUE(SetSysVarReal(L"LTSCALE", 2.5) && SetSysVarInt(L"OSMODE", 4) && SetSysVarString(L"CLAYER", L"A"));
  EXPECT_EQ(GetSysVarReal(L"LTSCALE"), 2.5);
  EXPECT_EQ(GetSysVarInt(L"OSMODE"), 4);
  EXPECT_EQ(GetSysVarString(L"CLAYER"), L"A");
  // An unknown name and a string asked of an integer variable must both read as false.
  EXPECT_FALSE(SetSysVarReal(L"NONE", 1) || GetSysVarReal(L"NONE") || GetSysVarString(L"OSMODE"));
}

TEST_F(Utilities, ThePalette) {
  // The first color byte is the lowest, so red is 0x0000FF and blue 0xFF0000. The last two, 0 and
  // 256, are ByBlock and ByLayer in AutoCAD and name no color of their own, so they give white.
  const std::pair<int, PackedRgb> colors[] = {{1, 0x0000FF},   {5, 0xFF0000},   {9, 0xC0C0C0},   {10, 0x0000FF},
                                              {11, 0x8080FF},  {50, 0x00FFFF},  {90, 0x00FF00},  {172, 0xCC0000},
                                              {240, 0x4000FF}, {250, 0x545454}, {254, 0xDDDDDD}, {0, kWhite},
                                              {256, kWhite}};
  for (const auto& [index, rgb] : colors) EXPECT_EQ(AciIndexToRgb(index), rgb) << index;
}

TEST_F(Utilities, LayersAreFoundOrMadeOnce) {
  AcDbObjectId id{}, again{};
  // Status 16 is the one with the text "Null Object Id". This call must come before the next,
  // which makes the layer.
  EXPECT_EQ(GetOrCreateLayer(L"A", WhenMissing::Fail, id), ErrorStatus{16});
  EXPECT_EQ(GetOrCreateLayer(L"A", WhenMissing::Create, id), kSuccess);
  // A second creation succeeds but hands back the first layer with its settings, so `off` stays
  // false.
  EXPECT_EQ(CreateLayer(L"A", {.off = true}, again), kSuccess);
  EXPECT_EQ(again, id);
  EXPECT_FALSE(drawing_.At<LayerRecord>(id).settings.off);
  EXPECT_EQ(CreateLayer(L"a*b", {}), kInvalidName);

  // The top byte 0xFF is not part of the color: the lower three, from the lowest up, are 1, 2 and
  // 3.
  ASSERT_EQ(CreateLayer(L"B", {.color = 0xFF030201, .frozen = true, .off = true}, id), kSuccess);
  const LayerSettings& made = drawing_.At<LayerRecord>(id).settings;
  EXPECT_EQ(made.color, AcCmColor::FromRgb({1, 2, 3}));
  EXPECT_TRUE(made.frozen && made.off && !made.locked);

  drawing_.AddLayer(L"Green", {AcCmColor::FromIndex(3)});
  EXPECT_EQ(GetLayerColorIndex(L"Green"), 3);
  EXPECT_EQ(GetLayerRgb(L"Green"), 0x00FF00u);
  int index = 0;
  EXPECT_EQ(GetLayerColorIndex(L"None", index), ErrorStatus::NullObjectId);
}

TEST_F(Utilities, AnEntityTellsItsProperties) {
  const AcDbObjectId layer = drawing_.AddLayer(L"Green", {AcCmColor::FromIndex(3)});
  // Layer, block and line get the indexes 3, 5 and 1, so a color taken from the wrong one shows up
  // below: ByLayer must give green, ByBlock blue, and the line's own color red.
  const AcDbObjectId block = drawing_.AddBlock(L"Bolt", 5);
  const auto add = [&](AcCmColor color) {
    return drawing_.AddEntity(
        MakeEntity({.class_name = L"AcDbLine", .layer = L"Green", .linetype = L"DASHED", .color = color}), block);
  };
  const AcDbObjectId line = add(AcCmColor::FromIndex(1));
  EXPECT_THAT(
      (std::vector{GetEntityLayer(line), GetEntityLinetype(line), GetEntityClassName(line), GetEntityBlockName(line)}),
      ElementsAre(L"Green", L"DASHED", L"AcDbLine", L"Bolt"));
  // LinetypeId enters a name on first use and finds it afterwards, so both sides get the same id.
  EXPECT_THAT((std::vector{GetEntityLayerId(line), GetEntityLinetypeId(line), GetEntityBlockId(line)}),
              ElementsAre(layer, drawing_.LinetypeId(L"DASHED"), block));
  std::wstring name;
  AcCmColor color;
  EXPECT_EQ(GetEntityLayerAndColor(line, name, color), kSuccess);
  EXPECT_TRUE(name == L"Green" && color == AcCmColor::FromIndex(1));

  EXPECT_EQ(GetEntityRgb(line), 0x0000FFu);
  EXPECT_EQ(GetEntityRgb(add({Method::ByLayer})), 0x00FF00u);
  EXPECT_EQ(GetEntityRgb(add({Method::ByBlock})), 0xFF0000u);
  EXPECT_EQ(GetEntityRgb(add(AcCmColor::FromRgb({1, 2, 3}))), 0x030201u);

  // The id of a layer is valid but does not belong to an entity, which must be reported as a
  // status.
  EXPECT_EQ(GetEntityLinetype(layer, name), ErrorStatus::NotThatKindOfClass);
  // While this is held, any further open of the line is refused. The functions that return a
  // status pass the refusal on; those that return a value fall back to an empty text or to white.
  const Opened<AcDbEntity> busy(line, OpenMode::Write);
  EXPECT_EQ(GetEntityLayerAndColor(line, name, color), kWasOpenForWrite);
  EXPECT_EQ(HighlightEntity(line), kWasOpenForWrite);
  EXPECT_EQ(GetEntityLayer(line), L"");
  EXPECT_EQ(GetEntityRgb(line), kWhite);
}

TEST_F(Utilities, NewEntitiesGetTheirLayerColorAndOwner) {
  EXPECT_EQ(AppendToModelSpace(MakeEntity({}), L"New", RgbBytes{0, 0, 1}), kSuccess);
  // Three zero bytes do not mean black: the entity gets color index 7. An empty layer name leaves
  // it on layer 0.
  EXPECT_EQ(AppendToModelSpace(MakeEntity({}), L"", RgbBytes{0, 0, 0}), kSuccess);
  // With a refused layer name nothing may be appended, so two entities are counted below.
  EXPECT_EQ(AppendToModelSpace(MakeEntity({}), L"a*b", AcCmColor::FromIndex(1)), kInvalidName);
  EXPECT_EQ(AppendToModelSpace(nullptr), ErrorStatus::NullEntityPointer);
  const std::vector<AcDbObjectId> added = drawing_.Entities();
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(GetEntityLayerId(added[0]), drawing_.FindLayer(L"New"));
  EXPECT_EQ(State(added[0]).color, AcCmColor::FromRgb({0, 0, 1}));
  EXPECT_EQ(State(added[1]).layer, L"0");
  EXPECT_EQ(State(added[1]).color, AcCmColor::FromIndex(7));

  AcDbObjectId id{};
  // The temporary lives to the end of the full expression, so the block record is open for writing
  // throughout the call, as AppendEntity demands.
  EXPECT_EQ(AppendToModelSpace(MakeEntity({}), id,
                               &*Opened<AcDbBlockTableRecord>(drawing_.AddBlock(L"Bolt", 7), OpenMode::Write)),
            kSuccess);
  EXPECT_EQ(GetEntityBlockName(id), L"Bolt");
  // Without a mode the entity is not opened for writing, so the change must be refused.
  EXPECT_EQ(SetEntityRgbColor(*Opened<AcDbEntity>(id), {1, 1, 1}), kNotOpenForWrite);
  EXPECT_EQ(SetEntityLayerAndRgbColor(*Opened<AcDbEntity>(id, OpenMode::Write), L"New", {}), kSuccess);
  EXPECT_TRUE(State(id).layer == L"New" && State(id).color == AcCmColor::FromIndex(7));
}

TEST_F(Utilities, AFailedEraseIsReportedAfterTheOthersAreDone) {
  CreateLayer(L"Locked", {.locked = true});
  // The second entity is refused for its locked layer, and the null id has no entity name. The
  // last one stands behind both, so its removal shows that a failure does not end the loop.
  const std::vector ids{Add({}), Add({.layer = L"Locked"}), AcDbObjectId::Null, Add({})};
  EXPECT_FALSE(DeleteEntities(ids));
  EXPECT_THAT(drawing_.Entities(), ElementsAre(ids[1]));
  EXPECT_TRUE(DeleteEntities(std::vector{Add({})}));
}

TEST_F(Utilities, APolygonMeshBecomesFaces) {
  using Faces = std::vector<AcDbFaceRecord>;
  // The source has 2 rows of 3 vertices, numbered from 1: 1 2 3, then 4 5 6. An open mesh has 1 *
  // 2 faces. Closing n joins the last column to the first and gives 1 * 3, closing m joins the
  // last row to the first and gives 2 * 2, and both together give 2 * 3.
  const auto faces = [](bool m_closed, bool n_closed) {
    const PolygonMesh source({2, m_closed}, {3, n_closed});
    PolyFaceMesh target;
    EXPECT_EQ(PolygonMeshToPolyFaceMesh(source, target), kSuccess);
    // The faces refer to vertices by number, so the points must be copied in the same order.
    EXPECT_EQ(target.points, source.points);
    return target.faces;
  };
  EXPECT_EQ(faces(false, false), (Faces{{1, 2, 5, 4}, {2, 3, 6, 5}}));
  EXPECT_EQ(faces(false, true), (Faces{{1, 2, 5, 4}, {2, 3, 6, 5}, {3, 1, 4, 6}}));
  EXPECT_EQ(faces(true, false), (Faces{{1, 2, 5, 4}, {2, 3, 6, 5}, {4, 5, 2, 1}, {5, 6, 3, 2}}));
  EXPECT_EQ(faces(true, true),
            (Faces{{1, 2, 5, 4}, {2, 3, 6, 5}, {3, 1, 4, 6}, {4, 5, 2, 1}, {5, 6, 3, 2}, {6, 4, 1, 3}}));
}

TEST_F(Utilities, SamplingACurveAlwaysEnds) {
  const auto sample = [](double length, double step) {
    Polyline line;
    // The line is not in the drawing. A new object counts as open for writing, so it takes
    // vertices without being opened.
    for (const double x : {0.0, length}) Append3dPolylineVertex(line, {x});
    Points points;
    return SampleCurvePoints(line, step, points) ? std::optional(points) : std::nullopt;
  };
  // The end point is added although 8 is no multiple of 3. In the next case the last step lands on
  // it, and it must not appear twice.
  EXPECT_EQ(sample(8, 3), (Points{{0}, {3}, {6}, {8}}));
  EXPECT_EQ(sample(8, 4), (Points{{0}, {4}, {8}}));
  EXPECT_EQ(sample(0, 1), (Points{{0}}));
  // 1e-300 is positive but would ask for about 8e300 points. NaN compares false with every number,
  // so a plain test for zero or less would let it through.
  for (const double step : {0.0, -1.0, 1e-300, std::numeric_limits<double>::quiet_NaN()})
    EXPECT_FALSE(sample(8, step)) << step;
}

TEST_F(Utilities, KeywordPrompts) {
  // RTNONE takes the default and RTCAN gives no value. The last RTNONE meets a prompt that has no
  // default, so it gives no value either.
  host_.answers = {{RTNONE}, {RTNORM, L"N"}, {RTNORM, L"YES"}, {RTCAN}, {RTNORM, L"Inch"}, {RTNONE}, {RTNONE}};
  EXPECT_EQ(AskYesNo(L"Go", true), true);
  EXPECT_EQ(AskYesNo(L"Go", true), false);
  EXPECT_EQ(AskYesNo(L"Go", false), true);
  EXPECT_EQ(AskYesNo(L"Go", true), std::nullopt);
  EXPECT_EQ(AskKeyword(L"Unit", L"Mm Inch Foot", L"Mm"), L"Inch");
  EXPECT_EQ(AskKeyword(L"Unit", L"Mm Inch Foot", L"Mm"), L"Mm");
  EXPECT_EQ(AskKeyword(L"Unit", L"Mm Inch"), std::nullopt);
  // Behind the bar stand the keywords that the host was given. A prompt without a default lacks
  // the part in angle brackets.
  EXPECT_EQ(host_.prompts[2], L"Go [Yes/No] <No>: |Yes No");
  EXPECT_EQ(host_.prompts[4], L"Unit [Mm/Inch/Foot] <Mm>: |Mm Inch Foot");
  EXPECT_EQ(host_.prompts[6], L"Unit [Mm/Inch] : |Mm Inch");
}

TEST_F(Utilities, APickIsRepeatedUntilItFitsOrIsCancelled) {
  const AcDbObjectId line = Add({.class_name = L"AcDbLine"}), point = AddPoint({});
  // The first pick uses three answers: a miss, an entity of the wrong class and one that fits. The
  // cancellation ends the second pick, and the last answer belongs to SelectEntity.
  host_.answers = {{RTERROR}, {.entities = {line}}, {.entities = {point}}, {RTCAN}, {.entities = {line}}};
  const PickedEntity picked = SelectEntityOfClass(L"", L"AcDbPoint", Highlight::Yes).value();
  EXPECT_TRUE(picked.id == point && picked.point == StandInHost::kPickPoint);
  // An entity that was filtered out must not be left highlighted.
  EXPECT_TRUE(State(point).highlighted && !State(line).highlighted);
  EXPECT_EQ(host_.printed, L"\nObject not selected\n\nObject was filtered out\n");

  EXPECT_FALSE(SelectEntityOfClass(L"Which?", L"AcDbPoint", Highlight::No));
  EXPECT_EQ(GetLastErrorText(), L"Object selection cancelled");
  EXPECT_TRUE(SelectEntity(L"", Highlight::Yes) && State(line).highlighted);
  EXPECT_EQ(host_.prompts[0] + host_.prompts[3], L"Select an object:Which?");
}

TEST_F(Utilities, SelectionSets) {
  // The error text is read only when the result is empty, so a success cannot show the message of
  // an earlier failure.
  const auto failure = [](const std::vector<AcDbObjectId>& ids) { return ids.empty() ? GetLastErrorText() : L"none"; };
  EXPECT_EQ(failure(SelectAllEntities()), L"Drawing empty");
  const AcDbObjectId line = Add({.class_name = L"AcDbLine"}), point = AddPoint({4, 5, 6});
  EXPECT_THAT(SelectAllEntities(), ElementsAre(line, point));

  const Answer both{.entities = {line, point}};
  const std::wstring lines[] = {L"AcDbArc", L"AcDbLine"};
  // Each call below that asks the user takes one answer, the SelectPoints at the end included.
  // SelectAllEntities asks nothing and takes none.
  host_.answers = {both, both, both, {RTNORM}, {RTCAN}, {.entities = {point}}, {RTCAN}};
  EXPECT_THAT(SelectEntities(L"", Highlight::No), ElementsAre(line, point));
  EXPECT_THAT(SelectEntitiesFiltered(L"Lines: ", lines, Highlight::Yes), ElementsAre(line));
  EXPECT_TRUE(State(line).highlighted && !State(point).highlighted);
  EXPECT_EQ(host_.printed, L"1 object(s) were filtered out\n");
  // The point that is already there shows that SelectPoints adds to the vector. Of the two
  // entities picked, the line contributes nothing.
  Points points{{1}};
  EXPECT_TRUE(SelectPoints(points));
  EXPECT_EQ(points, (Points{{1}, {4, 5, 6}}));
  // An empty prompt is sent without mode or texts. One with words of its own goes with the mode
  // ":$" and a text for removing.
  EXPECT_THAT(host_.prompts, ElementsAre(L"||", L":$|Lines: |Remove objects", L":$|Select points: |Remove objects"));

  // An answer without entities and a cancelled one are told apart by their texts.
  EXPECT_EQ(failure(SelectEntities(L"", Highlight::No)), L"No objects selected");
  EXPECT_EQ(failure(SelectEntities(L"", Highlight::No)), L"No entities selected");
  EXPECT_EQ(failure(SelectEntitiesFiltered(L"", lines, Highlight::No)), L"No valid objects selected");
  EXPECT_FALSE(SelectPoints(points));
}

TEST_F(Utilities, BodiesGoOutToAFileAndComeBack) {
  const ostrel::test::ScratchFolder folder;
  EXPECT_FALSE(ImportAcisFile(folder / "a.sat", Zoom::ToExtents));
  EXPECT_EQ(GetLastErrorText(), L"File Not Found");
  // The export must fail as a whole because of the null id, and the entity before it must be
  // closed again, or the host complains at the end.
  EXPECT_FALSE(ExportAcisFile(folder / "a.sat", std::vector{Add({}), AcDbObjectId::Null}));
  EXPECT_EQ(GetLastErrorText(), L"Null Object Id");

  EXPECT_TRUE(ExportAcisFile(folder / "a.sat", std::vector{Add({}), Add({})}));
  EXPECT_TRUE(ImportAcisFile(folder / "a.sat", Zoom::No));
  // The command list is looked at between the two imports, to show that the first ran no zoom.
  EXPECT_THAT(host_.commands_run, IsEmpty());
  EXPECT_TRUE(ImportAcisFile(folder / "a.sat", Zoom::ToExtents));
  EXPECT_THAT(host_.commands_run, ElementsAre(L"_zoom _extents"));
  // Each import adds two bodies, which makes four. The exported entities have no type and are not
  // counted.
  EXPECT_EQ(drawing_.Entities(L"BODY").size(), 4u);
}

}  // namespace
}  // namespace quillat::test
