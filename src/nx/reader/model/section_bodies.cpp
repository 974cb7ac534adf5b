// Hands embedded sections to the kernel, and picks single faces and edges out of their bodies.
#include "nx/reader/model/section_bodies.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "kernel/pk/topology.h"
#include "nx/partfile/part_context.h"
#include "nx/reader/assembly/component_loading.h"
#include "nx/records/solid_attributes.h"
#include "nx/records/tables/object_table.h"
#include "parasolid/curve_conversion.h"
#include "parasolid/receive.h"
#include "parasolid/session/kernel_session.h"
#include "parasolid/session/temp_files.h"
#include "records/model_header.h"
#include "records/select.h"
#include "records/surfaces.h"
#include "runtime/progress.h"
#include "runtime/scoped_option.h"
#include "runtime/session_context.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

using Records = std::vector<Ref<st_record>>;

// Several sections can share one key, so the callers work through all of them, in table order. An
// unknown key gives an empty list and hence no bodies.
std::vector<int32_t> SectionsWithKey(int32_t key) {
  std::vector<int32_t> sections;
  const std::vector<UgXmtSection>& table = CurrentPart().section_table;
  for (size_t section = 0; section < table.size(); ++section) {
    if (table[section].key == key) sections.push_back(static_cast<int32_t>(section));
  }
  return sections;
}

// Takes the bodies out of the reader session, each moved to where its assembly has it.
std::vector<PK_ENTITY_t> ListReceivedBodies(UgSession& session) {
  for (size_t i = 0; i < session.bodies.size(); ++i) {
    // Placement i belongs to body i. A body without a valid placement already stands where it
    // should and is only passed on.
    if (session.placements[i] <= PK_ENTITY_null) continue;
    PK_BODY_transform(session.bodies[i], session.placements[i]);
    // The transformation is an entity of its own in the kernel and is no longer needed once
    // applied.
    PK_ENTITY_delete(session.placements[i]);
  }
  session.placements.clear();
  // The exchange empties the session's list, so the bodies are held by the caller alone and a
  // later receive cannot return them again.
  return std::exchange(session.bodies, {});
}

// Sets `started` when the kernel was not running.
std::vector<PK_ENTITY_t> ReceiveOrStartKernel(int32_t section, const std::filesystem::path& schema_folder,
                                              bool& started) {
  UgReceivedBodies received = ReceiveSectionBodies(section);
  // Only this status leads to a second attempt, and only if the start succeeds. After any other
  // failure the bodies of the first attempt are returned, which may be none.
  if (received.status == PK_ERROR_modeller_not_started && StartParasolidSession(schema_folder)) {
    // The flag is only ever raised. A caller with several sections passes the same variable each
    // time, and it stays true although the later ones find the kernel running.
    started = true;
    received = ReceiveSectionBodies(section);
  }
  return received.bodies;
}

void AddEdges(PK_ENTITY_t body, int32_t identifier, Records& records) {
  // The option holds for the conversions in this loop and ends with the function.
  const ScopedOption trimmed(&ConverterConfig::xmt, &XmtOptions::trimmed_curve, 1);
  for (const PK_ENTITY_t edge : PK_BODY_ask_edges(body).value) {
    if (PK_ENTITY_ask_identifier(edge).value != identifier) continue;
    st_curve_select bspline;
    // Each edge needs a new select, as it is kept in `records`. The B-spline form is a by-product
    // that is dropped at the end of the round.
    const Ref<st_curve_select> exact = st_new_curve_select();
    ConvertPkEdgeToCurve(edge, bspline, *exact);
    if (const PK_ENTITY_t curve = PK_EDGE_ask_curve(edge).value;
        curve != PK_ENTITY_null && PK_ENTITY_ask_class(curve).value == PK_CLASS_circle) {
      // This marks the part and not the record, so it outlasts the call.
      CurrentPart().circleEdgeMarker = ZEL_TYPE_CIRCLE;
    }
    // An edge that yields no exact curve is left out, whatever the B-spline form holds.
    if (!exact->entity) continue;
    exact->header.info = st_header_info{.mark = st_header_info::kAddedToSymbol};
    records.push_back(exact);
  }
}

// A piece of a face that was split has the identifier of the whole in its user field.
bool IsWantedFace(PK_ENTITY_t face, int32_t identifier) {
  // For identifier 25 this accepts the face numbered 25 and also a piece numbered 61 whose user
  // field is 25 or -25. The value is widened first because the absolute value of the smallest
  // 32-bit integer does not fit into 32 bits.
  return identifier == kEveryUgFace || PK_ENTITY_ask_identifier(face).value == identifier ||
         std::abs(int64_t{PK_ENTITY_ask_user_field(face).value}) == identifier;
}

void AddFaces(PK_ENTITY_t body, int32_t identifier, Records& records) {
  const PkPartLookups part = CurrentPartLookups();
  PK_ENTITY_t working_copy = PK_ENTITY_null;
  for (const PK_ENTITY_t shell : CollectBodyEntities(body)) {
    for (const PK_ENTITY_t face : CollectFaceEntities(shell)) {
      // Noted before the filter, so that the copy is known for deletion even when none of its
      // faces is wanted.
      working_copy = PK_FACE_ask_body(face).value;
      if (!IsWantedFace(face, identifier)) continue;
      // One face can give several records, one for each piece.
      for (Ref<st_curve_bounded_surface>& piece : XmtConvertFace(face, part)) records.push_back(std::move(piece));
    }
  }
  // The copy goes only after all its faces are converted. If the faces belong to `body` itself
  // nothing is deleted here, since ReceiveBodyEdgeCurves deletes that body and would do so twice.
  if (working_copy != PK_ENTITY_null && working_copy != body) DeletePkEntity(working_copy);
}

}  // namespace

