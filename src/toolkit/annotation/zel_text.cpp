/*
 * Derives the style and boxes of a text from its occurrence record, and keeps them in step when
 * the text moves. The record gives only the size of the whole box, so the character width and
 * spacing are worked out from it and the number of characters. Moving a list moves each text, and
 * a text moves its two boxes and its sub-entities.
 */
#include "toolkit/annotation/zel_text.h"

#include <utility>

#include "records/annotation/builders.h"
#include "toolkit/annotation/symbol_fonts.h"
#include "util/zel_axis_system.h"

namespace ostrel {
namespace {

// The gap between two characters, in character widths.
constexpr double kCharacterGap = 0.2;

// The mirror code of a text that runs backwards.
constexpr int32_t kMirroredInX = 1;

Zel_TextBox BoxOf(const TextOccurrenceValues& values) {
  Zel_Vector3D along = kUnitX;
  along.Rotate(kUnitZ, values.rotate_angle);
  Zel_Vector3D up = kUnitZ.Cross(along);
  if (values.mirror == kMirroredInX) {
    along = -along;
  } else if (values.mirror != 0) {
    up = -up;
  }
  // The box constructor wants a normal and takes its y direction as normal x along, which gives
  // back up. For mirror code 1 at angle 0, along is -X and up is Y, so the normal is -Z and the y
  // direction is Y again.
  return {values.position, values.box_width, values.box_height, along, along.Cross(up)};
}

}  // namespace

Zel_TextBox::Zel_TextBox(const Zel_Point3D& corner, double box_width, double box_height, const Zel_Vector3D& along,
                         const Zel_Vector3D& normal)
    : origin(corner),
      x_direction(Normalized(along)),
      y_direction(Normalized(normal.Cross(along))),
      width(box_width),
      height(box_height) {}

void Zel_TextBox::Transform(const Zel_AxisSystem& placement) {
  // The edges are transformed at full length, so that each gives both its new size and its new
  // direction. They must be taken before width, height and directions are overwritten. A width of
  // 4 under a doubling gives an edge of length 8.
  const Zel_Vector3D base = placement.TransformVector(x_direction * width);
  const Zel_Vector3D side = placement.TransformVector(y_direction * height);
  origin = placement.TransformPoint(origin);
  width = base.Length();
  height = side.Length();
  x_direction = Normalized(base);
  y_direction = Normalized(side);
}

void Zel_SubEntities::Transform(const Zel_AxisSystem& placement) {
  for (const Zel_SmartPtr<Zel_Entity>& entity : entities) entity->Transform(placement);
}

Zel_Text::Zel_Text(const st_record* record) {
  const auto* occurrence = As<st_text_occurrence>(record);
  if (!occurrence) return;
  TextOccurrenceValues values = st_get_text_occurrence(*occurrence);
  vertical_ = values.vertical;
  // Swapped before the box and the style are derived, so that both see the same width and height.
  if (vertical_) std::swap(values.box_width, values.box_height);
  text_ = ConvertSymbolFontText(occurrence);
  code_ = occurrence->item.alignment;
  info_->SetColorId(values.colour);
  text_box_ = layout_box_ = BoxOf(values);

  const int count = text_.Length();
  style_.height = values.box_height;
  // A box holds n characters and n - 1 gaps of 0.2 widths. For 5 characters in a box 11.6 wide the
  // divisor is 5.8, the width 2 and the spacing 0.4. An empty text takes the whole width, as its
  // divisor would be -0.2.
  style_.character_width = count > 0 ? values.box_width / ((count - 1) * kCharacterGap + count) : values.box_width;
  style_.character_spacing = kCharacterGap * style_.character_width;
  style_.slant_angle = values.slant_angle;
}

Zel_ErrorStatus Zel_Text::Translate(const Zel_Vector3D& shift) {
  text_box_.Translate(shift);
  layout_box_.Translate(shift);
  sub_entities_.Transform({kUnitX, kUnitY, kUnitZ, shift});
  return Zel_ErrorStatus::kOk;
}

Zel_ErrorStatus Zel_Text::Transform(const Zel_AxisSystem& placement) {
  // The style has one factor for all its sizes, taken from the X axis: an axis of length 2 and a
  // scale of 3 give 6. The boxes measure each edge for themselves.
  const double factor = placement.GetXAxis().Length() * placement.GetScale();
  layout_box_.Transform(placement);
  text_box_.Transform(placement);
  style_.character_width *= factor;
  style_.height *= factor;
  style_.character_spacing *= factor;
  sub_entities_.Transform(placement);
  return Zel_ErrorStatus::kOk;
}

Zel_ErrorStatus Zel_TextList::Transform(const Zel_AxisSystem& placement) {
  for (Zel_Text& text : texts_) text.Transform(placement);
  minimum_width_ *= placement.GetScale();
  return Zel_ErrorStatus::kOk;
}

}  // namespace ostrel
