// The layouts of occurrences, instances and part references.
#include "nx/records/assembly/occurrence_records.h"

#include <algorithm>
#include <cmath>

#include "nx/partfile/part_context.h"
#include "nx/partfile/record_fields.h"
#include "nx/records/assembly/component_tree.h"
#include "nx/records/attributes.h"
#include "nx/records/field_keys.h"
#include "nx/records/read_object.h"
#include "nx/records/readers/record_items.h"
#include "nx/records/tables/class_records.h"
#include "nx/records/tables/extra_objects.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/part_tables.h"
#include "nx/records/tables/units.h"
#include "nx/records/views/layer_visibility.h"
#include "platform/encoding.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

constexpr UgFieldKey kDisplayBitsKey = 0x11EE0;
constexpr UgFieldKey kPartValueKey = 0x67714E;
constexpr UgFieldKey kReferenceSetsKey = 0x280158C1;

constexpr int32_t kUgLevelV16 = 16;
constexpr int32_t kInstanceType = 68;
constexpr size_t kMatrixSize = 16;

// The shift binds tighter than the mask, so bits count from 0 at the low end: `Bit(4, 2)` is true.
constexpr bool Bit(int32_t word, int bit) { return (word >> bit & 1) != 0; }

// A flag stands before the text, and the text follows when the flag is set. Callers that drop the
// result still have to make the call, since it moves the cursor past the text.
std::optional<std::string> ReadOptionalText(RecordCursor& in) {
  if (!in.Flag()) return std::nullopt;
  return ReadUgString(in);
}

// The last element divides the others. It is 25.4 or its inverse where a component's unit is not the assembly's, and
// the translation is then in the component's unit.
Zel_AxisSystem ReadPlacement(RecordCursor& in, UgUnits units) {
  const std::array<double, kMatrixSize> matrix = in.Doubles<kMatrixSize>();
  const auto divides_by = [&](double value) { return std::abs(matrix.back() - value) < kPointTolerance; };
  // An inch part holds the translation in inches unless the last element is 25.4; another part
  // holds it in inches when the last element is 1/25.4. In an inch part with a last element of 1,
  // an origin at x = 2 becomes 50.8, so the placement comes out in millimetres in both cases.
  const bool in_inches =
      units == UgUnits::Inch ? !divides_by(kMillimetresPerInch) : divides_by(1 / kMillimetresPerInch);
  Zel_AxisSystem placement;
  // The last element lies outside the twelve that are passed on, so it decides the unit above but
  // puts no scale into the placement.
  SetAxisSystemFromMatrix(std::span(matrix).first<12>(), placement);
  if (in_inches) placement.SetOrigin(placement.GetOrigin() * kMillimetresPerInch);
  return placement;
}

// The seven words of the display block, and the tail word behind them.
void TakeDisplayWords(ComponentInfoData& data) {
  // `words[7]` is filled from the tail of the record, so this has to run after
  // `ReadUgOccurrenceTail`.
  const int32_t colour = data.words[4], layer = data.words[5], attribute = data.words[6], tail = data.words[7];
  data.colour = colour & 0xFF;
  data.layer = layer;
  // Bits 8 and 9 give the mode, bits 10 to 12 the style. An attribute word of 0x0704 gives mode 3,
  // style 1 and, by bit 2, hidden.
  data.displayMode = attribute >> 8 & 3;
  data.displayStyle = attribute >> 10 & 7;
  data.hidden = Bit(attribute, 2);
  data.colourSet = Bit(tail, 0);
  data.layerSet = Bit(tail, 1);
  data.tailBit2 = Bit(tail, 2);
  data.tailBit3 = Bit(tail, 3);
  data.tailFlagHigh = Bit(tail, 8);
}

// An empty name leaves the old one alone. This runs before the instance is read, and
// `ReadUgInstanceObject` gives way to a name that is already there.
void ReadUgKeyedInstanceName(const UgFieldValueList& fields, ComponentInfoData& data) {
  if (const std::string name = GetUgFieldString(fields, field_key::kName); !name.empty()) data.instanceName = name;
}

