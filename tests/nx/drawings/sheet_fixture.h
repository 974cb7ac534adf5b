// A part that a test builds, and then loads and draws.
#pragma once

#include <optional>

#include "nx/drawings/layout_view.h"
#include "support/drawing_builder.h"
#include "support/drawn_sheet.h"
#include "support/runtime_scopes.h"

namespace ostrel::test {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// The own view of the first sheet.
inline constexpr char kOwnView[] = "Sheet 1@0";

class SheetFixture : public testing::Test {
 protected:
  UgPartContext& Load(DrawingBuilder& drawing) {
    return *part_.emplace(drawing.part(),
                          UgStructureHooks{.prepare_view_tables = [] { PrepareUgViewTables(CurrentPart()); }});
  }

  DrawnSheet Draw(const BuiltSheet& sheet) {
    if (!part_) Load(drawing_);
    return DrawnSheet(sheet.sheet.index());
  }

  ScopedConfig config_;
  DrawingBuilder drawing_;
  std::optional<LoadedPart> part_;
};

}  // namespace ostrel::test
