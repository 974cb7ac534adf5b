/*
 * Converts one sheet of a part into a drawing made of views, each with its entities and its
 * position on the sheet. The member that stands for the sheet goes first, because it settles the
 * sheet's size and the clip box to which the later views are clamped. A view is walked for its
 * sheet objects, may get model geometry as well, and is kept only if there is output. The unit,
 * the view transform and the clip box are state of the current part, so the views have to be
 * converted one after another.
 */
#include "nx/drawings/drawing_sheet.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "nx/drawings/model_curves.h"
#include "nx/drawings/sheet_size.h"
#include "nx/drawings/sheet_walk.h"
#include "nx/drawings/view_boundary.h"
#include "nx/drawings/view_frame.h"
#include "nx/partfile/part_context.h"
#include "nx/records/read_object.h"
#include "nx/records/tables/named_values.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/units.h"
#include "records/transform/transform.h"
#include "runtime/config.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

// An entry with id 0 has no record to read, so it gets an empty one that holds just the entry's
// members. Its missing name is filled in by ConvertDrawingSheet.
UgObjectRecord ReadSheet(int32_t sheet) {
  const UgObjectEntry* entry = FindUgObjectEntry(sheet);
  if (entry == nullptr || entry->id != 0) return ReadUgObject(sheet);
  UgObjectRecord made_up;
  made_up.textList4 = entry->members;
  return made_up;
}

// Takes a length from the unit of a sheet to that of the part.
double UnitFactor(UgUnits sheet_unit) {
  // Equal units must be ruled out first, since the lines below look at the sheet's unit alone. In
  // an inch part a sheet length of 254 mm becomes 10.
  if (sheet_unit == CurrentPart().units) return 1.0;
  if (sheet_unit == UgUnits::Millimetre) return 1 / kMillimetresPerInch;
  return sheet_unit == UgUnits::Inch ? kMillimetresPerInch : 1.0;
}

// Either sign is enough: an '@' in the name, whatever the type, or one of the listed types.
bool IsDrawingView(const UgObjectRecord& record) {
  using enum UgTypeCode;
  constexpr UgTypeCode kTypes[] = {VIEW_imported,     VIEW_section,   VIEW_detail, VIEW_drawing_sheet,
                                   VIEW_orthographic, VIEW_auxiliary, VIEW_break};
  return record.name.find('@') != std::string::npos || std::ranges::count(kTypes, record.viewType) > 0;
}

// A region of a broken view shows the layers of the view that it is a part of, when it names one.
void InheritBrokenViewLayers(UgObjectRecord& record) {
  if (!IsUgBrokenViewRegion(record)) return;
  const UgObjectRecord whole = ReadUgObject(record.relatedObject);
  if (whole.viewFlag == 1) record.layerVisible = whole.layerVisible;
}

class SheetConverter {
 public:
  SheetConverter(UgObjectRecord sheet, st_drawing& drawing, const SheetProgressCallback& progress,
                 bool first_entity_only)
      : sheet_(std::move(sheet)), drawing_(drawing), progress_(progress), first_entity_only_(first_entity_only) {
    // If an object is placed twice, the later placement wins.
    for (const UgLayoutPlacement& placement : part_.sheet->layoutPlacements) {
      layout_positions_[placement.objectIndex] = {placement.x, placement.y, 0.0};
    }
  }

  // Gives the sum of the entity counters of the views that are kept.
  size_t ConvertViews() {
    // Without a member that stands for the sheet nothing is converted, even if the sheet has other
    // members.
    const std::optional<size_t> own_view = FindOwnView();
    if (!own_view) return 0;
    ConvertMember(*own_view, true);
    for (size_t member = 0; member < sheet_.textList4.size(); ++member) {
      // Looks at the views kept so far, not at those tried, so members without output are passed
      // over until one gives something. The drawing must come in without views for this to work.
      if (first_entity_only_ && !drawing_.views.empty()) break;
      if (member != *own_view) ConvertMember(member, false);
    }
    return produced_;
  }

 private:
  const std::string& layout_view_name() const { return part_.sheet->at_view_name; }

