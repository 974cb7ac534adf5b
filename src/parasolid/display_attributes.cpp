/*
 * Moves colours, names, alpha and the blanked flag between part data and kernel attributes. A
 * colour takes three shapes on the way: an index into the key table, four whole numbers, and the
 * kernel's three fractions, which have no place for alpha, so that alpha travels as an integer
 * attribute of its own. Colours and face names written by WriteColour and WriteName reuse the
 * first attribute found, so a second write replaces the first; integer attributes are added anew
 * with each call.
 */
#include "parasolid/display_attributes.h"

#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "kernel/pk/attributes.h"
#include "kernel/pk/topology.h"
#include "parasolid/kernel_arrays.h"
#include "runtime/config.h"
#include "util/keys.h"

namespace ostrel {
namespace {

using Colour = std::array<std::int32_t, 4>;

constexpr std::string_view kBlankedAttribute = "TYSA_BLANKED";
constexpr std::string_view kAlphaAttribute = "TYSA_ALPHA";
constexpr std::string_view kStyleAttribute = "SolidEdge/Styles";
// Serves both as the scale between fractions and whole components and as the alpha of an opaque
// colour.
constexpr std::int32_t kFullComponent = 255;
// The value of SHOW_ASSEMBLY under which a face's name carries the object that it comes from.
constexpr int kShowObjectsInNames = -1;

std::int32_t IndexOf(const Colour& colour) { return LookupKeyNumber4(colour[0], colour[1], colour[2], colour[3]); }

// An index that the table does not know gives four zeros.
Colour ColourOf(std::int32_t index) { return LookupKeyWords(index).value_or(Zel_Key(0, 0, 0, 0)).words; }

// The part's lookup goes by the negated number, so colour 12 is asked for as -12. The negation is
// done in 64 bits because the lowest 32-bit number has no positive counterpart. Without a lookup,
// or for an unknown number, the colour is all zeros.
Colour UserColour(const PkPartLookups& part, std::int32_t number) {
  const auto id = static_cast<std::int32_t>(-std::int64_t{number});
  return part.user_colour ? part.user_colour(id).value_or(Colour{}) : Colour{};
}

// Null when the entity has none.
PK_ENTITY_t FirstAttribute(PK_ENTITY_t entity, PK_ENTITY_t definition) {
  // A name that has no definition in the session leads here, and no entity can then carry the
  // attribute.
  if (definition == PK_ENTITY_null) return PK_ENTITY_null;
  const PkTags attributes = PK_ENTITY_ask_attribs(entity, definition).value;
  return attributes.empty() ? PK_ENTITY_null : attributes.front();
}

PK_ENTITY_t FirstAttribute(PK_ENTITY_t entity, std::string_view name) {
  return FirstAttribute(entity, PK_ATTDEF_find(name).value);
}

// The definition is looked up once and serves both the search and the creation.
PK_ENTITY_t FirstOrNewAttribute(PK_ENTITY_t entity, std::string_view name) {
  const PK_ENTITY_t definition = PK_ATTDEF_find(name).value;
  const PK_ENTITY_t first = FirstAttribute(entity, definition);
  return first != PK_ENTITY_null ? first : PK_ATTRIB_create_empty(entity, definition).value;
}

// Only the first three words are written, each as a fraction of 255: 51 becomes 0.2. The alpha
// word has to go through SetPkAlpha.
void WriteColour(PK_ENTITY_t face, const Colour& colour) {
  constexpr double kStep = 1.0 / kFullComponent;
  const std::array rgb = {colour[0] * kStep, colour[1] * kStep, colour[2] * kStep};
  PK_ATTRIB_set_doubles(FirstOrNewAttribute(face, kPkColourAttribute), 0, rgb);
}

// An empty name leaves a name that the face already has as it is.
void WriteName(PK_ENTITY_t face, std::string_view name) {
  if (!name.empty()) PK_ATTRIB_set_string(FirstOrNewAttribute(face, kPkNameAttribute), 0, name);
}

// The definition is the bridge's own. The owners with which a session first makes it stay in force.
void AddInteger(PK_ENTITY_t entity, std::string_view name, std::initializer_list<PK_CLASS_t> owners,
                std::int32_t value) {
  PK_ENTITY_t definition = PK_ATTDEF_find(name).value;
  if (definition == PK_ENTITY_null) {
    definition = PK_ATTDEF_create({std::string(name), owners, {PK_ATTRIB_field_integer_c}}).value;
  }
  PK_ATTRIB_set_ints(PK_ATTRIB_create_empty(entity, definition).value, 0, std::array{value});
}

std::vector<PK_ENTITY_t> ShellFacesOf(PK_ENTITY_t body) {
  std::vector<PK_ENTITY_t> faces;
  for (const PK_ENTITY_t shell : ListPkFaceShells(body)) {
    const PkResult<PkOrientedFaces> of_shell = PK_SHELL_ask_oriented_faces(shell);
    faces.insert(faces.end(), of_shell->faces.begin(), of_shell->faces.end());
  }
  // In a body that is not solid, a shell can meet one face from both sides and list it twice.
  // Without dropping the repeats, a caller that adds alpha would add it twice to such a face.
  return PK_BODY_ask_type(body).value == PK_BODY_type_solid_c ? faces : DistinctTags(faces);
}

}  // namespace

std::int32_t PkColourToIndex(std::span<const double, 3> rgb) {
  // A component was a whole number once, so only what has fallen just short of one is rounded up.
  const auto component = [](double share) {
    // A share of 0.9999 gives 254.97, whose fraction is above 0.9, and becomes 255; a share of 0.5
    // gives 127.5 and is cut to 127.
    const double value = share * kFullComponent;
    return TruncateToInt(value - TruncateToInt(value) > 0.9 ? value + 1 : value);
  };
  return IndexOf({component(rgb[0]), component(rgb[1]), component(rgb[2]), kFullComponent});
}

std::int32_t ReadPkFaceColour(PK_ENTITY_t face) {
  const PK_ENTITY_t attribute = FirstAttribute(face, kPkColourAttribute);
  if (attribute == PK_ENTITY_null) return 0;
  const PkArray<double> rgb = PK_ATTRIB_ask_doubles(attribute, 0).value;
  // The fixed span of three may be taken only from a list at least that long, so a shorter one
  // counts as no colour.
  return rgb.size() >= 3 ? PkColourToIndex(std::span(rgb).first<3>()) : 0;
}

// Empty when there is no attribute or the kernel cannot give its string; an empty string that it
// does give is still a name.
std::optional<std::string> ReadPkFaceName(PK_ENTITY_t face) {
  const PK_ENTITY_t attribute = FirstAttribute(face, kPkNameAttribute);
  if (attribute == PK_ENTITY_null) return std::nullopt;
  const PkResult<std::string> name = PK_ATTRIB_ask_string(attribute, 0);
  return name ? std::optional(name.value) : std::nullopt;
}

std::optional<std::int32_t> ReadSolidEdgeStyleColour(PK_ENTITY_t face, const PkPartLookups& part) {
  PK_ENTITY_t attribute = FirstAttribute(face, kStyleAttribute);
  // The body is asked only if the face has no style attribute at all. A face style that names no
  // colour still hides the body's.
  if (attribute == PK_ENTITY_null) attribute = FirstAttribute(PK_FACE_ask_body(face).value, kStyleAttribute);
  if (attribute == PK_ENTITY_null) return std::nullopt;

  // A style that names a colour has its top bit set and the colour's number in its low three bytes.
  constexpr std::int32_t kNumberMask = 0xFFFFFF;
  PkArray<std::int32_t> values = PK_ATTRIB_ask_ints(attribute, 0).value;
  // Makes the second and third values readable even when the attribute holds fewer.
  values.resize(3);
  // The top bit makes the number negative, so the sign tells whether a colour is named. The third
  // value goes before the second.
  const std::int32_t style = values[2] < 0 ? values[2] : values[1];
  if (style >= 0) return std::nullopt;
  // The mask drops the top byte: 0x80000005 names colour 5.
  return IndexOf(UserColour(part, style & kNumberMask));
}

void WriteUgFaceAttributesToBody(PK_ENTITY_t body, const PkPartLookups& part) {
  if (!part.face_header) return;
  const bool shows_objects = CurrentOptions().ug.show_assembly == kShowObjectsInNames;
  for (const PK_ENTITY_t face : ShellFacesOf(body)) {
    const PkResult<std::int32_t> identifier = PK_ENTITY_ask_identifier(face);
    // A face without an identifier cannot be matched to the part's data and keeps the attributes
    // it has.
    if (!identifier) continue;
    const st_header stored = part.face_header(identifier.value);
    const Colour colour = ColourOf(stored.colour);
    SetPkAlpha(face, colour[3]);
    WriteColour(face, colour);
    // An object with id 37 gives the prefix @VORN-37@ before the stored name. The prefix alone is
    // written as the name when the stored one is empty.
    std::string name = shows_objects ? "@VORN" + std::to_string(-std::int64_t{stored.id}) + "@" : "";
    WriteName(face, name.append(stored.name.view()));
  }
}

void BakeSolidEdgeStyleColours(PK_ENTITY_t body, const PkPartLookups& part) {
  for (const PK_ENTITY_t face : ShellFacesOf(body)) {
    const std::int32_t own = ReadPkFaceColour(face);
    // A face without a style colour falls back to its own and gets the same colour again. The
    // index 0 stands for no colour, and such a face is passed over below.
    const std::int32_t colour = ReadSolidEdgeStyleColour(face, part).value_or(own);
    if (colour > 0) WriteColour(face, ColourOf(colour));
  }
}

void SetPkBodyBlanked(PK_ENTITY_t body) { AddInteger(body, kBlankedAttribute, {PK_CLASS_body}, 1); }

void SetPkAlpha(PK_ENTITY_t entity, std::int32_t alpha) {
  AddInteger(entity, kAlphaAttribute, {PK_CLASS_body, PK_CLASS_face}, alpha);
}

void SetPkFacesAlpha(PK_ENTITY_t body, std::int32_t alpha) {
  for (const PK_ENTITY_t face : PK_BODY_ask_faces(body).value)
    AddInteger(face, kAlphaAttribute, {PK_CLASS_face}, alpha);
}

// Creates an attribute of its own, where WriteName would reuse one that is there.
void SetPkName(const st_header& header, PK_ENTITY_t entity) {
  if (header.name.empty()) return;
  PK_ATTRIB_set_string(PK_ATTRIB_create_empty(entity, PK_ATTDEF_find(kPkNameAttribute).value).value, 0, header.name);
}

// The number is passed as it is, since UserColour negates it. A number unknown to the part paints
// the faces black.
void SetPkBodyColour(PK_ENTITY_t body, std::int32_t user_colour, const PkPartLookups& part) {
  const Colour colour = UserColour(part, user_colour);
  for (const PK_ENTITY_t face : PK_BODY_ask_faces(body).value) WriteColour(face, colour);
}

}  // namespace ostrel
