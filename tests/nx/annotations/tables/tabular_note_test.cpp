// Tables in built parts: their grids, cell texts and merged cells.
#include "nx/annotations/tables/tabular_note.h"

#include <map>

#include "../text/text_fixture.h"
#include "nx/annotations/tables/tabular_grid.h"
#include "nx/annotations/tables/tabular_note_entity.h"
#include "nx/records/appearance/colour_table.h"
#include "support/annotation_builder.h"
#include "support/runtime_scopes.h"

namespace ostrel::test {
namespace {

// One grid cell as a test describes it. The defaults give an empty, left-justified cell with both
// of its own edges, so a test names only what it checks. Several tests fill it by position, as in
// {"A", kUgCellCentre, {0, 2}}, so new fields belong at the end.
struct Cell {
  std::string text;
  int32_t justification = kUgCellLeft;
  std::vector<size_t> covers;  // Cells are numbered row by row.
  bool edges = true;
  // Goes to the lower edge alone. With -1 the edge takes the colour of the section.
  int32_t edge_colour = -1;
  std::vector<double> attributes{1, 2, 1, 0, 0, 1, 0, 0, 0};
};

// Cells are 20 wide and 10 high.
struct Table {
  size_t rows = 1;
  size_t columns = 1;
  std::map<size_t, Cell> cells;
  Zel_Point3D anchor;
  uint8_t corner = 1;
  bool shadow = false;  // The section repeats the cells, as a header does.
  // These rows keep their cells and stay in the columns, but the section lists no strip for them,
  // so rows and columns disagree.
  size_t rows_left_out = 0;
  bool in_model = false;  // It stands upright, in the XZ plane.
};

class TabularNote : public testing::Test {
 protected:
  // Writes the display record of one cell field by field, and the order of the calls is the layout
  // that the reader expects. `all` must already hold every cell of the table, because a merged
  // cell may refer to one that comes after it. A cover number outside the table makes `at` throw.
  static void WriteCell(PartObject& object, const Cell& cell, const PartObjects& all) {
    RecordWriter& out = object.Display().Short(0).Text(cell.text).Count(cell.covers.size());
    for (const size_t covered : cell.covers) out.Ref(all.at(covered));
    out.Ints({0, 0}).Count(0).Text("").Count(0).Text("").Text("").Text("").Text("");
    for (const double attribute : cell.attributes) out.Float(attribute);
    // `edges` goes in twice, once for the lower and once for the right edge, so a cell has both or
    // neither.
    out.Ints({1, 1, 1, cell.edge_colour, cell.edges, 3, -1, cell.edges, 3}).Short(0);
    out.Byte(static_cast<uint8_t>(cell.justification)).Byte(kUgCellCentre);
  }

  // Takes the table by value because `table.cells[at]` inserts a default cell wherever the test
  // named none. For a 2 by 3 table with two named cells, the other four are made here.
  static PartObjects AddCells(PartBuilder& part, Table table) {
    std::vector<PartObject*> objects(table.rows * table.columns);
    PartObjects cells;
    // The objects are all created before the first record is written, so that a cell can refer
    // forward to another. The pointers are kept for that second pass.
    for (PartObject*& object : objects) cells.push_back(*(object = &part.Add("TABNOT_cell")));
    for (size_t at = 0; at < objects.size(); ++at) WriteCell(*objects[at], table.cells[at], cells);
    for (size_t at = 0; at < objects.size() && table.shadow; ++at) {
      PartObject& shadow = part.Add("TABNOT_shadow_cell");
      // The shadow refers to the real cell and takes its place in the returned list. Rows and
      // columns then list shadows, while the covers written above still point at real cells.
      shadow.Display().Short(0).Ref(std::exchange(cells[at], shadow));
    }
    return cells;
  }

  // A row or a column of every `step`-th cell.
  static const PartObject& AddStrip(PartObject& strip, const PartObjects& cells, size_t first, size_t count,
                                    size_t step, double offset) {
    RecordWriter& out = strip.Display().Count(count);
    // In a table of three columns, the second column starts at 1 with step 3 and takes cells 1 and
    // 4, while the second row starts at 3 with step 1 and takes 3, 4 and 5.
    for (size_t at = 0; at < count; ++at) out.Ref(cells[first + at * step]);
    out.Int(0).Float(1).Float(offset);
    return strip;
  }

