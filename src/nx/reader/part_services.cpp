/*
 * Answers questions about the current part from its context, or from the object records for a
 * name. Without a context the functions that use it give an empty, zero, None or false answer, so
 * a caller need not check first. ShowPreviewImage also hands image data on to WriteUgThumbnail.
 */
#include "nx/reader/part_services.h"

#include <algorithm>

#include "nx/records/read_object.h"
#include "util/text.h"

namespace ostrel {

std::string GetObjectName(int32_t object) { return GetUgObjectId(object) != 0 ? ReadUgObject(object).name : ""; }

std::vector<uint8_t> CopyPreviewData() {
  const UgPartContext* part = CurrentUgPartContext();
  return part != nullptr ? part->preview_data : std::vector<uint8_t>();
}

int32_t GetSectionKey(int32_t section) {
  const UgPartContext* part = CurrentUgPartContext();
  // A negative section wraps to a huge index, -1 to 4294967295, so the single bound check refuses
  // it too.
  const auto index = static_cast<uint32_t>(section);
  if (part == nullptr || CurrentUgSession() == nullptr || index >= part->section_table.size()) return 0;
  return part->section_table[index].key;
}

UgSectionType GetUgCurrentSectionType() {
  const UgPartContext* part = CurrentUgPartContext();
  return part != nullptr ? part->written_section_type : UgSectionType::None;
}

bool ShowPreviewImage(std::string_view name) {
  const UgPartContext* part = CurrentUgPartContext();
  if (part == nullptr || part->image_table.empty()) return false;
  const std::vector<UgImageEntry>& images = part->image_table;
  const auto named =
      std::ranges::find_if(images, [name](const UgImageEntry& image) { return EqualNoCase(image.name, name); });
  // Taking front() relies on the check above that the table is not empty.
  WriteUgThumbnail(named != images.end() ? named->data : images.front().data, 0, 0);
  return named != images.end();
}

}  // namespace ostrel
