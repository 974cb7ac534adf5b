// Reads each part of an assembly in turn, and hands its sheets to the DXF writer.
#include "converter/part_walk.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "converter/embedded_sections.h"
#include "dxf/dxf_writer.h"
#include "nx/drawings/drawing_sheet.h"
#include "nx/partfile/part_context.h"
#include "nx/reader/assembly/component_loading.h"
#include "nx/reader/assembly/part_records.h"
#include "nx/reader/assembly/tree_dump.h"
#include "nx/reader/edge_references.h"
#include "nx/reader/part_services.h"
#include "nx/reader/read_part.h"
#include "nx/records/assembly/file_search.h"
#include "nx/records/components/component_files.h"
#include "parasolid/receive.h"
#include "platform/encoding.h"
#include "records/model_header.h"
#include "records/vector_algebra.h"
#include "runtime/config.h"
#include "runtime/file_services.h"
#include "runtime/progress.h"
#include "runtime/reports.h"
#include "runtime/session_context.h"
#include "runtime/value_format.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using platform::NarrowText;
using platform::ProgressField;

// Walks an assembly depth first, from the top part down. For each part Visit reads the file,
// writes its sheets, receives its bodies and collects its component records, then drops the part's
// context before it goes into the components. The chain of file identities shows how deep the walk
// is, and guards against an assembly that contains itself. A missing or unreadable component is
// reported and the walk goes on, but a stop request or a file that cannot be added ends it.
class PartWalk {
 public:
  explicit PartWalk(DrawingFiles& files) : files_(files) {}

  OstrelResult Run(const fs::path& path) {
    // The top part has no parent, so its own path serves as the parent path too.
    top_.path = top_.parentPath = Zel_String(path);
    TreeDumpOpenPart(path);
    const OstrelResult result = Visit(top_, path);
    TreeDumpClosePart(path);
    // No file by now means that no sheet gave any entities, so one empty drawing is added as
    // number 1.
    if (result != OSTREL_DONE || !files_.empty()) return result;

    WriteReadReportWarning("The part holds no drawing sheet with anything on it; the DXF file is empty.");
    return AssembleDxfFile(1);
  }

 private:
  bool AtTop() const { return chain_.size() == 1; }

  OstrelResult Visit(UgPartRecord& record, const fs::path& file) {
    chain_.push_back(IdentityOfFile(file));
    // Popping on scope exit keeps the chain right on each way out, exceptions included.
    const ScopeExit leave([this] { chain_.pop_back(); });

    ResetUgPartContext();
    OstrelResult result = ConvertPart(record, file);
    std::vector<UgPartRecord> components;
    // The records are copied out while the part's context still exists, for it is destroyed below
    // and each component resets it for its own part. With read_all_parts at 1 the walk stays with
    // the top part.
    if (result == OSTREL_DONE && CurrentOptions().ug.read_all_parts != 1) components = ReadUgPartInstances();
    // This must come before the copy below, which hands the top part's layer tables on to the
    // components.
    if (AtTop() && !components.empty()) top_.layerTables = components.front().layerTables;
    DestroyUgPartContext();
    CopyLayerTablesToComponents(top_, components);

    for (UgPartRecord& component : components) {
      // After the first result other than OSTREL_DONE, the remaining components are passed over.
      if (result == OSTREL_DONE) result = VisitComponent(component, record, file);
    }
    return result;
  }

  OstrelResult VisitComponent(UgPartRecord& component, const UgPartRecord& parent, const fs::path& parent_file) {
    // An instance whose file the assembly does not name has been reported with the assembly.
    if (component.path.Length() == 0) return OSTREL_DONE;
    const fs::path stored = component.path.path();
    TreeDumpOpenPart(stored);
    const ScopeExit close([&] { TreeDumpClosePart(stored); });
    // The chain does not hold the component yet, so its size less one gives 0 for a direct
    // component of the top part and 1 for the level below.
    WriteIndentedReportLine(static_cast<int>(chain_.size()) - 1, '*', component.path.narrow());
    WriteReadReportLine(component.path.narrow());

    const fs::path file = LocateUgComponentFile(parent_file, stored);
    const UgFileIdentity identity = IdentityOfFile(file);
    // Only files between the top part and the current one count as a cycle. A file that occurs
    // twice side by side is visited twice, for it leaves the chain after the first visit. The
    // depth limit ends the walk down where identities do not repeat.
    if (std::ranges::count(chain_, identity) != 0 || chain_.size() >= kDeepestUgAssembly) {
      ReportUgComponentCycle(file);
    } else if (!FileExists(file)) {
      ReportMissingUgComponent(file);
    } else {
      component.path = Zel_String(file);
      if (top_.header.use == 0) component.header.use = 0;
      // This must happen before the visit: the bodies take this placement, and the component's own
      // children are composed with it in turn. So placements add up from the top part down.
      st_compose_transformation(parent.placement, component.placement);
      return Visit(component, file);
    }
    // A reported component counts as done, so that its siblings are still visited.
    return OSTREL_DONE;
  }

