/*
 * Gives curves to the references in the current part's edge table. Eligible sections go one at a
 * time through a temporary transmit file into the kernel, and the edges of the received bodies are
 * matched to the sorted references by section key and edge identifier. The bodies pass through the
 * lists of the shared reader session, which are emptied after each section. Progress counters live
 * in a static object and outlast a call, until they are reset. Configuration values and the kernel
 * session have to be set up before the first section is converted.
 */
#include "nx/reader/edge_references.h"

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

#include <vector>

#include "kernel/pk/topology.h"
#include "nx/partfile/part_context.h"
#include "nx/reader/edge_curve.h"
#include "nx/records/solid_attributes.h"
#include "nx/records/tables/component_tables.h"
#include "nx/records/tables/group_names.h"
#include "parasolid/receive.h"
#include "parasolid/session/kernel_session.h"
#include "parasolid/session/temp_files.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "runtime/config.h"
#include "runtime/progress.h"
#include "runtime/reports.h"
#include "runtime/session_context.h"
#include "util/scoped.h"
#include "util/text.h"

namespace ostrel {
namespace {

constexpr int kLevelAfterInventory = 1;

// CountInventoryEdge binds these fields by position, so their order matters.
struct InventoryCounters {
  std::int64_t InventoryDone = 0;
  std::int64_t InventoryTotal = 0;
};

InventoryCounters& Inventory() {
  static InventoryCounters counters;
  return counters;
}

// Sets the total only; the count of edges done goes on from its last value until
// ResetUgInventoryCounters clears it.
void BeginInventory(std::int64_t total) {
  Inventory().InventoryTotal = total;
  BeginProgress();
  // With no references no edge will ever be counted, so the progress is completed at once.
  if (total == 0) FinishUgInventoryProgress();
}

void CountInventoryEdge() {
  auto& [done, total] = Inventory();
  ++done;
  SetProgressLevel(kInventoryProgressLevel);
  // The last edge is not reported here: with a total of 3, only 1 and 2 are. The full value is
  // left to FinishUgInventoryProgress. A total of 0 reports nothing.
  if (done < total) ReportProgress(total, done);
}

bool IsInWantedReferenceSet(const UgPartContext& part, std::int32_t section) {
  const std::string& filter = part.reference_set_filter;
  if (filter.empty() || EqualNoCase(filter, "NONE")) return true;
  st_header header;
  GetUgEntityHeader(section, header, UgEntityKind::Body);
  // A negative id stands for every set.
  if (header.values && std::ranges::any_of(header.values->integers, [](std::int32_t id) { return id < 0; }))
    return true;
  // The filter may be any part of a name, and case counts: BODY also accepts BODY_2, but not body.
  return std::ranges::any_of(FillUgComponentNames(header),
                             [&](const std::string& name) { return name.find(filter) != std::string::npos; });
}

bool IsEligible(const UgPartContext& part, std::int32_t section) {
  const bool is_construction = GetUgSectionType(section) == UgSectionType::Construction;
  if (is_construction && CurrentOptions().suppression.ug_construct == 1) return false;
  return !IsUgSectionInvisible(section) && IsInWantedReferenceSet(part, section);
}

// Leaves the section's bodies in the reader session; none when it cannot be written or received.
void ReceiveSection(std::int32_t section) {
  const UgWrittenSection written = WriteUgSection(section, TempTransmitFile());
  if (written.status != UgWriteStatus::Written) return;
  // Set up only once the file is written, and then removes it on every way out, including a failed
  // receive.
  const ScopeExit remove_file([&] { platform::RemoveFile(written.path); });
  SessionSettings().QuietReceive = true;
  SetCurrentInputFileName(written.path);
  // The first try shows whether the kernel runs. If not, it is started and the file received once
  // more. Other errors are not passed on: they show as a section without bodies.
  if (ReceiveTransmitFile(CurrentPartLookups()) == PK_ERROR_modeller_not_started) {
    StartParasolidSession(GetWorkDirectory());
    ReceiveTransmitFile(CurrentPartLookups());
  }
}

// The two lists run in parallel, a placement for each body, and a null placement stands for none.
// Both are cleared so that no deleted tag is left for the next section.
void DeleteSessionBodies(UgSession& session) {
  for (const PK_ENTITY_t body : session.bodies) DeletePkBody(body);
  for (const PK_ENTITY_t placement : session.placements) {
    if (placement != PK_ENTITY_null) PK_ENTITY_delete(placement);
  }
  session.bodies.clear();
  session.placements.clear();
}

class EdgeResolver {
 public:
  explicit EdgeResolver(UgPartContext& part) : part_(part), references_(part.components->edge_ref_table) {
    index_.reserve(references_.size());
    for (std::size_t i = 0; i < references_.size(); ++i) {
      index_.push_back({references_[i].bodyRef, references_[i].ownerRef, i});
    }
    // Sorted for the binary searches below. The table position is the last key, so references to
    // the same edge stay in table order.
    std::sort(index_.begin(), index_.end());
  }