void ReadUgKeyedDisplayBits(const UgFieldValueList& fields, ComponentInfoData& data) {
  const std::span<const int32_t> values = GetUgFieldInts(fields, kDisplayBitsKey);
  if (values.empty()) return;
  // A value of 0x4012 gives the code 0x12, with flag A set and flag B clear.
  data.displayCode = values[0] & 0xFF;
  data.displayFlagA = Bit(values[0], 14);
  data.displayFlagB = Bit(values[0], 13);
}

void ReadUgKeyedPartValue(const UgFieldValueList& fields, ComponentInfoData& data) {
  if (const std::span<const double> values = GetUgFieldDoubles(fields, kPartValueKey); values.size() >= 7) {
    data.partValue = values[6];
  }
}

// A shadow occurrence looks as the occurrence does that it stands for.
void CopyShadowSource(const ComponentInfoData& source, ComponentInfoData& data) {
  data.layer = source.layer;
  data.colourSet = source.colourSet;
  data.colour = source.colour;
  data.displayCode = source.tailFlagHigh;
  data.instanceName = source.instanceName;
  data.configurationName = source.configurationName;
  data.altName = source.altName;
  data.index = source.index;
}

// Number 12 and a set named BODY give "12_BODY".
Zel_String ReferenceSetText(int32_t number, const UgReferenceSetEntry& set) {
  return std::to_string(number) + "_" + set.name;
}

}  // namespace

// A record with its cursor behind the fields.
struct UgOccurrenceReader::Record {
  RecordCursor in;
  UgFieldValueList fields;
};

UgOccurrenceReader::UgOccurrenceReader(UgPartContext& part, const UgPartFileTable& files)
    : part_(part), files_(files), count_(GetUgClassTable(part, UgClassBlock::Occurrences).object_count()) {}

UgOccurrenceReader::Record UgOccurrenceReader::Open(int32_t object) const {
  RecordCursor in = OpenUgClassRecord(part_, GetUgClassTable(part_, UgClassBlock::Occurrences), object);
  UgFieldValueList fields = ReadUgRecord(part_, in).fields;
  return {in, std::move(fields)};
}

// Each class covers a run of objects: a first object of 5 and a count of 3 take 5, 6 and 7. The
// difference is compared rather than the sum, which could overflow.
std::string UgOccurrenceReader::GetUgObjectClassName(int32_t object) const {
  for (const UgClassDef& definition : GetUgClassTable(part_, UgClassBlock::Occurrences).classes) {
    if (object >= definition.first_object && object - definition.first_object < definition.object_count) {
      return definition.name;
    }
  }
  // An object outside the runs gets a text that matches no class name, so callers can compare the
  // result without a range check of their own.
  return "out : " + std::to_string(object) + " " + std::to_string(count_);
}

int32_t UgOccurrenceReader::ReadRootOccurrence() const {
  const UgClassTable& table = GetUgClassTable(part_, UgClassBlock::Occurrences);
  const UgClassDef* parts = table.FindClass("OCC_part");
  // The root is taken from the first `OCC_part` object; a block without one has no root.
  if (parts == nullptr || parts->object_count == 0) return UgOccurrenceLinks::kNone;
  RecordCursor in = OpenUgClassRecord(part_, table, parts->first_object);
  in.SkipShorts(2);
  in.SkipInts();
  return in.ObjectRef();
}

// Goes from the extra object of the occurrence block to its id, and from the id to an index in the
// main block. The id at that index is compared with the one sought, so an index that belongs to
// another object is turned into -1.
int32_t UgOccurrenceReader::FindUgObjectListIndex(int32_t extra_object) const {
  const std::optional<int32_t> id = FindUgExtraObject(part_, UgClassBlock::Occurrences, extra_object);
  const UgClassTable& main = GetUgClassTable(part_, UgClassBlock::Main);
  const int32_t index = id ? FindUgObjectIdIndex(*id, main) : -1;
  return id && GetUgObjectIdAt(index, main) == id ? index : -1;
}

