/*
 * Fills the members of an object record that do not depend on its class, from the fields of the
 * record head and the decoded display header. Several steps write the same members, so their order
 * decides which value stays: the text lines, for one, can come from three different fields. The
 * width of the part matters too, since single references are taken early in a fixed-width part and
 * late in a packed one.
 */
#include "nx/records/dispatch/shared_fields.h"

#include <utility>

#include "nx/records/attributes.h"
#include "nx/records/dispatch/object_reading.h"
#include "nx/records/field_keys.h"
#include "nx/records/record_colours.h"
#include "nx/records/tables/record_links.h"
#include "nx/records/text/keyword_refs.h"
#include "nx/records/text/text_template.h"

namespace ostrel {
namespace {

// The stored code of a sheet in inches.
constexpr int32_t kInchSheet = 1;

struct SingleReference {
  UgFieldKey key;
  int32_t UgObjectRecord::*member;
};

// Of two keys for one member, the later wins.
constexpr SingleReference kSingleReferences[] = {
    {field_key::kScalar, &UgObjectRecord::labelValue6},
    {field_key::kReference3c0171c1, &UgObjectRecord::labelValue1},
    {field_key::kCurveOwner, &UgObjectRecord::labelValue5},
    {field_key::kOtherCurveOwner, &UgObjectRecord::labelValue5},
    {field_key::kSegmentCurve, &UgObjectRecord::labelValue4},
    {field_key::kFixedSymbolPlacement, &UgObjectRecord::labelValue4},
    {field_key::kTextData, &UgObjectRecord::labelValue2},
    {field_key::kSymbolData, &UgObjectRecord::labelValue3},
};

// In a fixed-width part these give way to what the class's own steps find; in a packed part they prevail.
void TakeLinks(ObjectReading& reading) {
  // The table is walked in order and a key counts only if it holds exactly one reference. With
  // both curve owner keys present, `labelValue5` ends as the one under `kOtherCurveOwner`; if that
  // field is missing or holds two, the first owner stays.
  for (const SingleReference& link : kSingleReferences) reading.TakeOnlyRef(link.key, reading.record.*link.member);
  reading.TakeFirstRef(field_key::kTarget, reading.record.targetRef);
}

void TakeSheetFields(ObjectReading& reading) {
  UgObjectRecord& record = reading.record;
  const std::span<const int32_t> unit = reading.Ints(field_key::kSheetUnit);
  // Any other code, or none, leaves the unit as it was.
  if (!unit.empty() && unit[0] == kInchSheet) record.unit = UgUnits::Inch;

  if (const std::span<const double> size = reading.Doubles(field_key::kSheetSize); size.size() >= 2) {
    record.sheetHeight = size[0];
    record.sheetWidth = size[1];
  }

  // The first place is kept for the sheet's own view.
  reading.TakeDoubles(field_key::kSheetMembers, record.viewList);
  reading.TakeRefs(field_key::kSheetMembers, record.textList4);
  // Members 5 and 7 with sheet view 3 give {3, 5, 7}. Without a single sheet view the first place
  // stays 0, so readers can count on members starting at index 1. With neither members nor a view
  // the list stays empty.
  if (!record.textList4.empty() || reading.Ints(field_key::kSheetView).size() == 1) {
    record.textList4.insert(record.textList4.begin(), 0);
    reading.TakeOnlyRef(field_key::kSheetView, record.textList4.front());
  }
}

void TakeViewEdits(ObjectReading& reading) {
  std::vector<UgViewEdit> edits;
  for (const UgFieldKey key : {field_key::kViewEdits, field_key::kOtherViewEdits}) {
    const UgFieldValue* field = FindUgField(reading.head.fields, key, UgFieldKind::Ints);
    if (!field) continue;
    const std::vector<UgViewEdit> more = ReadUgViewEdits(*field, reading.object());
    edits.insert(edits.end(), more.begin(), more.end());
  }
  // The edits of both keys end up in one new entry, those of `kViewEdits` first. No entry is added
  // when there are none.
  if (!edits.empty()) reading.record.annotationEntries.emplace_back().items = std::move(edits);
}

// Replaces whatever lines the record had, so it must run after the steps that take texts from the
// record itself. Each text is read together with the first source, while `labelValue5` keeps the
// last one.
void TakeReferencedTexts(ObjectReading& reading) {
  const std::vector<int32_t> sources = reading.Refs(field_key::kReferencedTexts);
  if (sources.empty()) return;
  reading.part.view_state = 1;
  reading.record.labelValue5 = sources.back();
  reading.record.strings.clear();
  for (const int32_t source : sources) reading.record.strings.push_back(ReadUgReferencedText(source, sources.front()));
}

}  // namespace

void TakeObjectFields(ObjectReading& reading) {
  UgObjectRecord& record = reading.record;
  ReadUgEntryAttributes(reading.entry, reading.head.fields);
  CollectUgReferences(reading.object(), reading.head.fields, reading.entry.refSets);
  reading.TakeStrings(field_key::kOtherTextLines, record.strings);
  reading.TakeStrings(field_key::kStringAttributes, record.labelBlocks);
  reading.TakeRefs(field_key::kBodyViews, record.rowList);
  reading.TakeDoubles(field_key::kValues, record.finishList);
  // Must come before the steps of the class, which may then overwrite these links. Packed parts
  // take them in `TakeReferences` instead.
  if (!reading.in.packed()) TakeLinks(reading);
}

void TakeDisplayValues(ObjectReading& reading) {
  UgObjectRecord& record = reading.record;
  const UgDisplayHeader& display = reading.display;
  record.colour = UgColourId(display.colour);
  record.layer = display.layer;
  record.headerClass = display.header_group;
  record.lineFont = display.font;
  record.lineWidth = display.width;
  record.blanked = display.blanked;
}

void TakeNameAndTexts(ObjectReading& reading) {
  UgObjectRecord& record = reading.record;
  record.name = GetUgFieldString(reading.head.fields, field_key::kName);
  // An object without a name of its own goes by its text lines field.
  if (record.name.empty()) record.name = GetUgFieldString(reading.head.fields, field_key::kTextLines);

  std::vector<std::string> lines = GetUgFieldStrings(reading.head.fields, field_key::kTextLines);
  // Leaving here keeps the lines that `TakeObjectFields` may have stored from `kOtherTextLines`.
  if (lines.empty()) return;
  // Keyword references are expanded only in fixed-width parts; packed parts keep the text as
  // stored.
  if (!reading.in.packed()) {
    for (std::string& line : lines) line = ExpandUgKeywordRefs(line);
  }
  record.strings = std::move(lines);
}

void TakeViewFields(ObjectReading& reading) {
  UgObjectRecord& record = reading.record;
  reading.TakeRefs(field_key::kHidingViews, record.textList3);
  reading.TakeFirstRef(field_key::kOwningView, record.textValue);
  reading.TakeFirstRef(field_key::kMatrix, record.viewId);
  // Index 4 is the colour, but the whole style is ignored unless seven values are there. The view
  // it names replaces the one just taken from `kOwningView`.
  if (const std::span<const int32_t> style = reading.Ints(field_key::kTextStyle); style.size() >= 7) {
    reading.TakeFirstRef(field_key::kTextStyle, record.textValue);
    record.textColour = UgColourId(style[4]);
  }
  reading.TakeFirstRef(field_key::kOwningSheet, record.annotationValue1);
  record.annotationValue2 = !reading.Ints(field_key::kOwningSheet).empty();
  // True when the field is absent or empty, so the flag is the reverse of the stored suppression.
  record.annotationValue3 = reading.Ints(field_key::kConicSuppressed).empty();
  reading.TakeRefs(field_key::kViewBoundary, record.boundary);
  TakeSheetFields(reading);
  TakeViewEdits(reading);
}

void TakeReferences(ObjectReading& reading) {
  UgObjectRecord& record = reading.record;
  for (const UgFieldKey key : field_key::kMemberLists) {
    const std::vector<int32_t> members = reading.Refs(key);
    // Appends rather than replaces, so members put there by an earlier step stay in front.
    record.textList1.insert(record.textList1.end(), members.begin(), members.end());
  }
  reading.TakeRefs(field_key::kSectionSegments, record.refs);
  if (reading.in.packed()) {
    TakeLinks(reading);
  } else {
    // Runs after `TakeLinks` has set `targetRef` from `kTarget`, and so prevails over it when it
    // holds a single reference.
    reading.TakeOnlyRef(field_key::kFixedTarget, record.targetRef);
  }
  TakeReferencedTexts(reading);
}

}  // namespace ostrel
