/*
 * Picks a way to receive the current input file by its extension, hands it to the kernel and
 * records what comes back in the current reader session. Each received tag goes through
 * WalkPkAssembly, which adds bodies directly and descends through assemblies, multiplying
 * transformations on the way down. The session's `bodies` and `placements` run in parallel, one
 * entry each per accepted body, while `instances` holds the tree of assemblies and bodies by
 * index. The session and its InputFormat must be set before a receive, because the unit and the
 * face attributes depend on them. ApplyPlacementToBodies changes the recorded placements
 * afterwards.
 */
#include "parasolid/receive.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "kernel/pk/geometry.h"
#include "kernel/pk/session.h"
#include "kernel/pk/topology.h"
#include "parasolid/display_attributes.h"
#include "parasolid/model_units.h"
#include "parasolid/session/temp_files.h"
#include "parasolid/transmit_kind.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "records/model_header.h"
#include "runtime/file_services.h"
#include "runtime/progress.h"
#include "runtime/reports.h"
#include "runtime/session_context.h"
#include "util/scoped.h"
#include "util/text.h"

namespace ostrel {
namespace {

// The extension is given with its dot. Only the last one of the path counts, so "a.1.X_T" matches
// ".x_t".
bool HasExtension(const std::filesystem::path& path, std::string_view extension) {
  return EqualNoCase(platform::NarrowText(path.extension()), extension);
}

// The frustrum adds the extension again.
std::wstring KeyOf(std::filesystem::path path) {
  // The path is the function's own copy, so the caller's keeps its extension. "C:/t/a.x_b" becomes
  // "C:\t\a".
  std::wstring key = platform::WideText(path.replace_extension());
  std::ranges::replace(key, L'/', L'\\');
  return key;
}

// A direction that was never set holds the kernel's null value, which is far beyond this.
bool IsInRange(const Zel_Vector3D& direction) {
  constexpr double kLimit = 1e12;
  // A component that is not a number fails its comparison too, and so counts as out of range.
  return std::abs(direction.x) <= kLimit && std::abs(direction.y) <= kLimit && std::abs(direction.z) <= kLimit;
}

// Only the two directions are tested; the location of the axes is not looked at.
bool IsInRange(const PK_AXIS2_sf_t& axes) { return IsInRange(axes.axis) && IsInRange(axes.ref_direction); }

// What the kernel cannot answer comes as zeros, which are in range.
bool IsCurveInRange(PK_ENTITY_t curve) {
  // An edge may have no curve of its own, and then there is nothing to refuse.
  if (curve == PK_ENTITY_null) return true;
  switch (PK_ENTITY_ask_class(curve).value) {
    case PK_CLASS_line:
      return IsInRange(PK_LINE_ask(curve)->axis);
    case PK_CLASS_circle:
      return IsInRange(PK_CIRCLE_ask(curve)->basis_set);
    case PK_CLASS_ellipse:
      return IsInRange(PK_ELLIPSE_ask(curve)->basis_set);
    // Curves of other classes are accepted without a look at their data.
    default:
      return true;
  }
}

// False also when the kernel cannot list the edges, so such a body is left out. A body without
// edges passes, since there is nothing to refuse.
bool AreEdgeCurvesInRange(PK_ENTITY_t body) {
  const PkResult<PkTags> edges = PK_BODY_ask_edges(body);
  return edges && std::ranges::all_of(edges.value,
                                      [](PK_ENTITY_t edge) { return IsCurveInRange(PK_EDGE_ask_curve(edge).value); });
}

// Gives the index of the new entry, which assemblies store among their children. The
// transformation is kept as given here, so a top-level instance holds kTopOfWalk.
std::int32_t AddInstance(UgSession& session, PK_CLASS_t kernel_class, PK_ENTITY_t tag, PK_ENTITY_t transformation) {
  session.instances.push_back({.kernel_class = kernel_class, .transform = transformation, .tag = tag});
  return static_cast<std::int32_t>(session.instances.size()) - 1;
}

std::optional<std::int32_t> RecordBody(UgSession& session, PK_ENTITY_t body, PK_ENTITY_t transformation,
                                       const PkPartLookups& part) {
  // This test comes before anything is stored, so that a refused body leaves no entry in any of
  // the three lists.
  if (!AreEdgeCurvesInRange(body)) return std::nullopt;
  session.bodies.push_back(body);
  // Pushed together with the body, so that both lists keep the same index. kTopOfWalk, which is
  // -1, becomes the null entity here.
  session.placements.push_back(std::max(transformation, PK_ENTITY_null));
  if (session.InputFormat == SourceFormat::UgPart) WriteUgFaceAttributesToBody(body, part);
  if (session.InputFormat == SourceFormat::SolidEdge) BakeSolidEdgeStyleColours(body, part);
  return AddInstance(session, PK_CLASS_body, body, transformation);
}

// The first, then the second; either may be missing.
PK_ENTITY_t Compose(PK_ENTITY_t first, PK_ENTITY_t second) {
  // The kernel makes a new transformation only when both are real. Otherwise the larger tag is the
  // one that exists: (null, 57) gives 57, and (null, -1) gives null.
  if (first > 0 && second > 0) return PK_TRANSF_transform(first, second).value;
  return std::max({first, second, PK_ENTITY_null});
}

// The kernel receives no assembly that holds itself, so the recursion ends.
std::int32_t RecordAssembly(UgSession& session, PK_ENTITY_t assembly, PK_ENTITY_t transformation,
                            const PkPartLookups& part) {
  // The assembly takes its index before its children are walked, so a parent always stands before
  // them in the list.
  const std::int32_t index = AddInstance(session, PK_CLASS_assembly, assembly, transformation);
  for (const PkPlacedPart& placed : PK_ASSEMBLY_ask_parts_transfs(assembly).value) {
    // The part's own transformation comes first and that of the enclosing assembly second, so a
    // nested part is carried outwards level by level. Below the top, kTopOfWalk drops out in
    // Compose.
    const std::int32_t child = WalkPkAssembly(placed.part, Compose(placed.transf, transformation), part).value_or(0);
    // The entry is looked up again by its index each time, because the walk of a child appends to
    // the same list and may move its elements. A reference taken before the loop could dangle.
    session.instances[static_cast<std::size_t>(index)].children.push_back(child);
  }
  return index;
}

// The progress of one receive, where it is shown at all.
class Inventory {
 public:
  // Whether progress is shown is settled once here, so a later change of the progress level does
  // not switch the reports on or off.
  explicit Inventory(bool wanted) : shown_(wanted && GetProgressLevel() != kProgressOff) {
    if (shown_) BeginProgress();
  }

