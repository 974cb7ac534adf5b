/*
 * Collects the name, colour, layer and identifier of a converted face from the kernel and the
 * current session. Without a session the layer is -1 and the source format Unknown, so the choices
 * that depend on the format take their plain course.
 */
#include "parasolid/faces/face_attributes.h"

#include <limits>

#include "kernel/pk/topology.h"
#include "parasolid/display_attributes.h"
#include "runtime/reports.h"

namespace ostrel {

std::int32_t CurrentFaceLayer() { return CurrentUgSession() != nullptr ? CurrentUgSession()->faceLayer : -1; }

SourceFormat CurrentSourceFormat() {
  return CurrentUgSession() != nullptr ? CurrentUgSession()->InputFormat : SourceFormat::Unknown;
}

bool NamesFacesByIdentifier() {
  return CurrentSourceFormat() == SourceFormat::SolidWorks || CurrentSourceFormat() == SourceFormat::SolidEdge;
}

std::optional<std::int32_t> OriginalFaceIdentifier(PK_ENTITY_t face) {
  const std::int32_t identifier = PK_ENTITY_ask_identifier(face).value;
  // A face without a positive identifier gives nothing, even if its user field is set.
  if (identifier <= 0) return std::nullopt;
  const std::int32_t origin = PK_ENTITY_ask_user_field(face).value;
  // A piece carries the identifier of its original face as a negative user field: -57 gives 57.
  // The smallest integer is excluded because its negation would overflow.
  return origin < 0 && origin != std::numeric_limits<std::int32_t>::min() ? -origin : identifier;
}

std::string GeneratedFaceName(std::int32_t number) { return "FC" + std::to_string(number); }

st_header PlainFaceHeader(PK_ENTITY_t face, std::size_t name_length, const PkPartLookups& part) {
  st_header header;
  header.colour = ReadPkFaceColour(face);
  if (CurrentSourceFormat() == SourceFormat::SolidEdge) {
    header.colour = ReadSolidEdgeStyleColour(face, part).value_or(header.colour);
  }
  // The cut applies to generated names too.
  header.name = ReadPkFaceName(face).value_or(GeneratedFaceName(face)).substr(0, name_length);
  header.layer = CurrentFaceLayer();
  return header;
}

st_header StoredFaceHeader(PK_ENTITY_t face, const PkPartLookups& part) {
  const std::optional<std::int32_t> identifier = OriginalFaceIdentifier(face);
  return identifier && part.face_header ? part.face_header(*identifier) : st_header();
}

void ReportLostFace(PK_ENTITY_t face) {
  // Falls back to the face's tag, so the warning has a number in either case.
  WriteReadReportWarning("Face " + std::to_string(OriginalFaceIdentifier(face).value_or(face)) +
                         " of a body could not be converted and is left out.");
}

}  // namespace ostrel