  // The order matters: the sheets are written first, then the sections that reading left over are
  // received. Only a part without such sections is tested for having no objects at all.
  OstrelResult ConvertPart(UgPartRecord& record, const fs::path& file) {
    if (!SetSourceKindFromPath(file))
      return Unreadable("The name of " + NarrowText(file.filename()) + " does not end in .prt.");
    SetSessionCounter(GetSessionCounter() + 1);
    SetProgressPartPath(file);
    const std::size_t sections = ReadUgPart(file, MakeUgComponentLoader());
    FinishUgInventoryProgress();
    if (IsStopRequested()) return OSTREL_CANCELLED;

    const UgPartContext& part = CurrentPart();
    const bool is_newer = part.format_code > kUgNewestFormatCode;
    const std::string newer = "The part " + NarrowText(file.filename()) + " is newer than this reader (its format is " +
                              std::to_string(part.format_code) + ", and formats up to " +
                              std::to_string(kUgNewestFormatCode) + " are known)";
    const OstrelResult result = WriteDrawings();
    if (result != OSTREL_DONE) return result;
    // A part in a newer format is a failure only when it is the top part and gave no drawing.
    // Otherwise a warning is enough, and what could be read is kept.
    if (is_newer && AtTop() && files_.empty()) return Unreadable(newer + ", and nothing of it could be drawn.");
    if (is_newer) WriteReadReportWarning(newer + "; its drawing may be incomplete.");
    // False means here that the run was asked to stop, not that a section failed.
    if (sections != 0) return ReceiveEmbeddedSections(sections, record) ? OSTREL_DONE : OSTREL_CANCELLED;
    if (GetObjectCount() == 0)
      return Unreadable("The part " + NarrowText(file.filename()) + " is damaged, or is no NX part.");
    return OSTREL_DONE;
  }

  // The same fault ends the run for the top part, but is only a warning for a component, where
  // OSTREL_DONE lets the walk go on.
  OstrelResult Unreadable(const std::string& why) const {
    AtTop() ? WriteReadReportError(why) : WriteReadReportWarning(why);
    return AtTop() ? OSTREL_FILE_ERROR : OSTREL_DONE;
  }

  // Each instance of a component is converted, for its bodies take its placement; but its sheets are the file's, and
  // are written once.
  OstrelResult WriteDrawings() {
    // The sheets are left out only when both options are set; either one alone does not suppress
    // them.
    if (CurrentOptions().domain.filaire != 0 && CurrentOptions().domain.annotation != 0) return OSTREL_DONE;
    // The back of the chain is the current file. A failed insert means that an earlier instance
    // has already dealt with its sheets.
    if (!drawn_.insert(chain_.back()).second) return OSTREL_DONE;
    BeginDxfFile(*GetCurrentModelHeader());
    SetForcedDxfLayer(-1);
    drawing_progress_ = 0;
    std::vector<int32_t> sheets = ListUgObjectsOfKind(ObjectKind::DWG);
    // The drawing that is made up for a part without one has no identifier. It is of use for the top part only.
    if (!AtTop()) std::erase_if(sheets, [](int32_t sheet) { return GetUgObjectId(sheet) == 0; });

    // Numbers follow the place in the list, and empty sheets use one up: if the second of three is
    // empty, the files get 1 and 3.
    for (int number = 1; number <= std::ssize(sheets); ++number) {
      ShowSheet(sheets[number - 1], number, sheets.size());
      const Ref<st_drawing> drawing = MakeRecord<st_drawing>();
      const std::size_t entities = ConvertDrawingSheet(
          sheets[number - 1], *drawing, [this](const SheetProgress& step) { return ReportViewProgress(step); });
      if (IsStopRequested()) return OSTREL_CANCELLED;
      if (entities == 0) continue;
      WriteDrawingEntities(*drawing);
      // Sheets of components are passed on with the number 0, which marks them as not belonging to
      // the top part.
      if (const OstrelResult result = AssembleDxfFile(AtTop() ? number : 0); result != OSTREL_DONE) return result;
    }
    return OSTREL_DONE;
  }

  void ShowSheet(int32_t sheet, int number, std::size_t count) {
    // Going back to 0 makes the first view of the new sheet count as a change, even if its number
    // equals the last one shown.
    shown_view_ = 0;
    if (!platform::HasProgressWindow()) return;
    if (CurrentOptions().general.silent_mode != 1) {
      ShowPreviewImage(GetObjectName(sheet));
      platform::PaintProgressPreview();
    }
    platform::SetProgressText(ProgressField::DrawingCount, FormatValueBySpec2("Drawing %d/%d", number, count));
  }

  bool ReportViewProgress(const SheetProgress& step) {
    // The exchange stores the new number while it compares with the old one, so the texts are set
    // once for each run of equal numbers: steps in views 1, 1, 2 set them twice.
    if (platform::HasProgressWindow() && step.view_number != std::exchange(shown_view_, step.view_number)) {
      platform::SetProgressText(ProgressField::DrawingName, step.sheet_name);
      platform::SetProgressText(ProgressField::ViewName, step.view_name);
      platform::SetProgressText(ProgressField::ViewCount,
                                FormatValueBySpec2("View : %d/%d", step.view_number, step.view_count));
    }
    SetProgressLevel(kDrawingProgressLevel);
    // The step count runs on over all sheets of a file, since only WriteDrawings resets it.
    return ReportProgress(step.total, ++drawing_progress_) || IsStopRequested();
  }

  OstrelResult AssembleDxfFile(int sheet_number) {
    return files_.Add(FinishDxfFile(), sheet_number) ? OSTREL_DONE : OSTREL_FILE_ERROR;
  }

  DrawingFiles& files_;
  UgPartRecord top_;
  std::vector<UgFileIdentity> chain_;  // from the top part to the current one
  std::set<UgFileIdentity> drawn_;     // the files whose sheets have been written
  std::int64_t drawing_progress_ = 0;
  int32_t shown_view_ = 0;
};

}  // namespace

OstrelResult WalkParts(const fs::path& part, DrawingFiles& files) { return PartWalk(files).Run(part); }

}  // namespace ostrel
