// A part whose PMI is converted as the reader object asks for it: in the model, outside any sheet.
#pragma once

#include "nx/annotations/symbol_fixture.h"
#include "nx/records/views/view_tables.h"
#include "support/pmi_builder.h"
#include "toolkit/annotation/zel_fdt.h"
#include "toolkit/annotation/zel_symbol.h"

namespace ostrel::test {

using testing::FieldsAre;
using testing::IsSupersetOf;

inline Zel_Symbol& SymbolOf(const Zel_SmartPtr<Zel_Fdt>& fdt) { return *Zel_Symbol::CreateFrom(fdt->GetEntity()); }

// Without the blanks that part the compartments of a frame.
inline std::vector<std::string> TextsOf(Zel_Symbol& symbol) {
  std::vector<std::string> texts;
  for (int index = 0; index < symbol.GetTexts().GetCount(); ++index) {
    const Zel_Text& text = symbol.GetTexts().GetText(index);
    if (text.GetString() != " ") texts.push_back(text.GetString().narrow() + " at " + At(text.GetTextBox().origin));
  }
  return texts;
}

// "key=value" for each attribute.
inline std::vector<std::string> AttributesOf(const Zel_Entity& entity) {
  std::vector<std::string> attributes;
  for (const auto& [key, value] : entity.GetInfo()->entries()) {
    const bool text = value.GetKind() == Zel_InfoValue::Kind::String;
    attributes.push_back(key.narrow() + "=" + (text ? value.GetString().narrow() : std::to_string(value.GetInt())));
  }
  return attributes;
}

inline std::string Is(const std::string& key, int32_t value) { return key + "=" + std::to_string(value); }

class PmiFixture : public testing::Test {
 protected:
  PmiFixture() { drawing_.AddSheet({}); }

  // The first call ends the building.
  UgPartContext& Part() {
    if (!loaded_) {
      UgPartContext& part = *loaded_.emplace(part_);
      part.view_blanking_active = true;
      // The model view hides one layer.
      UgViewCacheEntry cache{.viewObject = model_view_.index(), .explicitMask = true, .layerFlags = AllUgLayers()};
      cache.layerFlags[kHiddenLayer] = 0;
      part.views->view_layer_settings = {cache};
    }
    return **loaded_;
  }

  int32_t Loaded(const PartObject& object) {
    Part();
    return object.index();
  }

  static constexpr int32_t kHiddenLayer = 9;

  ScopedConfig config_;
  DrawingBuilder drawing_;
  PartBuilder& part_ = drawing_.part();
  PmiBuilder pmi_{part_};
  PartObject& model_view_ = drawing_.AddView({.name = "TOP", .type = "VIEW_modeling"});
  // Its x is the model's y, and its y the model's z.
  PartObject& side_ = AddMatrix(part_, {0, 1, 0, 0, 0, 1});

 private:
  std::optional<LoadedPart> loaded_;
};

}  // namespace ostrel::test
