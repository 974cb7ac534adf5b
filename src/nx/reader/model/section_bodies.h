// The bodies of the current part's embedded sections: receiving them, and their faces and edges as entity records.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "kernel/pk/types.h"
#include "parasolid/bodies/body_conversion.h"
#include "records/record.h"

namespace ostrel {

enum class UgBodyKind { Construction = 2, Sheet = 3, Solid = 4 };

UgBodyKind GetUgSectionBodyKind(std::int32_t section);
bool IsUgSectionVisible(std::int32_t section);

// Forgets what the last receive left in the reader session. The bodies stay in the kernel.
void ResetUgSessionLists();

struct UgReceivedBodies {
  int status = 0;  // That of `ReceiveTransmitFile`.
  std::vector<PK_ENTITY_t> bodies;
};

// Makes the section the current one, and receives it without progress and without a change to the model header. The
// bodies stand in the part's space, and are the caller's to delete. The kernel must be running.
UgReceivedBodies ReceiveSectionBodies(std::int32_t section);

// The bodies of every section with that key. A kernel that has to be started for them is left running.
std::vector<PK_ENTITY_t> ReceiveUgSectionBodies(std::int32_t section_key);

// The same for a body of another part, which is named by the identifier of its object.
std::vector<PK_ENTITY_t> LoadUgComponentSectionBodies(const std::filesystem::path& path, std::int32_t body_id);

// The shells of a working copy of a received body, and the faces of one of them.
inline std::vector<PK_ENTITY_t> CollectBodyEntities(PK_ENTITY_t body) { return XmtConvertBody(-body); }
inline std::vector<PK_ENTITY_t> CollectFaceEntities(PK_ENTITY_t shell) { return XmtConvertShell(shell); }

// The records of a face of the current section, each marked as converted.
std::vector<Ref<st_record>> ListUgBodyFaceEntities(PK_ENTITY_t face);

enum class UgBodyElements { Faces = 1, Edges = 2 };
inline constexpr std::int32_t kEveryUgFace = -1;

// The faces or edges with that kernel identifier in the sections with that key: curve-bounded surfaces, or curve
// selects. The kernel is left as it was found; `schema_folder` serves when it has to be started.
std::vector<Ref<st_record>> ReceiveBodyEdgeCurves(std::int32_t section_key, std::int32_t identifier,
                                                  const std::filesystem::path& schema_folder, UgBodyElements elements);

}  // namespace ostrel