  // Whether the run must stop.
  bool Report(std::int64_t total, std::int64_t done) const {
    // A run whose progress is not shown cannot be stopped through this call.
    if (!shown_) return false;
    SetProgressLevel(kInventoryProgressLevel);
    return ReportProgress(total, done);
  }

 private:
  bool shown_;
};

// Hands the code back unchanged, so that a caller can report and return in one statement. Two
// codes are written by name, all others as a number.
int ReportFailure(PK_ERROR_code_t code) {
  const std::string what = code == PK_ERROR_corrupt_file          ? "PK_ERROR_corrupt_file "
                           : code == PK_ERROR_schema_access_error ? "PK_ERROR_schema_access_error"
                                                                  : std::to_string(code) + " ";
  WriteReadReportLine("Parasolid file invalid : " + what);
  return code;
}

int ReceiveParts(const std::filesystem::path& path, PK_transmit_format_t format, const PkPartLookups& part) {
  const Inventory inventory(!SessionSettings().QuietReceive);
  const std::wstring key = KeyOf(path);
  PkResult<PkTags> parts = PK_PART_receive_u(key, format);
  // The 8-bit call is a second try with the same key. When both fail, the error reported is that
  // of this second one.
  if (!parts) parts = PK_PART_receive(platform::Narrow(key), format);
  if (!parts) return ReportFailure(parts.error);

  const std::int64_t total = std::ssize(parts.value);
  std::int64_t done = 0;
  for (const PK_ENTITY_t received : parts.value) {
    // The answer is not used: a part that is left out does not end the receive, as long as the
    // session has a body in the end.
    WalkPkAssembly(received, kTopOfWalk, part);
    // The count goes up after the report, so three parts are reported as 0, 1 and 2 of 3. The
    // report below the loop completes it with 3 of 3.
    if (inventory.Report(total, done++)) return kReceiveStopped;
  }
  if (inventory.Report(total, total)) return kReceiveStopped;
  // A file without any parts counts as received. With parts, the list tested is that of the whole
  // session, so bodies from an earlier receive also satisfy it.
  return total > 0 && CurrentUgSession()->bodies.empty() ? PK_ERROR_corrupt_file : kReceived;
}

// For a file whose extension the frustrum would not find.
int ReceiveCopy(const std::filesystem::path& path, PK_transmit_format_t format, const PkPartLookups& part) {
  // The copy gets the extension that the frustrum builds for a transmit file of this format, so
  // that the key without extension leads back to it.
  const std::filesystem::path copy = TempTransmitFile(format == PK_transmit_format_text_c ? ".x_t" : ".x_b");
  if (CopyFile(copy, path) != CopyResult::Copied) return ReportFailure(PK_ERROR_key_not_found);
  return ReceiveParts(copy, format, part);
}

// Some sections that the directory calls partitions hold a plain body.
int ReceivePartitionAsParts(const std::filesystem::path& path, const PkPartLookups& part) {
  const std::filesystem::path copy = TempTransmitFile();
  // Removes the copy on every way out, including a failed copy and a stopped receive.
  const ScopeExit remove_copy([&] { platform::RemoveFile(copy); });
  if (CopyFile(copy, path) != CopyResult::Copied) return ReportFailure(PK_ERROR_key_not_found);
  // The source goes only after it has been copied, and only when it is a temporary file itself; a
  // user's file stays.
  if (IsTempTransmitFile(path)) platform::RemoveFile(path);
  SetCurrentInputFileName(copy);
  return ReceiveParts(copy, PK_transmit_format_binary_c, part);
}

int ReceivePartition(const std::filesystem::path& path, const PkPartLookups& part) {
  // Deltas are refused by their content, whatever the extension says, before the kernel is asked.
  if (ReadUgTransmitKind(path) == UgSectionType::Deltas) return PK_ERROR_corrupt_file;
  const Inventory inventory(true);
  const std::wstring key = KeyOf(path);
  PkResult<PK_ENTITY_t> partition = PK_PARTITION_receive_u(key, {.version = 7});
  // Each try runs only while none has succeeded: version 7 with the wide key, then 6 and 5 with
  // the 8-bit key. If all fail, the file is tried as plain parts.
  for (const int version : {6, 5}) {
    if (!partition) partition = PK_PARTITION_receive(platform::Narrow(key), {.version = version});
  }
  if (!partition) return ReceivePartitionAsParts(path, part);

  const PkResult<PkTags> bodies = PK_PARTITION_ask_bodies(partition.value);
  if (!bodies) return bodies.error;
  const std::int64_t total = std::ssize(bodies.value);
  std::int64_t done = 0;
  for (const PK_ENTITY_t body : bodies.value) {
    // A body of a partition gets its faces' attributes even when it is left out.
    const bool accepted = WalkPkAssembly(body, kTopOfWalk, part).has_value();
    // For an accepted body RecordBody has already written the attributes, so only the refused ones
    // are handled here.
    if (!accepted && CurrentUgSession()->InputFormat == SourceFormat::UgPart) WriteUgFaceAttributesToBody(body, part);
    if (inventory.Report(total, done++)) return kReceiveStopped;
  }
  // Unlike ReceiveParts, a partition without bodies counts as received.
  return inventory.Report(total, total) ? kReceiveStopped : kReceived;
}

// The kind of unit is saved and put back for anything but an NX part, so that only a part can
// change it, while the rest of what SetModelUnits writes stays.
void WriteUnits(st_model_header& model, const UgSession& session, const PkPartLookups& part) {
  const std::int32_t unit_kind = model.length_unit.unit_kind;
  const bool is_part = session.InputFormat == SourceFormat::UgPart;
  SetModelUnits(model, is_part ? part.units : UgUnits::Millimetre);
  if (!is_part) model.length_unit.unit_kind = unit_kind;
}

}  // namespace

int ReceiveTransmitFile(const PkPartLookups& part) {
  const UgSession* session = CurrentUgSession();
  if (session == nullptr) return kReceiveWithoutSession;
  // The unit is written before the extension is examined, so a receive that stops or fails has
  // changed the header as well.
  if (st_model_header* model = GetCurrentModelHeader()) WriteUnits(*model, *session, part);

  const std::filesystem::path path = GetCurrentInputFileName();
  if (HasExtension(path, ".prt")) return kReceiveStopped;
  if (HasExtension(path, ".xmt_txt")) return ReceiveCopy(path, PK_transmit_format_text_c, part);
  if (HasExtension(path, ".xmt_bin")) return ReceiveCopy(path, PK_transmit_format_binary_c, part);
  if (HasExtension(path, ".p_b") || HasExtension(path, ".xmp_bin") || HasExtension(path, ".d_b")) {
    return ReceivePartition(path, part);
  }
  // Anything that is not ".x_t" is read as binary, including a path with no extension.
  return ReceiveParts(path, HasExtension(path, ".x_t") ? PK_transmit_format_text_c : PK_transmit_format_binary_c, part);
}

// Both the entry for a received tag and the step of the recursion, through RecordAssembly. No
// index comes back without a session, for a refused body, or for a tag that is neither body nor
// assembly. An assembly gets one even when all its parts are refused.
std::optional<std::int32_t> WalkPkAssembly(PK_ENTITY_t tag, PK_ENTITY_t transformation, const PkPartLookups& part) {
  UgSession* session = CurrentUgSession();
  if (session == nullptr) return std::nullopt;
  const PK_CLASS_t kernel_class = PK_ENTITY_ask_class(tag).value;
  if (kernel_class == PK_CLASS_body) return RecordBody(*session, tag, transformation, part);
  if (kernel_class == PK_CLASS_assembly) return RecordAssembly(*session, tag, transformation, part);
  return std::nullopt;
}

// Overwrites the format for every path, so a SourceFormat::SolidEdge that was set earlier is lost.
bool SetSourceKindFromPath(const std::filesystem::path& path) {
  UgSession* session = CurrentUgSession();
  if (session == nullptr) return false;
  session->InputFormat = HasExtension(path, ".prt") ? SourceFormat::UgPart : SourceFormat::Unknown;
  return session->InputFormat == SourceFormat::UgPart;
}

PK_ENTITY_t CreatePkTransform(const st_transformation& placement) {
  // The axes are the columns of the matrix and the origin is its fourth column, so one row takes
  // the same component of all four. With unit axes and the origin (1, 2, 3) the rows are {1, 0, 0,
  // 1}, {0, 1, 0, 2} and {0, 0, 1, 3}.
  const auto row = [&](int axis) {
    return std::array{placement.axis1[axis], placement.axis2[axis], placement.axis3[axis],
                      placement.local_origin[axis]};
  };
  return PK_TRANSF_create({row(0), row(1), row(2), {0, 0, 0, placement.scale}}).value;
}

void ApplyPlacementToBodies(const std::optional<st_transformation>& placement) {
  UgSession* session = CurrentUgSession();
  if (session == nullptr) return;
  const PK_ENTITY_t first = CreatePkTransform(placement.value_or(st_transformation()));
  // A body without a transformation gets the new one itself, and a placement that the kernel
  // refused leaves all as they were. The effect adds up, so a second call places the bodies twice.
  // The transformations in `instances` are not touched.
  for (PK_ENTITY_t& transformation : session->placements) transformation = Compose(first, transformation);
}

void DeletePkBody(PK_ENTITY_t tag) {
  // The kernel has no body class to give for a tag it does not know, so a body that is already
  // gone is passed over.
  if (PK_ENTITY_ask_class(tag).value == PK_CLASS_body) PK_ENTITY_delete(tag);
}

}  // namespace ostrel