  // The member that stands for the sheet: the first, unless the sheet is made of a layout.
  std::optional<size_t> FindOwnView() const {
    for (size_t member = 0; member < sheet_.textList4.size(); ++member) {
      // The record is read only when there is a layout name to compare with.
      if (layout_view_name().empty() || ReadUgObject(sheet_.textList4[member]).name == layout_view_name())
        return member;
    }
    return std::nullopt;
  }

  void ConvertMember(size_t member, bool is_sheet_view) {
    // Clears what the previous member left, before anything of this one is read or placed.
    part_.sheet->view_transform.reset();
    part_.sheet_state = sheet_.textList4[member];
    SheetView view{.object = part_.sheet_state,
                   .record = ReadUgObject(part_.sheet_state),
                   .is_sheet_view = is_sheet_view,
                   .is_first = drawing_.views.empty()};
    // With a layout, other members of the same name as the sheet's own view are left out, so that
    // it does not appear twice.
    const bool repeats_own_view =
        !is_sheet_view && !layout_view_name().empty() && view.record.name == layout_view_name();
    if (repeats_own_view || !IsDrawingView(view.record)) return;
    InheritBrokenViewLayers(view.record);
    // Has to come before PositionOf and the clip box, because it may replace the unit and the size
    // in sheet_ that later steps use.
    if (is_sheet_view) GiveSheetSize(view.record);

    const Zel_Point3D position = is_sheet_view ? Zel_Point3D() : PositionOf(member);
    EnterView(view);
    BeginViewBoundary(view);
    // Closes the boundary on every way out, after the view has been emitted.
    const ScopeExit end_boundary(EndViewBoundary);
    SetClipBox(view, position);
    WalkSheetObjects(view, [&] { return MustEndWalk(view, member); });
    // The sheet's own view gets no model geometry when it is the first member. One found further
    // on by its layout name can get it.
    if (view.record.shortValue == 0 && !(is_sheet_view && member == 0)) AddModelGeometryToView(view);
    if (!view.output.empty()) Emit(view, position);
  }

  void GiveSheetSize(UgObjectRecord& view) {
    // The first placement speaks for the whole layout and overrides what the sheet's record says.
    // The part's layer table is used only without a layout.
    if (const std::vector<UgLayoutPlacement>& layout = part_.sheet->layoutPlacements; !layout.empty()) {
      sheet_.unit = layout.front().unit;
      sheet_.sheetHeight = layout.front().sheetHeight;
      sheet_.sheetWidth = layout.front().sheetWidth;
    } else if (view.viewFlag == 0) {
      view.layerVisible = part_.layerTable;
    }
    view.sheetHeight = UnitFactor(sheet_.unit) * sheet_.sheetHeight;
    view.sheetWidth = UnitFactor(sheet_.unit) * sheet_.sheetWidth;
    view.viewBounds = {0.0, view.sheetWidth, 0.0, view.sheetHeight};
  }

  Zel_Point3D PositionOf(size_t member) const {
    const auto in_layout = layout_positions_.find(sheet_.textList4[member]);
    if (in_layout != layout_positions_.end()) return in_layout->second;
    const std::vector<double>& positions = sheet_.viewList;
    // The list holds x and y pairs and has none for member 0, so member 1 uses entries 0 and 1,
    // and member 2 uses entries 2 and 3. A member beyond the end of the list lies at the origin.
    if (member == 0 || 2 * member > positions.size()) return {};
    return Zel_Point3D(positions[2 * member - 2], positions[2 * member - 1], 0.0) * UnitFactor(sheet_.unit);
  }

  void SetClipBox(SheetView& view, const Zel_Point3D& position) {
    BuildViewFrame(view, view.is_sheet_view ? Zel_Point3D() : FindFrameOrigin(view.record));
    // The sheet's own view comes first and leaves its box for the others. If it was passed over as
    // no drawing view, sheet_box_ stays empty and the others are not clamped.
    if (view.is_sheet_view) {
      sheet_box_ = part_.viewClipBox;
    } else if (sheet_box_) {
      ClampViewBoxToSheet(position, *sheet_box_, part_.viewClipBox);
    }
  }

