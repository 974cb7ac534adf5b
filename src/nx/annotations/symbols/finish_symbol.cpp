/*
 * Gathers a combined surface-finish symbol from the objects that its instance refers to. One
 * symbol is made first and handed from step to step: the attributes give it a name and texts, the
 * references give it leaders, and the user symbols are merged in last. The texts are laid out in a
 * record borrowed from the linked data of the instance, with the height and font of a second one.
 * A step that finds nothing leaves the symbol as it is, so the result is never null.
 */
#include "nx/annotations/symbols/finish_symbol.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "nx/annotations/dimensions/leader_points.h"
#include "nx/annotations/pmi/symbol_merging.h"
#include "nx/annotations/symbols/label_leader.h"
#include "nx/annotations/symbols/symbol_parts.h"
#include "nx/annotations/symbols/user_symbol.h"
#include "nx/annotations/text/annotation_text.h"
#include "nx/annotations/text/output_lines.h"
#include "nx/partfile/part_context.h"
#include "nx/records/appearance/font_table.h"
#include "nx/records/read_object.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/record_links.h"
#include "nx/records/views/view_transforms.h"

namespace ostrel {
namespace {

using enum ObjectKind;

// The lines that the attributes give. The last attribute that has any decides.
struct AttributeText {
  std::vector<std::string> lines;
  bool has_style_height = false;  // Then the first two lines are as high as the text style says.
};

bool IsValueKind(ObjectKind kind) {
  return kind == SMSP_VAL_url || kind == SMSP_VAL_string || kind == SMSP_VAL_integer || kind == SMSP_VAL_number;
}

// The symbol is named after its last attribute that has a name.
AttributeText ReadAttributes(const UgObjectRecord& instance, st_symbol& symbol) {
  AttributeText text;
  for (const int32_t object : instance.textList1) {
    UgObjectRecord attribute = ReadUgObject(object);
    if (!attribute.name.empty()) symbol.header.name = attribute.name;
    // Any attribute with a link sets this, even when a later one supplies the lines.
    if (attribute.linkedRef != 0) text.has_style_height = true;
    if (IsValueKind(GetUgObjectKind(attribute.linkedRef))) {
      // A value gives two lines, the name of the attribute and below it the name of the linked
      // object.
      text.lines = {attribute.name, ReadUgObject(attribute.linkedRef).name};
    }
    // The strings of a coordinate note replace the lines that the same attribute gave through its
    // link.
    if (IsUgObjectOfKind(object, SMSP_ATT_coord_note)) text.lines = std::move(attribute.strings);
  }
  return text;
}

// The record that a data reference of the instance leads to.
UgObjectRecord ReadLinkedData(int32_t reference) {
  // Two steps: the reference names a data object, and that one is read. Without a link the record
  // is empty, and `AddAttributeTexts` stops at its missing text runs.
  const int32_t data = ReadUgObject(reference).linkedRef;
  return data != 0 ? ReadUgObject(data) : UgObjectRecord();
}

// One run for each line, stacked downwards from the anchor.
void PlaceRuns(UgObjectRecord& record, const UgTextRun& style, const Zel_Point3D& anchor, bool has_style_height) {
  // There must be at least one run. The height of the box is taken before the resize, from the
  // second run where there is one.
  std::vector<UgTextRun>& runs = record.textRuns;
  const double box_height = runs[runs.size() > 1 ? 1 : 0].height;
  // Further lines repeat the last stored run, and runs beyond the last line are dropped.
  runs.resize(record.strings.size(), UgTextRun(runs.back()));
  const double first_drop = GetUgFontTableValue(style.fontNumber);
  for (size_t line = 0; line < runs.size(); ++line) {
    UgTextRun& run = runs[line];
    run.x = anchor.x;
    // Lines are two text heights apart. With a first drop of 1 and a height of 3, they lie 3, 9
    // and 15 below the anchor.
    run.y = anchor.y - (first_drop + 2.0 * static_cast<double>(line)) * style.height;
    run.z = anchor.z;
    run.size = box_height;
    if (has_style_height && line < 2) run.height = style.height;
    // An estimate of one text height for each byte, so 4 bytes at a height of 3 are 12 wide. The
    // first run has its final height by now, and that height counts for all lines.
    run.width = static_cast<double>(record.strings[line].size()) * runs.front().height;
  }
}

void AddAttributeTexts(const UgObjectRecord& instance, st_symbol& symbol) {
  AttributeText text = ReadAttributes(instance, symbol);
  const UgObjectRecord style = ReadLinkedData(instance.labelValue2);
  UgObjectRecord record = ReadLinkedData(instance.labelValue3);
  // The symbol keeps the name from its attributes even when no text is drawn.
  if (text.lines.empty() || style.textRuns.empty() || record.textRuns.empty()) return;

  Zel_Point3D anchor = ReadUgAnnotationPoint(instance.anchorPoint).value_or(Zel_Point3D());
  if (CurrentPart().view_blanking_active) anchor = TransformUgViewPoint(anchor, instance);
  record.strings = std::move(text.lines);
  // The text belongs to the view of the instance, not to that of the record it borrows.
  record.viewId = instance.viewId;
  PlaceRuns(record, style.textRuns.front(), anchor, text.has_style_height);
  AppendCompositeTextToSymbol(ConvertUgAnnotationText(record).text, symbol);
}

void AddLeaders(const UgObjectRecord& instance, st_symbol& symbol) {
  // Stands in for a label. Its `text` stays empty, so `ConvertSheetLabel` finds no caption and
  // lets the elbow grow with the symbol scale.
  UgObjectRecord label;
  label.symbolScale = instance.symbolScale;
  label.viewId = instance.viewId;
  for (const int32_t object : instance.refs) {
    UgLabelLeader leader = ConvertSheetLabel(ReadUgObjectFirstRef(object), label);
    if (leader.extra_leader) {
      AddPolylinesToSymbol({&leader.extra_leader, 1}, symbol);
      // A leader that lacks its first point is drawn as a plain line, and a small arrowhead at the
      // end of that line replaces its terminator.
      leader.terminator = MakeStubTerminator(*leader.extra_leader);
    }
    // Null for a leader without points, which adds nothing.
    if (leader.terminator) symbol.leaders.push_back(leader.terminator);
  }
}

}  // namespace

Ref<st_symbol> ConvertUgCombinedFinishSymbol(int32_t object) {
  const UgObjectRecord instance = ReadUgObject(object);
  Ref<st_symbol> symbol = st_new_symbol();
  SetEntityColourAndLayer(instance.colour, instance.layer, *symbol);
  AddAttributeTexts(instance, *symbol);
  AddLeaders(instance, *symbol);
  for (const int32_t holder : instance.textList2) {
    const int32_t user_symbol = ReadUgObject(holder).linkedRef;
    if (user_symbol != 0) MergeIntoSymbolEntity(*symbol, ConvertUgUserSymbol(user_symbol));
  }
  return symbol;
}

// Takes only the last point of the line; the direction of the line has no effect on the head.
Ref<st_leader_terminator> MakeStubTerminator(const st_polyline& line) {
  constexpr int32_t kClosedArrow = 2;
  constexpr double kLeaderLength = 0.001;  // Just enough to give the head a direction.
  const UgArrowhead head{.tip = line.points.back(), .length = 0.125, .width = kPi / 6, .type = kClosedArrow};
  const Zel_Point3D below = head.tip - kUnitY * kLeaderLength;
  // All four points coincide just below the tip, so the leader shows no line of its own.
  return NewLeaderTerminator(head, std::array{below, below, below, below}, 0, 0);
}

}  // namespace ostrel
