// The assembly XML: one Zel_Assembly element for each component, its values as attributes and its children inside it.
#include <array>
#include <string>
#include <string_view>

#include "nx/reader/components/component.h"
#include "nx/reader/components/xml_text.h"
#include "platform/files.h"
#include "runtime/value_format.h"
#include "util/number_text.h"

namespace ostrel {
namespace {

std::string Text(const Zel_String& text) { return EncodeUtf8(text.wide()); }

const char* Truth(bool value) { return value ? "TRUE" : "FALSE"; }

const char* KindText(ComponentKind kind) {
  if (kind == ComponentKind::Unknown) return "UNKNOWN";
  return kind == ComponentKind::Part ? "PART" : "ASSEMBLY";
}

const char* SubTypeText(ComponentSubType type) {
  constexpr std::array kTexts = {"CatiaV5 CGR",   "CatiaV5 SHAPE",  "CatiaV4 SESSION",
                                 "CatiaV4 MODEL", "CatiaV4 EXPORT", "CatiaV4 WORKSPACE"};
  // The subtraction is unsigned: a type before Cgr wraps round to a huge place and ends as
  // UNKNOWN, like one past the table. The texts must therefore follow the order of the enumerators
  // from Cgr on.
  const std::size_t place = static_cast<std::size_t>(type) - static_cast<std::size_t>(ComponentSubType::Cgr);
  return place < kTexts.size() ? kTexts[place] : "UNKNOWN";
}

std::string UuidText(const Zel_Uuid& uuid) {
  return FormatValueBySpec2("%x %x %x %x", uuid.words[0], uuid.words[1], uuid.words[2], uuid.words[3]);
}

// Writes thirteen numbers in braces: the x, y and z axes, the origin, then the scale. Without
// rotation, shift or scaling their values are 1 0 0, 0 1 0, 0 0 1, 0 0 0 and 1.
std::string MatrixText(const Zel_AxisSystem& matrix) {
  std::string text = "{";
  for (const Zel_Point3D& column : {Zel_Point3D(matrix.GetXAxis()), Zel_Point3D(matrix.GetYAxis()),
                                    Zel_Point3D(matrix.GetZAxis()), matrix.GetOrigin()}) {
    for (int axis = 0; axis < 3; ++axis) text += FixedText(column[axis]) + ' ';
  }
  return text + FixedText(matrix.GetScale()) + " }";
}

std::string PropertyText(const Zel_Property& property) {
  std::string text = Text(property.GetType()) + ' ' + Text(property.GetTitle()) + ' ' + Text(property.GetValue());
  // Quotes are gone before WriteXmlAttribute sees the text, so a value of 3" is written as 3_ and
  // not with an entity.
  ReplaceCharByText('"', "_", text);
  return text;
}

void WriteXmlAttribute(std::string& tag, std::string_view name, std::string value) {
  // This has to run before the quotes are replaced: it escapes ampersands, and would turn a
  // finished &quot; into &amp;quot;.
  EscapeXml(value);
  ReplaceCharByText('"', "&quot;", value);
  // An empty value is written as NULL, so no attribute is ever empty. The blank at the end
  // separates it from the next one.
  tag.append(name).append("=\"").append(value.empty() ? "NULL" : value).append("\" ");
}

// Attributes appear in the order of these calls, and each value passes through WriteXmlAttribute,
// which does the escaping.
std::string OpeningTag(const ComponentBody& body) {
  std::string tag = "<Zel_Assembly ";
  WriteXmlAttribute(tag, "Name", Text(body.Name));
  WriteXmlAttribute(tag, "FileRef", std::to_string(body.FileRef));
  WriteXmlAttribute(tag, "Id", std::to_string(body.Id));
  WriteXmlAttribute(tag, "Unit", body.Unit == Zel_Unit::Millimetre ? "MILLIMETER" : "INCH");
  WriteXmlAttribute(tag, "Version", Text(body.Version));
  WriteXmlAttribute(tag, "ConfigurationName", Text(body.ConfigurationName));
  WriteXmlAttribute(tag, "Attachment", Text(body.Attachment));
  WriteXmlAttribute(tag, "BodyAttachment", Text(body.BodyAttachment));
  WriteXmlAttribute(tag, "HelpName", Text(body.HelpName));
  WriteXmlAttribute(tag, "IdFile", Text(body.IdFile));
  WriteXmlAttribute(tag, "_DefaultIndex", std::to_string(body.ColourSlot1.index));
  WriteXmlAttribute(tag, "_UUID", UuidText(body.Uuid));
  WriteXmlAttribute(tag, "_ModelIndex", std::to_string(body.ModelIndex));
  WriteXmlAttribute(tag, "ProductReference", Text(body.ProductReference));
  WriteXmlAttribute(tag, "InstanceName", Text(body.InstanceName));
  WriteXmlAttribute(tag, "Hidden", Truth(body.Hidden));
  WriteXmlAttribute(tag, "Suppressed", Truth(body.Suppressed));
  WriteXmlAttribute(tag, "Flexible", Truth(body.Flexible));
  WriteXmlAttribute(tag, "Activated", Truth(body.Activated));
  WriteXmlAttribute(tag, "Type", KindText(body.Kind));
  WriteXmlAttribute(tag, "SubType", SubTypeText(body.SubType));
  WriteXmlAttribute(tag, "Matrix", MatrixText(body.Matrix));
  // The number in the name is the position in the list, from 0 on, which keeps the names unique
  // within the tag. The pointers must not be null.
  for (std::size_t i = 0; i < body.Attributes.size(); ++i) {
    WriteXmlAttribute(tag, "Attribute_" + std::to_string(i), PropertyText(*body.Attributes[i]));
  }
  WriteXmlAttribute(tag, "Size", std::to_string(body.children.size()));
  return tag + '>';
}

std::string ClosingText(const ComponentBody& body) {
  // Only a part has text of its own. The quotes around it survive, since EscapeXml leaves them
  // alone: a part named A&B gives "A&amp;B" before the closing tag.
  std::string content = body.Kind == ComponentKind::Part ? '"' + Text(body.Name) + '"' : "";
  EscapeXml(content);
  return content + "</Zel_Assembly>\n";
}

}  // namespace

// Writes the opening tag, the children by recursion, and then the closing text, so the nesting of
// elements follows the tree. The first failed write ends the whole run and leaves the stream with
// what was written until then.
bool Zel_Component::WriteXml(std::FILE* stream) const {
  if (!platform::Write(stream, OpeningTag(body_))) return false;
  for (const ComponentPtr& child : body_.children) {
    if (child && !child->WriteXml(stream)) return false;
  }
  return platform::Write(stream, ClosingText(body_));
}

bool Zel_Component::WriteXml(const std::filesystem::path& path) const {
  platform::File file = platform::OpenFile(path, "w");
  // Closing counts towards the result, because buffered output may fail only when it is flushed.
  // It is reached only after a complete write.
  return file && WriteXml(file.get()) && platform::Close(std::move(file));
}

}  // namespace ostrel