  // Builds a whole part around the table, loads it and converts its section. The cells come first
  // because the strips refer to them, and the strips are added while the section's own record is
  // being written. Defaults are millimetres and the corner numbered 1.
  Ref<st_geometric_set> Convert(const Table& table, UgUnits units = UgUnits::Millimetre) {
    PartBuilder part;
    AddPartTables(part, {.units = units});
    const PartObjects cells = AddCells(part, table);
    PartObject& section = part.Add("TABNOT_section");
    // The two axes are X and Z, so rows that go down in the table go down in Z.
    if (table.in_model) section.Link(field_key::kMatrix, AddMatrix(part, {1, 0, 0, 0, 0, 1}));
    RecordWriter& out = section.Display({.colour = kGreyNumber, .layer = 9}).Short(0);
    out.Ref(AddAnnotationPoint(part, table.anchor)).Zeros(74).Count(table.columns);
    for (size_t at = 0; at < table.columns; ++at) {
      // The offset is the far edge of the column, 20 for the first and 40 for the second. Rows
      // below do the same downwards with -10 and -20.
      out.Ref(AddStrip(part.Add("TABNOT_col"), cells, at, table.rows, table.columns, 20.0 * double(at + 1)));
    }
    out.Count(table.rows - table.rows_left_out);
    for (size_t at = 0; at < table.rows - table.rows_left_out; ++at) {
      out.Ref(AddStrip(part.Add("TABNOT_row"), cells, at * table.columns, table.columns, 1, -10.0 * double(at + 1)));
    }
    out.Count(0).Float(0).Float(0).Float(0).Int(0).Byte(0).Byte(table.corner).Byte(0);

    // The conversion gets just an index and works on the loaded part, so the part has to be in
    // place first. A second call in the same test replaces the part of the first.
    part_.emplace(part)->sheet_mode = table.in_model ? UgSheetMode::Model : UgSheetMode::Sheet;
    (*part_)->view_blanking_active = table.in_model;
    return ConvertUgTabularNote(section.index());
  }

  std::vector<std::string> Draw(const Table& table) { return Drawn(Convert(table)->elements); }

