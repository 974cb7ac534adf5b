/*
 * Reads the strings of an object after checking that its kind holds text, and replaces control
 * bytes at the ends of its lines. The kind decides whether there is a result at all.
 */
#include "nx/annotations/text/text_objects.h"

#include "nx/partfile/part_context.h"
#include "nx/records/object_counts.h"
#include "nx/records/read_object.h"
#include "nx/records/tables/object_table.h"

namespace ostrel {
namespace {

bool IsTextKind(ObjectKind kind) {
  using enum ObjectKind;
  switch (kind) {
    case ANN_TEXT_other_text:
    case ANN_TEXT_dim_or_main_text:
    case ANN_TEXT_tolerance_text:
    case ANN_TEXT_dia_rad_text:
    case ANN_TEXT_app_text_below:
    case ANN_TEXT_app_text_after:
    case ANN_TEXT_app_text_before:
    case ANN_TEXT_app_text_above:
    case ANN_TEXT_app_text1:
    case ANN_TEXT_dim_dual_text:
    case ANN_TEXT_dual_tol_text:
    case ANN_TEXT_chamfer_sym:
    case ANN_TEXT_chamfer_scnd_size:
    case ANN_TEXT_chamfer_x_sym:
    case ANN_TEXT_reference_text1:
    case ANN_TEXT_reference_text2:
    case PMTEXT:
      return true;
    case RM_entity:
      // This kind counts as text up to the given part level, and not in later parts.
      return CurrentPart().version_level <= kUgLevelV15;
    default:
      return false;
  }
}

}  // namespace

std::optional<std::vector<std::string>> ReadUgTextObjectLines(int32_t object) {
  if (!IsTextKind(GetUgObjectKind(object))) return std::nullopt;
  // Counted under one kind, whichever of the text kinds the object has.
  CountUgObjectType(ObjectKind::PMTEXT);
  std::vector<std::string> lines = ReadUgObject(object).strings;
  for (std::string& line : lines) {
    // The control bytes become blanks and are not removed, so each line keeps its length.
    if (line.starts_with('\r')) line.front() = ' ';
    if (line.ends_with(kUgEndOfText)) line.back() = ' ';
  }
  return lines;
}

int32_t GetUgMainTextRef(int32_t object) { return ReadUgObject(object).mainTextRef; }

}  // namespace ostrel
