/*
 * Walks the attributes of a kernel entity and, for a body whose values are collected, those of its
 * faces too. Each attribute is turned into nested tagged text, and on the way its integers may be
 * collected and its strings may set the marker. The marker is passed by reference through the
 * walk, where it carries the result out and also decides when to stop.
 */
#include "parasolid/attribute_dump.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "kernel/pk/attributes.h"
#include "kernel/pk/topology.h"
#include "platform/files.h"
#include "util/number_text.h"

namespace ostrel {
namespace {

constexpr std::string_view kCollectedAttribute = "SolidEdge/MNKR_ATTR_CID";

std::string Tagged(const std::string& tag, const std::string& content) {
  return "<" + tag + ">" + content + "</" + tag + ">\n";
}

std::string IntegerField(const PkArray<std::int32_t>& values) {
  std::string lines = "\n";
  for (const std::int32_t value : values) lines += Tagged("integer", std::to_string(value));
  return Tagged("PK_ATTRIB_field_integer_c", lines);
}

std::string RealField(const PkArray<double>& values) {
  std::string lines = "\n";
  for (const double value : values) lines += Tagged("double", FixedText(value));
  return Tagged("PK_ATTRIB_field_real_c", lines);
}

void DumpAttribute(std::FILE* stream, PK_ENTITY_t attribute, int& marker, std::vector<std::int32_t>* collected) {
  PK_ATTDEF_sf_t definition = PK_ATTDEF_ask(PK_ATTRIB_ask_attdef(attribute).value).value;
  std::string fields = "\n";
  // A string that sets the marker also ends this loop, so later fields of the same attribute are
  // not visited. Types other than integer and real are tried as strings, and a field that gives
  // none is left out.
  for (std::size_t field = 0; field < definition.field_types.size() && marker == 0; ++field) {
    const PK_ATTRIB_field_t type = definition.field_types[field];
    if (type == PK_ATTRIB_field_integer_c) {
      const PkArray<std::int32_t> values = PK_ATTRIB_ask_ints(attribute, field).value;
      if (stream != nullptr) fields += IntegerField(values);
      if (collected != nullptr && values.size() == 1 && definition.name == kCollectedAttribute) {
        collected->push_back(values.front());
      }
    } else if (type == PK_ATTRIB_field_real_c) {
      if (stream != nullptr) fields += RealField(PK_ATTRIB_ask_doubles(attribute, field).value);
    } else if (const PkResult<std::string> text = PK_ATTRIB_ask_string(attribute, field)) {
      if (stream != nullptr) fields += Tagged("PK_ATTRIB_field_string_c", text.value + "\n");
      // Both numbers are tested, so a string that holds "Type86" and "Type96" leaves 96.
      for (const int number : {86, 96}) {
        if (text->find("Type" + std::to_string(number)) != std::string::npos) marker = number;
      }
    }
  }
  // A slash would upset the tag, so it is replaced, but only after the comparison with
  // `kCollectedAttribute`, which contains one.
  std::ranges::replace(definition.name, '/', '_');
  if (stream != nullptr) platform::Write(stream, Tagged(definition.name, fields));
}

}  // namespace

void DumpPkAttributes(std::FILE* stream, PK_ENTITY_t tag, int& marker, std::vector<std::int32_t>* collected) {
  for (const PK_ENTITY_t attribute : PK_ENTITY_ask_attribs(tag, PK_ENTITY_null).value) {
    if (stream != nullptr) marker = 0;
    // This ends the loop over the entity's own attributes only; the faces of a body are still
    // visited below.
    if (marker != 0) break;
    DumpAttribute(stream, attribute, marker, collected);
  }
  if (collected == nullptr || PK_ENTITY_ask_class(tag).value != PK_CLASS_body) return;

  // Drops what the body's own attributes gave, along with anything that the caller had in the
  // list.
  collected->clear();
  for (const PK_ENTITY_t face : PK_BODY_ask_faces(tag).value) {
    // Each face starts with its own marker, so one face cannot cut short the next or change the
    // caller's marker. The recursion ends here, as a face is not a body.
    int face_marker = 0;
    DumpPkAttributes(stream, face, face_marker, collected);
  }
}

}  // namespace ostrel