  ScopedConfig config_;
  // Declared after the configuration, so it is destroyed before it.
  std::optional<LoadedPart> part_;
};

TEST_F(TabularNote, EachCellDrawsItsTextAndItsLowerAndRightEdge) {
  const Ref<st_geometric_set> set =
      Convert({.columns = 2,
               .cells = {{0, {.text = "A", .edge_colour = kRedNumber}}, {1, {.edges = false}}},
               .anchor = {100, 50, 0}});
  // The upper and left borders come first, then the text, lower edge and right edge of each cell.
  // The text starts 1 inside the cell, and its height of 2 is centred on y 45, which puts it at
  // 44. The second cell has no edges and no text and adds nothing.
  EXPECT_THAT(Drawn(set->elements),
              ElementsAre("100,50 140,50", "100,50 100,40", "A 101,44 2x2", "100,40 120,40", "120,50 120,40"));
  EXPECT_EQ(set->elements[3]->entity->header.colour, GetColourIndex(kRed));
  EXPECT_EQ(set->elements[4]->entity->header.colour, GetColourIndex(kGrey));
  EXPECT_EQ(set->elements[4]->header.layer, 9);
}

// Cells of 2 per character are assumed: ABCD is 8 wide and, centred in 20, starts at 6.
// Right-justified text ends at the cell's edge, so a width of 4 starts at 16. The long text would
// need 38 and is squeezed into the 19 that remain after the left margin. A final newline adds no
// line, and a code that shows nothing leaves no text.
TEST_F(TabularNote, TextsAreJustifiedCentredAndSqueezed) {
  const std::pair<Cell, std::vector<std::string>> cases[] = {
      {{"ABCD", kUgCellCentre}, {"ABCD 6,-6 8x2"}},
      {{"图号", kUgCellRight}, {"图号 16,-6 4x2"}},
      {{"far too long a text", kUgCellRight}, {"far too long a text 1,-6 19x2"}},
      {{"ABCD\n\xC3\xA9\xFF\n", kUgCellCentre}, {"ABCD 6,-4 8x2", "\xE9\xFF 8,-7 4x2"}},
      {{"<U>AB<U>"}, {"1,-6.25 5,-6.25", "AB 1,-6 4x2"}},
      {{"<C1.0>"}, {}}};
  for (const auto& [cell, expected] : cases) {
    const std::vector<std::string> drawn = Draw({.cells = {{0, cell}}});
    // Cuts off the two borders in front and the cell's two edges behind, leaving the text and its
    // underline.
    EXPECT_EQ(std::vector(drawn.begin() + 2, drawn.end() - 2), expected) << cell.text;
  }
}

TEST_F(TabularNote, AnOpenUnderlineStaysInItsCell) {
  // Two borders, two texts, two edges for each cell and one underline make nine. An underline that
  // ran on into the second cell would make ten.
  EXPECT_THAT(Draw({.columns = 2, .cells = {{0, {"<U>A"}}, {1, {"B"}}}}), SizeIs(9));
}

// The table is 40 wide and 30 high. Corners 1 to 4 are upper left, upper right, lower left and
// lower right, so with corner 3 the table rises from the anchor and its upper border lies at y 30.
TEST_F(TabularNote, TheSectionsOwnCornerLiesOnTheAnchor) {
  const std::pair<uint8_t, std::string> upper_borders[] = {
      {1, "0,0 40,0"}, {2, "-40,0 0,0"}, {3, "0,30 40,30"}, {4, "-40,30 0,30"}};
  for (const auto& [corner, border] : upper_borders)
    EXPECT_EQ(Draw({.rows = 3, .columns = 2, .corner = corner})[0], border);

  // Sizes are converted along with the anchor: 1 inch becomes 25.4, and the far end at 21 inches
  // becomes 533.4.
  config_->transformation.inch_to_mm = 1;
  EXPECT_EQ(Drawn(Convert({.anchor = {1, 0, 0}, .corner = 3}, UgUnits::Inch)->elements)[0], "25.4,254 533.4,254");
}

TEST_F(TabularNote, InTheModelATableStandsInItsOwnPlane) {
  const Ref<st_geometric_set> set = Convert({.cells = {{0, {"A"}}}, .anchor = {5, 7, 30}, .in_model = true});
  // The left border drops by the row height from z 30 to 20, while y stays at 7.
  EXPECT_EQ(set->elements.at(1)->Get<st_line>()->end_pnt, Zel_Point3D(5, 7, 20));
  EXPECT_EQ(set->elements.at(2)->Get<st_composite_text>()->collected_text[0]->position(), Zel_Point3D(6, 7, 24));
}

// The cell with the covers need not be the first of its group: cell 1 covers its neighbours on
// both sides. The merged area is 60 wide, so a text of 2 starts at 29, and the text of a covered
// cell is not drawn.
TEST_F(TabularNote, MergedCellsAreDrawnAsOne) {
  const Cell hidden{"hidden"};
  EXPECT_THAT(Draw({.columns = 3, .cells = {{0, hidden}, {1, {"A", kUgCellCentre, {0, 2}}}}}),
              ElementsAre("0,0 60,0", "0,0 0,-10", "A 29,-6 2x2", "0,-10 60,-10", "60,0 60,-10"));
  // The lower edge is that of the lowest cell.
  EXPECT_THAT(Draw({.rows = 3, .cells = {{0, hidden}, {1, {"A", kUgCellLeft, {0, 2}}}, {2, {.edges = false}}}}),
              ElementsAre("0,0 20,0", "0,0 0,-30", "A 1,-16 2x2", "20,0 20,-30"));
  // Cell 0 takes a block of two by two, 40 wide and 20 high, and cells 2 and 5 keep their own
  // edges. With shadows the rows list other objects than the covers do, yet the drawing must be
  // the same.
  for (const bool shadow : {false, true}) {
    EXPECT_THAT(
        Draw({.rows = 2, .columns = 3, .cells = {{0, {"A", kUgCellCentre, {1, 3, 4}}}, {4, hidden}}, .shadow = shadow}),
        ElementsAre("0,0 60,0", "0,0 0,-20", "A 19,-11 2x2", "0,-20 40,-20", "40,0 40,-20", "40,-10 60,-10",
                    "60,0 60,-10", "40,-20 60,-20", "60,-10 60,-20"));
  }
}

TEST_F(TabularNote, ASectionThatIsNoGridDrawsNothing) {
  // The columns hold two cells each but there is one row, and in the next case no row at all. The
  // result is an empty set and not null, also for index 0.
  EXPECT_THAT(Draw({.rows = 2, .rows_left_out = 1}), IsEmpty());
  EXPECT_THAT(Draw({.rows_left_out = 1}), IsEmpty());
  EXPECT_THAT(ConvertUgTabularNote(0)->elements, IsEmpty());
  EXPECT_THAT(ConvertUgTabularNoteEntity(0)->elements, IsEmpty());
}

TEST_F(TabularNote, TheOlderFormHangsFromItsAnchor) {
  PartBuilder part;
  AddPartTables(part);
  const PartObjects cells =
      AddCells(part, {.columns = 2, .cells = {{0, {.text = "AB", .attributes = {0, 0, 0, 2, 0, 15, -2.5, 0, 0}}}}});
  PartObject& table = part.Add("TABNOT_entity");
  RecordWriter& out = table.Display({.layer = 9}).Ref(AddAnnotationPoint(part, {100, 50, 0}));
  // This form has no strips: it holds the column widths 10 and 20, the row height 5 and the cells
  // themselves.
  out.Doubles(std::vector<double>(10)).Count(2).Doubles({10, 20}).Count(1).Double(5).Count(0).Count(2).Refs(cells);
  part_.emplace(part);
  const Ref<st_geometric_set> set = ConvertUgTabularNoteEntity(table.index());
  // Here the borders are the upper and left edges of each cell. The text lies at the anchor plus
  // 15 and minus 2.5, less half its height of 2, so its place comes from the cell's attributes and
  // not from the cell's box.
  EXPECT_THAT(Drawn(set->elements),
              ElementsAre("100,50 110,50", "110,50 130,50", "100,50 100,45", "110,50 110,45", "AB 115,46.5 4x2"));
  EXPECT_EQ(set->elements[0]->entity->header.layer, 9);
}

}  // namespace
}  // namespace ostrel::test