UgBodyKind GetUgSectionBodyKind(int32_t section) {
  const UgSectionType type = GetUgSectionType(section);
  if (type == UgSectionType::Construction) return UgBodyKind::Construction;
  // Whatever is neither construction nor sheet counts as solid.
  return type == UgSectionType::Sheet ? UgBodyKind::Sheet : UgBodyKind::Solid;
}

bool IsUgSectionVisible(int32_t section) { return !IsUgSectionInvisible(section); }

void ResetUgSessionLists() {
  UgSession* session = CurrentUgSession();
  if (session == nullptr) return;
  session->bodies.clear();
  session->placements.clear();
  session->instances.clear();
}

UgReceivedBodies ReceiveSectionBodies(int32_t section) {
  UgSession* session = CurrentUgSession();
  if (session == nullptr || CurrentUgPartContext() == nullptr) return {.status = kReceiveWithoutSession};
  const UgWrittenSection written = WriteUgSection(section, TempTransmitFile());
  // The reason why the section could not be written travels in the same field as the status of a
  // receive.
  if (written.status != UgWriteStatus::Written) return {.status = static_cast<int>(written.status)};

  // ReceiveTransmitFile is given no path, so the written file is made the current input for the
  // duration of this call.
  const ScopedValue input(GetCurrentInputFileName(), written.path);
  const ScopedValue quiet(SessionSettings().QuietReceive, true);
  // The progress level and model header are captured here, before the two calls below change them,
  // and are put back on every way out. The temporary file is removed at the same time.
  const ScopeExit restore([level = GetProgressLevel(), model = GetCurrentModelHeader()] {
    DeleteTempTransmitFiles();
    SetCurrentModelHeader(model);
    SetProgressLevel(level);
  });
  SetProgressLevel(kProgressOff);
  SetCurrentModelHeader(nullptr);
  // Entries left by an earlier receive would otherwise be returned as bodies of this section.
  ResetUgSessionLists();
  const int status = ReceiveTransmitFile(CurrentPartLookups());
  // The bodies are taken out whatever the status is, so a caller must look after them even when
  // the receive reports an error.
  return {status, ListReceivedBodies(*session)};
}

std::vector<PK_ENTITY_t> ReceiveUgSectionBodies(int32_t section_key) {
  std::vector<PK_ENTITY_t> bodies;
  bool started = false;
  for (const int32_t section : SectionsWithKey(section_key)) {
    // `started` is not acted on here: the returned bodies live in the kernel, and stopping it
    // would destroy them.
    for (const PK_ENTITY_t body : ReceiveOrStartKernel(section, GetWorkDirectory(), started)) bodies.push_back(body);
  }
  return bodies;
}

std::vector<PK_ENTITY_t> LoadUgComponentSectionBodies(const std::filesystem::path& path, int32_t body_id) {
  std::vector<PK_ENTITY_t> bodies;
  WithUgComponentObjects(path, [&] {
    const std::vector<UgXmtSection>& table = CurrentPart().section_table;
    const auto owner_id = [](const UgXmtSection& section) { return GetUgObjectId(section.object_index); };
    // The identifier only serves to find the key; from there on all sections with that key are
    // received. This runs inside the callback because both tables are those of the component.
    if (const auto found = std::ranges::find(table, body_id, owner_id); found != table.end()) {
      bodies = ReceiveUgSectionBodies(found->key);
    }
  });
  return bodies;
}

Records ListUgBodyFaceEntities(PK_ENTITY_t face) {
  Records records;
  for (Ref<st_curve_bounded_surface>& piece : XmtConvertFace(face, CurrentPartLookups())) {
    // Only an unset use becomes 1; any other value is kept.
    if (piece->header.use == 0) piece->header.use = 1;
    records.push_back(std::move(piece));
  }
  return records;
}

Records ReceiveBodyEdgeCurves(int32_t section_key, int32_t identifier, const std::filesystem::path& schema_folder,
                              UgBodyElements elements) {
  Records records;
  bool started = false;
  // The flag is captured by reference, as it is still false here and may be raised in the loop. A
  // kernel that was already running is not stopped.
  const ScopeExit stop([&started] {
    if (started) StopParasolidSession();
  });
  for (const int32_t section : SectionsWithKey(section_key)) {
    // The conversions of faces read these two from the reader session.
    GetUgSectionType(section);
    IsUgSectionInvisible(section);
    for (const PK_ENTITY_t body : ReceiveOrStartKernel(section, schema_folder, started)) {
      (elements == UgBodyElements::Edges ? AddEdges : AddFaces)(body, identifier, records);
      // ReceiveSectionBodies leaves the bodies to its caller, so each is deleted once its records
      // are made.
      DeletePkEntity(body);
    }
  }
  return records;
}

}  // namespace ostrel