  bool MustEndWalk(const SheetView& view, size_t member) const {
    // One entity is enough in this mode, so the walk ends without asking the callback.
    if (first_entity_only_ && !view.output.empty()) return true;
    if (!progress_) return false;
    const UgObjectTables& objects = *part_.objects;
    // The cast comes before the product, so that it is worked out in 64 bits. The view number is
    // the member's place in the sheet counted from 1, so with a layout the first one reported need
    // not be 1.
    return progress_({.total = static_cast<int64_t>(objects.drawing_member_count) * std::ssize(objects.drawing_list),
                      .sheet_name = sheet_.name,
                      .view_name = view.record.name,
                      .view_number = static_cast<int32_t>(member + 1),
                      .view_count = static_cast<int32_t>(sheet_.textList4.size())});
  }

  void Emit(SheetView& view, const Zel_Point3D& position) {
    const Ref<st_view> entity = st_new_view();
    FillViewEntity(*entity, view.record);
    entity->member_object = view.object;
    entity->entries = std::move(view.output);
    // Views and points are matched by index, so both lists must grow together.
    drawing_.views.push_back(entity);
    drawing_.view_points.push_back(position);
    produced_ += view.entity_counter;
  }

  UgPartContext& part_ = CurrentPart();
  UgObjectRecord sheet_;
  st_drawing& drawing_;
  // Held by reference, like the drawing, so both must outlive the converter.
  const SheetProgressCallback& progress_;
  bool first_entity_only_;
  std::unordered_map<int32_t, Zel_Point3D> layout_positions_;
  std::optional<UgClipBox> sheet_box_;
  size_t produced_ = 0;
};

// Under INCH_TO_MM an inch part is converted as if its inches were millimetres, and enlarged afterwards. What a metric
// sheet stores is in millimetres already.
void EnlargeToMillimetres(st_drawing& drawing, UgUnits sheet_unit) {
  // Dividing first cancels the enlargement below: a stored position of 254 mm becomes 10 and then
  // 254 again.
  if (sheet_unit == UgUnits::Millimetre) {
    for (Zel_Point3D& position : drawing.view_points) position /= kMillimetresPerInch;
    for (double& side : drawing.header.info->lengths) side /= kMillimetresPerInch;
  }
  st_transform_drawing({.scale = kMillimetresPerInch}, drawing);
}

}  // namespace

size_t ConvertDrawingSheet(int32_t sheet, st_drawing& drawing, const SheetProgressCallback& progress,
                           bool first_entity_only) {
  UgPartContext& part = CurrentPart();
  part.sheet_mode = UgSheetMode::Sheet;
  part.view_blanking_active = false;
  if (CurrentOptions().ug.read_2d == 1) return 0;
  // DrawUgAnnotationUserSymbol looks at this flag and leaves out the view transform while it is
  // set.
  const ScopedValue on_sheet(part.sheet_objects_pass, true);
  // ConvertMember clears the transform only when it begins, so that of the last view has to be
  // cleared here.
  const ScopeExit leave_view([&part] { part.sheet->view_transform.reset(); });

  UgObjectRecord record = ReadSheet(sheet);
  if (record.name.empty()) record.name = "Drawing";
  drawing.header.name = record.name;

  // Kept apart because the record's unit may be overwritten below, while EnlargeToMillimetres
  // needs the one that was stored.
  const UgUnits stored_unit = record.unit;
  const bool is_enlarged = GetUgUnitScale() != 1.0;
  const ScopedValue part_unit(part.units);
  // With both units alike UnitFactor gives 1, so a height stored as 22 inches stays 22 until the
  // enlargement makes it 558.8. The part gets its own unit back on return.
  if (is_enlarged) part.units = record.unit = UgUnits::Millimetre;
  const double height = UnitFactor(record.unit) * record.sheetHeight;
  const double width = UnitFactor(record.unit) * record.sheetWidth;
  drawing.header.info = st_header_info{.lengths = {height, width}};
  SetSheetSizeAttributes(height, width, record.unit);
  SetUgSheetAttributes(part, sheet);

  const size_t produced = SheetConverter(std::move(record), drawing, progress, first_entity_only).ConvertViews();
  // Must wait until all views are in the drawing, since it works on their finished positions.
  if (is_enlarged) EnlargeToMillimetres(drawing, stored_unit);
  return produced;
}

}  // namespace ostrel
