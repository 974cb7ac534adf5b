// Reads a part that a test has built into the current part context.
//
//   PartBuilder builder = ...;
//   AddPartTables(builder);
//   const LoadedPart part(builder);
//
// It is all in this header because only the tests of the NX readers link what it calls.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "nx/partfile/part_context.h"
#include "nx/partfile/part_header.h"
#include "nx/records/appearance/user_colours.h"
#include "nx/records/field_keys.h"
#include "nx/records/structure/part_structure.h"
#include "support/part_builder.h"

namespace ostrel::test {

struct PartSettings {
  UgUnits units = UgUnits::Millimetre;
  int32_t work_layer = 1;
  std::vector<int32_t> hidden_layers;
};

// The colours of such a part.
inline constexpr int32_t kRedNumber = 1;
inline constexpr int32_t kGreyNumber = 2;
inline constexpr UgColourComponents kRed{255, 0, 0, 255};
inline constexpr UgColourComponents kGrey{127, 127, 127, 255};

inline void AddColourTable(PartBuilder& part) {
  RecordWriter& out = part.Add("COLOR_table").Members(field_key::kColours, 3);
  out.Type("CLRDEF").Point(0, 0, 0).Text("Background").Int(1);
  out.Type("CLRDEF").Point(1, 0, 0).Text("Red").Int(1);
  out.Type("CLRDEF").Point(0.5, 0.5, 0.5).Text("Grey").Int(1);
}

inline void AddParameters(PartBuilder& part, const PartSettings& settings = {}) {
  std::vector<int32_t> values(90);
  values[49] = static_cast<int32_t>(settings.units);
  values[50] = settings.work_layer;
  part.Add("ES_base_parameter").Ints(field_key::kIntegers, values).Display({.type = 53, .subtype = 20});

  // Three masks of 17 words; the first is that of the selectable layers.
  std::vector<int32_t> masks(17, -1);
  for (const int32_t layer : settings.hidden_layers) masks.at(static_cast<size_t>(layer / 32)) &= ~(1 << layer % 32);
  masks.resize(51);
  part.Add("ES_base_parameter").Ints(field_key::kIntegers, masks).Display({.type = 53, .subtype = 1});
}

// The objects without which the structure of a part cannot be read.
inline void AddPartTables(PartBuilder& part, const PartSettings& settings = {}) {
  AddColourTable(part);
  AddParameters(part, settings);
}

inline PartObject& AddMatrix(PartBuilder& part, const std::vector<double>& x_and_y_axis = {1, 0, 0, 0, 1, 0}) {
  PartObject& matrix = part.Add("MATRIX");
  matrix.Data().Shorts({55, 0, 3, 0}).Doubles(x_and_y_axis);
  return matrix;
}

// Ends a block with extra objects that stand for the objects with these identifiers.
inline void AddExtraObjects(PartBuilder& part, PartBlock block, const std::vector<int32_t>& ids) {
  RecordWriter& out = part.Trailer(block).Fixed32(3).Raw("2RM").Fixed32(0).Fixed32(0);
  for (const int32_t id : ids) out.Byte(5).Int(0).Int(id).Int(0);
}

class LoadedPart {
 public:
  explicit LoadedPart(const PartBuilder& builder, const UgStructureHooks& hooks = {})
      : LoadedPart(builder.BuildPart(), hooks) {}

  explicit LoadedPart(Bytes bytes, const UgStructureHooks& hooks = {}) {
    FreeUgUserColours();
    context_->part_path = "bracket.prt";
    context_->part_data = std::move(bytes);
    ReadUgHeaderVersion(*context_);
    solids_ = ReadUgPartStructure(*context_, hooks);
  }

  ~LoadedPart() { FreeUgUserColours(); }

  UgPartContext& operator*() const { return *context_; }
  UgPartContext* operator->() const { return &*context_; }

  // Nothing when the structure could not be read.
  const std::optional<UgSolidLists>& solids() const { return solids_; }

 private:
  ScopedUgPartContext context_;
  std::optional<UgSolidLists> solids_;
};

}  // namespace ostrel::test