void UgOccurrenceReader::ReadAttributes(const Record& record, std::vector<NamedItem>& items) const {
  UgAttributeList attributes;
  ReadUgKeyedFields(attributes, record.in.object_index(), record.fields);
  // The list is emptied first, so what the caller had in it is replaced; the title and value pairs
  // are then added behind the converted attributes.
  items.clear();
  ConvertUgPartAttributes(attributes, items);
  ReadUgTitleValuePairs(record, items);
}

// Titles and values are text objects of the main block. Each title is listed with a second number.
void UgOccurrenceReader::ReadUgTitleValuePairs(const Record& record, std::vector<NamedItem>& items) const {
  std::vector<const UgFieldValue*> title_lists, value_lists;
  for (const UgFieldValue& field : record.fields) {
    if (field.key == field_key::kReferenceAttributeTitles) title_lists.push_back(&field);
    if (field.key == field_key::kReferencedTexts) value_lists.push_back(&field);
  }
  const auto first_line = [&](int32_t reference) -> std::optional<std::string> {
    const int32_t object = FindUgObjectListIndex(ShiftUgRef(reference, UgOccurrenceReferenceShift()));
    // `ReadUgObject` is not told a block, so the main one is selected for the call. The scope
    // guard selects the occurrence block again on each way out, the early return included; the
    // reads that follow rely on that.
    SelectUgPartTable(part_, UgClassBlock::Main);
    const ScopeExit back([&] { SelectUgPartTable(part_, UgClassBlock::Occurrences); });
    const UgObjectRecord text = ReadUgObject(object);
    if (text.strings.empty()) return std::nullopt;
    return text.strings.front();
  };
  // The lists pair up by their order in the record; a title list without a value list, or the
  // reverse, is passed over.
  for (size_t list = 0; list < std::min(title_lists.size(), value_lists.size()); ++list) {
    const std::vector<int32_t>&titles = title_lists[list]->ints, &values = value_lists[list]->ints;
    // Titles 10, 1, 11, 1 with values 20, 21 give the pairs 10 with 20 and 11 with 21. Values
    // beyond the last title are left out.
    for (size_t i = 0; i < values.size() && 2 * i < titles.size(); ++i) {
      const std::optional<std::string> title = first_line(titles[2 * i]), value = first_line(values[i]);
      if (title && value) items.push_back({*title, Zel_String(*value)});
    }
  }
}

UgOccurrenceLinks UgOccurrenceReader::ReadUgOccurrence(int32_t object, ComponentInfoData& data) const {
  Record record = Open(object);
  RecordCursor& in = record.in;
  ReadAttributes(record, data.attributes);
  ReadUgKeyedInstanceName(record.fields, data);
  ReadUgKeyedDisplayBits(record.fields, data);
  data.altKey = 0;

  // The first seven words stand here, the eighth behind the links and texts. Casting to unsigned
  // keeps a set top bit from making a word negative when it is widened later.
  for (uint16_t& word : std::span(data.words).first<7>()) word = static_cast<uint16_t>(in.Short());
  data.placement = ReadPlacement(in, part_.units);
  UgOccurrenceLinks links;
  links.first_child = in.ObjectRef();
  links.next_sibling = in.ObjectRef();
  // This text and the two references after it are read for their length alone, to bring the cursor
  // to the reference set.
  ReadOptionalText(in);
  in.ObjectRef();
  in.ObjectRef();
  if (const std::optional<std::string> reference_set = ReadOptionalText(in)) data.configurationName = *reference_set;
  SkipUgBytes(in, 4);
  // The order of these three calls matters: the tail supplies the last word, the display words
  // give the layer and its flag, and the layer settings use both and read on where the tail ended.
  data.words.back() = ReadUgOccurrenceTail(record, links, data);
  TakeDisplayWords(data);
  TakeLayerSettings(object, record, data);
  // A record that ran out gives links that lead nowhere, though `data` may already be partly
  // filled.
  return in.failed() ? UgOccurrenceLinks() : links;
}

