/*
 * Turns the decoded fields of an object into one list of typed attributes. Each helper picks the
 * values under its own field key, pairs them with their titles by position and appends to a shared
 * vector. Most need only the fields; reference attributes also read other objects, to which the
 * fields merely point. ReadUgKeyedFields runs the helpers in a fixed order and hands the finished
 * vector to the list.
 */
#include "nx/records/attributes.h"

#include <string>
#include <utility>
#include <vector>

#include "nx/partfile/value_coding.h"
#include "nx/records/field_keys.h"
#include "nx/records/read_object.h"
#include "nx/records/tables/object_table.h"

namespace ostrel {
namespace {

using Attributes = std::vector<UgAttributeEntry>;

// A title whose values are missing gives no attribute.
void AddNumbers(const UgFieldValueList& fields, Attributes& attributes) {
  // Titles and numbers lie under the same key as separate lists, and the title at one place
  // belongs to the number at the same place. The shorter list sets the end.
  const auto integers = GetUgFieldInts(fields, field_key::kIntegerAttributes);
  std::vector<std::string> titles = GetUgFieldStrings(fields, field_key::kIntegerAttributes);
  for (size_t i = 0; i < titles.size() && i < integers.size(); ++i) {
    attributes.push_back({.type = UgAttributeType::Integer, .title = titles[i], .integer = integers[i]});
  }
  const auto reals = GetUgFieldDoubles(fields, field_key::kRealAttributes);
  titles = GetUgFieldStrings(fields, field_key::kRealAttributes);
  for (size_t i = 0; i < titles.size() && i < reals.size(); ++i) {
    attributes.push_back({.type = UgAttributeType::Real, .title = titles[i], .real = reals[i]});
  }
}

void AddValueless(const UgFieldValueList& fields, Attributes& attributes) {
  const std::vector<std::string> texts = GetUgFieldStrings(fields, field_key::kNullAttributes);
  // The titles are the texts at 0, 2, 4 and so on; the text after each is skipped.
  for (size_t i = 0; i < texts.size(); i += 2) {
    attributes.push_back({.type = UgAttributeType::NoValue, .title = texts[i]});
  }
}

// A date has three integers: the day, the time of day and one more.
void AddDates(const UgFieldValueList& fields, Attributes& attributes) {
  const auto values = GetUgFieldInts(fields, field_key::kDateAttributes);
  const std::vector<std::string> titles = GetUgFieldStrings(fields, field_key::kDateAttributes);
  // Only the first two integers of a date are used, so the bound asks for no third. With five
  // integers, the second date reads those at 3 and 4 and is still taken.
  for (size_t i = 0; i < titles.size() && 3 * i + 1 < values.size(); ++i) {
    attributes.push_back(
        {.type = UgAttributeType::Date, .title = titles[i], .text = FormatUgDate(values[3 * i], values[3 * i + 1])});
  }
}

void AddStrings(const UgFieldValueList& fields, Attributes& attributes) {
  std::vector<std::string> texts = GetUgFieldStrings(fields, field_key::kStringAttributes);
  // A last title without a value gets an empty one, which keeps texts[i + 1] within the list.
  if (texts.size() % 2 != 0) texts.emplace_back();
  for (size_t i = 0; i < texts.size(); i += 2) {
    attributes.push_back({.type = UgAttributeType::String, .title = texts[i], .text = texts[i + 1]});
  }
}

// The value is that of the scalar which a text quotes, and the title lies in an object of its own.
void AddReferences(const UgFieldValueList& fields, int32_t object, Attributes& attributes) {
  const std::vector<int32_t> definitions = GetUgFieldRefs(fields, field_key::kReferenceAttributeTitles, object);
  if (definitions.empty()) return;
  const std::vector<int32_t> texts = GetUgFieldRefs(fields, field_key::kReferenceAttributes, object);
  // Titles take two references for each text: text 0 goes with definition 0, text 1 with
  // definition 2. A text whose definition is missing ends the loop.
  for (size_t i = 0; i < texts.size() && 2 * i < definitions.size(); ++i) {
    const int32_t scalar = ReadUgObject(texts[i]).labelValue6;
    // Zero means that the text quotes no scalar, so there is no value to give.
    if (scalar == 0) continue;
    const double value = ReadUgObject(scalar).arrowLength;
    const std::vector<std::string> titles = ReadUgObject(definitions[2 * i]).strings;
    if (!titles.empty()) attributes.push_back({.type = UgAttributeType::Reference, .title = titles[0], .real = value});
  }
}

}  // namespace

void ReadUgKeyedFields(UgAttributeList& list, int32_t object, const UgFieldValueList& fields) {
  // Both conditions must hold to keep the list. One that was read but came out empty is read
  // again, and entries without the flag are replaced.
  if (list.readFlag && !list.entries.empty()) return;
  Attributes attributes;
  AddNumbers(fields, attributes);
  AddValueless(fields, attributes);
  AddDates(fields, attributes);
  AddStrings(fields, attributes);
  AddReferences(fields, object, attributes);
  // The list is changed only here, after all helpers have run, so that it does not hold half of
  // the attributes in between.
  list.readFlag = true;
  list.entries = std::move(attributes);
}

void ReadUgEntryAttributes(UgObjectEntry& entry, const UgFieldValueList& fields) {
  ReadUgKeyedFields(entry.attributes, entry.objectIndex, fields);
}

}  // namespace ostrel
