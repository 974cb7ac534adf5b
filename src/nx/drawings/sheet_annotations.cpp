#include "nx/drawings/sheet_annotations.h"

#include <optional>

#include "nx/partfile/part_context.h"
#include "nx/partfile/part_file.h"
#include "nx/records/read_object.h"
#include "nx/records/views/view_transforms.h"
#include "records/annotation/builders.h"

namespace ostrel {
namespace {

// A raster image becomes a text with its name. The picture itself travels in the text's header.
Ref<st_composite_text> ConvertImage(int32_t object) {
  const UgObjectRecord image = ReadUgObject(object);
  const UgObjectRecord definition = ReadUgObject(image.relatedObject);
  Zel_Point3D corner = ReadUgAnnotationPoint(image.anchorPoint).value_or(Zel_Point3D());
  if (CurrentPart().view_blanking_active) corner = TransformUgViewPoint(corner, image);
  corner.TranslateBack(image.sheetWidth / 2, image.sheetHeight / 2, 0.0);

  Ref<st_composite_text> text = st_new_composite_text();
  text->collected_text.push_back(st_new_text_occurrence({.text = definition.name,
                                                         .box_width = image.sheetWidth,
                                                         .box_height = image.sheetHeight,
                                                         .slant_angle = kPi / 2,
                                                         .position = corner,
                                                         .colour = image.colour}));
  st_header_info& info = text->header.info.GetOrCreate();
  info.anchor = corner;
  info.lengths = {image.sheetHeight, image.sheetWidth};
  if (const std::optional<ByteView> picture = GetUgPreviewImage(definition.name)) {
    info.name = picture->text();
    info.mark = static_cast<int32_t>(picture->size());
  }
  return text;
}

}  // namespace

void AddSheetAnnotation(const UgObjectEntry& object, SheetView& view) {
  if (object.kind == ObjectKind::ANN_IMAGE) view.Append(ConvertImage(object.objectIndex));
}

}  // namespace ostrel