uint16_t UgOccurrenceReader::ReadUgOccurrenceTail(Record& record, UgOccurrenceLinks& links,
                                                  ComponentInfoData& data) const {
  RecordCursor& in = record.in;
  const int32_t level = part_.version_level;
  // This reference is read at each level, but serves as the part reference only from `kUgLevelV15`
  // up to below `kUgLevelNx2`; later levels hold another one further on.
  const int32_t first_reference = ReadUgRelativeRef(in, count_);
  data.index = 0;
  if (level >= kUgLevelNx5) {
    links.instance = in.ObjectRef();
    SkipUgBytes(in, 4);
    links.part_reference = ReadUgRelativeRef(in, count_);
    data.index = in.ObjectRef();
    SkipUgBytes(in, 4);
  } else if (level >= kUgLevelV15) {
    SkipUgBytes(in, 4);
    data.index = in.ObjectRef();
    links.instance = in.ObjectRef();
    if (level >= kUgLevelV16) {
      // Below `kUgLevelV16` the extra integer may be absent. It is looked at first and taken when
      // it is -1, otherwise it belongs to what follows.
      SkipUgBytes(in, 4);
    } else if (in.Peek().Int() == -1) {
      in.Int();
    }
    links.part_reference = level >= kUgLevelNx2 ? ReadUgRelativeRef(in, count_) : first_reference;
  }
  // A reference to an object of another class is dropped, so an instance link that is not `kNone`
  // can be opened as an `OCC_instance`.
  if (GetUgObjectClassName(links.instance) != "OCC_instance") links.instance = UgOccurrenceLinks::kNone;
  const auto tail = static_cast<uint16_t>(in.Short());
  in.Skip(2);
  return tail;
}

void UgOccurrenceReader::TakeLayerSettings(int32_t object, Record& record, ComponentInfoData& data) const {
  // A shadow occurrence has a further matrix and the occurrence it stands for behind the tail. The
  // part's own tree must be filled before such records are read, or `Find` has no source to give
  // and nothing is copied.
  if (GetUgObjectClassName(object) == "OCC_shadow_part_occ") {
    record.in.SkipDoubles(kMatrixSize);
    data.altKey = record.in.ObjectRef();
    if (const ComponentInfo* source = part_.assembly->tree.Find(data.altKey)) {
      data.layerSet = source->data.layerSet;
      if (data.layerSet && part_.sheet_mode == UgSheetMode::Promotions) CopyShadowSource(source->data, data);
    }
  }
  // Tested after the copy, so that a shadow occurrence in the promotions mode is judged by the
  // layer of its source. This can hide a component but does not show one that its attribute word
  // has hidden.
  if (data.layerSet && !IsUgLayerShownInAnyView(data.layer)) data.hidden = true;
}

std::optional<UgInstanceRecord> UgOccurrenceReader::ReadInstance(int32_t object) const {
  Record record = Open(object);
  RecordCursor& in = record.in;
  if (!record.fields.empty() && part_.version_level == kUgLevelNx2 && part_.field_order) {
    in.SkipRefs();
    in.Byte();
  }
  // Values in braces are evaluated from left to right, so the four words are read in file order,
  // and below them the matrix comes last. Plain function arguments would not promise that.
  const std::array<int32_t, 4> words{in.Short(), in.Short(), in.Short(), in.Short()};
  UgInstanceRecord instance{.typed = words.front() == kInstanceType || words.back() == kInstanceType,
                            .matrix = in.Doubles<kMatrixSize>()};
  // The part reference has three places: before the skipped bytes below `kUgLevelNx3`, at the end
  // of the record from there to below `kUgLevelNx5`, and right behind the skipped bytes from then
  // on. At the older levels that last place holds the second reference instead.
  const bool part_stands_first = part_.version_level < kUgLevelNx3;
  const bool part_stands_last = !part_stands_first && part_.version_level < kUgLevelNx5;
  if (part_stands_first) instance.part_reference = ReadUgRelativeRef(in, count_);
  SkipUgBytes(in, 4);
  (part_stands_first || part_stands_last ? instance.second_reference : instance.part_reference) =
      ReadUgRelativeRef(in, count_);
  in.ObjectRef();
  in.ObjectRef();
  instance.name = ReadOptionalText(in);
  ReadOptionalText(in);
  instance.reference_set = ReadOptionalText(in);
  if (part_stands_last) instance.part_reference = ReadUgRelativeRef(in, count_);
  const std::span<const int32_t> sets = GetUgFieldInts(record.fields, kReferenceSetsKey);
  instance.parent_sets.assign(sets.begin(), sets.end());
  if (in.failed()) return std::nullopt;
  return instance;
}

