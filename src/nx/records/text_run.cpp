/*
 * Turns the packed numbers of an annotation's fields into text runs, and later fits their sizes to
 * a view. BuildUgTextRuns finds the integers and the doubles stored under one key, and MakeRun
 * cuts a fixed stretch out of each for every run. One stored type code yields both the layout and
 * the justification. Scaling is a separate step that works on finished runs.
 */
#include "nx/records/text_run.h"

#include <span>

#include "nx/partfile/part_context.h"
#include "nx/records/appearance/display_codes.h"
#include "nx/records/field_keys.h"
#include "nx/records/object_record.h"
#include "nx/records/record_colours.h"
#include "nx/records/views/sheet_state.h"

namespace ostrel {
namespace {

constexpr size_t kIntsPerRun = 6;
constexpr size_t kDoublesPerRun = 10;

UgTextRun MakeRun(const UgFieldValue& field, std::span<const double> doubles, size_t index, int32_t object) {
  const auto code = [&](size_t at) { return field.ints[index * kIntsPerRun + at]; };
  const auto value = [&](size_t at) {
    const size_t position = index * kDoublesPerRun + at;
    // The integers alone set the number of runs, so the doubles may run short; those that are
    // absent read as 0.
    return position < doubles.size() ? doubles[position] : 0.0;
  };
  return {.x = value(0),
          .y = value(1),
          .angle = value(2),
          .height = value(3),
          .width = value(4),
          .size = value(5),
          .id = field.Ref(index * kIntsPerRun, object),
          .colour = UgColourId(code(3)),
          .fontNumber = code(5),
          .widthCode = MapUgWidthCode(code(1)),
          .factor1 = value(7),
          .factor2 = value(8),
          .factor3 = value(9),
          .layoutWord = MapUgTextRunType(code(2)),
          .justification = MapUgTextRunCode(code(2))};
}

}  // namespace

std::vector<UgTextRun> BuildUgTextRuns(const UgFieldValueList& fields, int32_t object) {
  const UgFieldValue* field = FindUgField(fields, field_key::kTextRuns, UgFieldKind::Ints);
  if (!field) field = FindUgField(fields, field_key::kOtherTextRuns, UgFieldKind::Ints);
  if (!field) return {};
  const std::span<const double> doubles = GetUgFieldDoubles(fields, field->key);
  // The division drops an incomplete last group: 13 integers give two runs, and the second takes
  // integers 6 to 11 and doubles 10 to 19.
  std::vector<UgTextRun> runs(field->count() / kIntsPerRun);
  for (size_t index = 0; index < runs.size(); ++index) runs[index] = MakeRun(*field, doubles, index, object);
  return runs;
}

// Both ends of a range count, and a type in no range gets the default: 6 and 18 give 6, while 4
// and 19 give 8.
int32_t MapUgTextRunType(int32_t stored) {
  struct Layout {
    int32_t first_stored;
    int32_t last_stored;
    int32_t word;
  };
  static constexpr Layout kLayouts[] = {{1, 1, 1},  {2, 2, 6},   {3, 3, 3},   {5, 5, 2},
                                        {6, 18, 6}, {51, 51, 4}, {53, 53, 5}, {62, 62, UgTextRun::kVerticalLayout}};
  for (const Layout& layout : kLayouts) {
    if (stored >= layout.first_stored && stored <= layout.last_stored) return layout.word;
  }
  return UgTextRun::kDefaultLayout;
}

int32_t MapUgTextRunCode(int32_t stored) {
  if (stored == 2) return UgTextRun::kJustifyCentre;
  return stored == 3 ? UgTextRun::kJustifyRight : UgTextRun::kJustifyLeft;
}

void ScaleUgTextRunByView(UgTextRun& run) {
  const std::optional<st_transformation>& view = CurrentPart().sheet->view_transform;
  if (!view) return;
  // The sizes are multiplied in place, so a second call would scale them again. Position and angle
  // stay as they are.
  for (double* length : {&run.height, &run.width, &run.size, &run.spacing}) *length *= view->scale;
}

void ScaleUgTextRuns(UgObjectRecord& record) {
  for (UgTextRun& run : record.textRuns) ScaleUgTextRunByView(run);
}

}  // namespace ostrel
