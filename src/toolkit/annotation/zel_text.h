// The texts of an annotation, with their styles and boxes. All are values; copies share only their attributes and
// sub-entities.
#pragma once

#include <cstdint>

#include "toolkit/annotation/justification.h"
#include "util/zel_entity.h"

namespace ostrel {

class st_record;

// A rectangle in space.
struct Zel_TextBox {
  Zel_Point3D origin;  // the bottom left corner
  Zel_Vector3D x_direction = kUnitX;
  Zel_Vector3D y_direction = kUnitY;
  double width = 0.0;
  double height = 0.0;

  Zel_TextBox() = default;
  Zel_TextBox(const Zel_Point3D& corner, double box_width, double box_height, const Zel_Vector3D& along,
              const Zel_Vector3D& normal);

  void Translate(const Zel_Vector3D& shift) { origin += shift; }
  // An edge without length loses its direction.
  void Transform(const Zel_AxisSystem& placement);
};

struct Zel_TextFont {
  Zel_String name;
  int32_t first_value = 0;  // the meaning of these two is not known
  int32_t second_value = 0;
};

struct Zel_TextStyle {
  Zel_TextFont font;
  double height = 3.5;
  double character_spacing = 0.0;
  double character_width = 2.1;
  double slant_angle = kPi / 2;  // of the upright strokes against the baseline
};

// Entities that move with their owner.
struct Zel_SubEntities {
  int32_t tag = 0;  // meaning not known
  Zel_Array<Zel_SmartPtr<Zel_Entity>> entities;

  void Transform(const Zel_AxisSystem& placement);
};

class Zel_Text {
 public:
  Zel_Text() = default;
  // Anything but a text occurrence gives the default text.
  explicit Zel_Text(const st_record* record);

  Zel_ErrorStatus Translate(const Zel_Vector3D& shift);
  Zel_ErrorStatus Transform(const Zel_AxisSystem& placement);

  // The alignment of the text literal.
  int32_t& GetCode() { return code_; }
  Zel_TextStyle& GetStyle() { return style_; }
  Zel_SubEntities& GetSubEntities() { return sub_entities_; }

  const Zel_SmartPtr<Zel_Info>& GetInfo() const { return info_; }
  const Zel_TextBox& GetTextBox() const { return text_box_; }
  const Zel_TextBox& GetLayoutBox() const { return layout_box_; }
  // The letters of the symbol fonts have become the characters that they stand for.
  const Zel_String& GetString() const { return text_; }
  Zel_Justification GetJustification() const { return justification_; }
  bool IsVertical() const { return vertical_; }

 private:
  Zel_SmartPtr<Zel_Info> info_ = Zel_Info::Create();
  Zel_TextBox text_box_;
  Zel_TextBox layout_box_;
  int32_t code_ = 12;
  Zel_SubEntities sub_entities_;
  Zel_String text_;
  Zel_TextStyle style_;
  Zel_Justification justification_ = Zel_Justification::BottomLeft;
  bool vertical_ = false;
};

class Zel_TextList {
 public:
  void Append(Zel_Text text) { texts_.PushBack(std::move(text)); }
  int GetCount() const { return texts_.Size(); }
  Zel_Text& GetText(int index) { return texts_.At(index); }

  // The minimum width takes the placement's scale, but not the length of its axes.
  Zel_ErrorStatus Transform(const Zel_AxisSystem& placement);

  const Zel_SmartPtr<Zel_Info>& GetInfo() const { return info_; }
  double& GetMinimumWidth() { return minimum_width_; }

 private:
  Zel_SmartPtr<Zel_Info> info_ = Zel_Info::Create();
  Zel_Array<Zel_Text> texts_;
  double minimum_width_ = 0.0;
};

}  // namespace ostrel