// The tree takes the names whatever the words before the matrix hold.
void UgOccurrenceReader::ReadUgInstanceObject(int32_t object, ComponentInfoData& data) const {
  // An instance that cannot be read counts as an empty one: the set ids are cleared and the names
  // stay as they were.
  const UgInstanceRecord instance = ReadInstance(object).value_or(UgInstanceRecord());
  data.referenceSetIds = instance.parent_sets;
  if (instance.reference_set) data.altName = *instance.reference_set;
  // The text " inherited ", blanks included, is not taken as a name. A name from the keyed fields
  // wins, and `hasInstanceName` then stays untouched.
  if (instance.name && *instance.name != " inherited " && data.instanceName.Length() == 0) {
    data.instanceName = *instance.name;
    data.hasInstanceName = true;
  }
}

int32_t UgOccurrenceReader::ReadUgPartReference(int32_t object, ComponentInfoData& data) const {
  Record record = Open(object);
  // These go into a list of their own, since `ReadAttributes` would otherwise empty the one filled
  // from the occurrence.
  ReadAttributes(record, data.moreAttributes);
  ReadUgKeyedPartValue(record.fields, data);
  record.in.SkipShorts(7);
  return ReadUgRelativeRef(record.in, count_);
}

// None stands for the assembly's own part.
int32_t UgOccurrenceReader::FollowUgPartReference(int32_t reference, ComponentInfoData& data) const {
  // One `OCC_part_reference` is followed, and the class is then looked up again for what it points
  // to. A number outside the block passes through unchanged, for the caller to look up among the
  // part files.
  if (GetUgObjectClassName(reference) == "OCC_part_reference") reference = ReadUgPartReference(reference, data);
  return GetUgObjectClassName(reference) == "OCC_part" ? UgOccurrenceLinks::kNone : reference;
}

UgPartFileEntry UgOccurrenceReader::ResolveUgOccurrencePart(int32_t reference, ComponentInfoData& data) const {
  const int32_t target = FollowUgPartReference(reference, data);
  // References past the objects of the block count on into the part files: with 40 objects, 42
  // means entry 2. The wider type keeps the subtraction from overflowing.
  if (target != UgOccurrenceLinks::kNone) return GetUgPartFileEntry(int64_t{target} - count_, files_);
  return {.text = "2RM" + platform::NarrowText(part_.part_path.filename()),
          .folder = platform::NarrowText(part_.part_path.parent_path() / ""),
          .kind = UgPartFileEntry::kOwnFile};
}

void UgOccurrenceReader::ResolveUgReferenceSetNames(int32_t instance, ComponentInfoData& data) const {
  // The main block knows the instance as one of its own extra objects.
  const std::optional<int32_t> id = GetUgObjectIdAt(instance, GetUgClassTable(part_, UgClassBlock::Occurrences));
  const auto is_instance = [&](int32_t member) { return FindUgExtraObject(part_, UgClassBlock::Main, member) == id; };

  // The ids are moved out as they are resolved, so a second call adds nothing twice.
  for (const int32_t reference : std::exchange(data.referenceSetIds, {})) {
    const int32_t object = FindUgObjectListIndex(ShiftUgRef(reference, UgOccurrenceReferenceShift()));
    if (object < 0) continue;
    bool named = false;
    for (const UgReferenceSetEntry& set : part_.tables->group_table) {
      // The set that is the referenced object itself is taken in any case; another is taken if it
      // holds the instance and nothing has been named yet for this reference. For object 7, a set
      // at index 3 that holds the instance and then the set at index 7 are both listed, but a
      // further holder after them is not.
      if (set.objectIndex != object && (named || std::ranges::none_of(set.members, is_instance))) continue;
      // The number in front is that of the referenced object, even when the name comes from
      // another set that holds the instance.
      data.referenceSets.push_back(ReferenceSetText(object, set));
      named = true;
    }
  }
}

}  // namespace ostrel