  void ResolveSection(UgSession& session, std::int32_t section) {
    // Set up before the section is received, so that the bodies are also deleted on the early
    // return below.
    const ScopeExit delete_bodies([&] { DeleteSessionBodies(session); });
    ReceiveSection(section);
    const std::int32_t key = GetCurrentUgSectionKey();
    // The search starts at identifier 1: with identifiers 0 and 12 under the key it finds 12. A
    // section without such a reference is left before its edges are asked for, and without a
    // warning.
    const auto named = std::lower_bound(index_.begin(), index_.end(), Entry{key, 1, 0});
    if (named == index_.end() || named->section_key != key) return;

    // A section that is referenced but yielded no body counts as incomplete from the start.
    bool is_whole = !session.bodies.empty();
    for (std::size_t i = 0; i < session.bodies.size(); ++i) {
      // The body is moved before its edges are read, so the curves come out in the placed
      // position.
      if (session.placements[i] != PK_ENTITY_null) PK_BODY_transform(session.bodies[i], session.placements[i]);
      for (const PK_ENTITY_t edge : PK_BODY_ask_edges(session.bodies[i]).value) {
        // The &= always evaluates the call, so one edge that fails does not keep the later ones
        // from being resolved.
        is_whole &= ResolveEdge(edge, key, GetUgSectionLayer(section));
      }
    }
    if (!is_whole) {
      WriteReadReportWarning("A body of " + platform::NarrowText(part_.part_path.filename()) +
                             " cannot be read in full: views may lack some of its edges.");
    }
  }

 private:
  // The default comparison goes through the members in this order, on which both searches rely.
  struct Entry {
    std::int32_t section_key = 0;
    std::int32_t identifier = 0;
    std::size_t reference = 0;

    auto operator<=>(const Entry&) const = default;
  };

  // Resolves the first reference to the edge that has no curve yet. False when the edge does not convert.
  bool ResolveEdge(PK_ENTITY_t edge, std::int32_t key, std::int32_t layer) {
    const std::int32_t identifier = PK_ENTITY_ask_identifier(edge).value;
    auto entry = std::lower_bound(index_.begin(), index_.end(), Entry{key, identifier, 0});
    for (; entry != index_.end() && entry->section_key == key && entry->identifier == identifier; ++entry) {
      UgComponentInstance& reference = references_[entry->reference];
      // One call fills one reference at most. If the same key and identifier come up again, the
      // next reference without a curve gets its turn.
      if (reference.curve) continue;
      // Counted before the conversion, so an edge that does not convert moves the progress on as
      // well.
      CountInventoryEdge();
      return ResolveUgEdgeCurve(reference, edge, layer);
    }
    // An edge that nobody refers to, or whose references all have curves, is no failure.
    return true;
  }

  const UgPartContext& part_;
  // Entries hold positions in this table, so it must not be reordered or shrunk while the resolver
  // lives.
  UgComponentInstanceTable& references_;
  std::vector<Entry> index_;
};

void ResolveSections(UgPartContext& part, UgSession& session, ConverterConfig& config) {
  // ResolveUgEdgeCurve requires this setting; the old value returns at the end of the function.
  const ScopedValue trimmed(config.xmt.trimmed_curve, 1);
  // Tags from an earlier receive would otherwise be taken for bodies of the first section.
  session.bodies.clear();
  session.placements.clear();
  EdgeResolver resolver(part);
  for (std::int32_t section = 0; section < std::ssize(part.section_table); ++section) {
    if (!IsEligible(part, section)) continue;
    resolver.ResolveSection(session, section);
    SetProgressLevel(kInventoryProgressLevel);
  }
}

}  // namespace

void ResolveUgEdgeReferences(const UgComponentLoader& load_component) {
  UgPartContext& part = CurrentPart();
  UgSession* session = CurrentUgSession();
  const std::shared_ptr<ConverterConfig> config = GetCurrentConfig();
  if (session == nullptr || config == nullptr || config->ug.read_2d == 1) return;

  // The curves stay in the part's own unit, like those that its records hold.
  const ScopedValue inch_to_mm(config->transformation.inch_to_mm, 0);
  const ScopedValue blanked(config->suppression.ug_blanked, 1);
  // Also required by ResolveUgEdgeCurve. Unlike the two values above, it stays set after the
  // return.
  config->xmt.read_spline_crv = 1;
  StartParasolidSession(GetWorkDirectory());

  if (part.inventory_mode) BeginInventory(std::ssize(part.components->edge_ref_table));
  ResolveSections(part, *session, *config);
  // The part's own edges are resolved before the component parts are loaded. Without a loader
  // nothing more will follow, so the progress is completed here.
  if (part.inventory_mode && load_component) {
    LoadUgComponentParts(part, load_component);
  } else if (part.inventory_mode) {
    FinishUgInventoryProgress();
  }
  // Undoes what ReceiveSection switched on.
  SessionSettings().QuietReceive = false;
  SetProgressLevel(kLevelAfterInventory);
}

void ResetUgInventoryCounters() { Inventory() = {}; }

// Reports the total as done whatever the count says, since references whose edge never turned up
// are not counted.
void FinishUgInventoryProgress() {
  SetProgressLevel(kInventoryProgressLevel);
  ReportProgress(Inventory().InventoryTotal, Inventory().InventoryTotal);
}

}  // namespace ostrel
