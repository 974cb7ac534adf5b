// The reader session: what outlives one part while a reader works. The bridge fills its kernel members, the NX
// readers the rest. One session is current at a time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/files.h"

namespace ostrel {

enum class SourceFormat : std::int32_t { Parasolid = 0, UgPart = 1, SolidWorks = 2, SolidEdge = 5, Unknown = 33 };

enum class UgUnits : std::int32_t { Millimetre = 1, Inch = 2, NotSet = 3 };

// The type of an entry of a part's section directory. Files hold further values.
enum class UgSectionType : std::int32_t {
  Unknown = -1,
  None = 0,
  EndOfDirectory = 5,
  Facets = 9,
  Solid = 10,
  Other11 = 11,  // What these two hold is not known.
  Other12 = 12,
  Sheet = 13,
  Construction = 14,
  Partition = 16,
  SolidPartition = 17,
  Deltas = 19,
};

// One flag, 0 or 1, for each of the layers 1 to 256, behind one for objects that have no layer.
inline constexpr std::int32_t kUgLastLayer = 256;
using UgLayerFlags = std::array<std::int32_t, kUgLastLayer + 1>;

constexpr UgLayerFlags AllUgLayers() {
  UgLayerFlags flags{};
  flags.fill(1);
  return flags;
}

// A body or an assembly met while received data was walked.
struct UgKernelInstance {
  std::int32_t kernel_class = 0;
  std::vector<std::int32_t> children;  // Indices into the instances.
  std::int32_t transform = 0;
  std::int32_t tag = 0;
};

struct UgConvertedRecords;

struct UgSession {
  static constexpr std::int32_t kNoWorkLayer = -1;
  static constexpr std::size_t kCounterCount = 13000;
  static constexpr std::size_t kFirstObjectTypeCounter = 10004;

  SourceFormat InputFormat = SourceFormat::Unknown;
  std::string PartFileName;
  std::int32_t sectionCount = 0;

  // The layer settings of the first part read.
  std::int32_t workLayer = kNoWorkLayer;
  UgLayerFlags visibleLayers{};
  UgLayerFlags selectableLayers{};

  // The embedded section last asked about.
  UgSectionType sectionType = UgSectionType::None;
  bool sectionInvisible = false;

  // The kernel tags of the received bodies, and of the transformation of each (below 1: none).
  std::vector<std::int32_t> bodies;
  std::vector<std::int32_t> placements;
  std::vector<UgKernelInstance> instances;
  std::int32_t faceLayer = -1;

  // The kernel surface in whose parameters the face being converted is bounded. See surfaces/current_surface.h.
  std::int32_t currentSurface = 0;
  bool currentSurfaceIsMade = false;

  // Converted entities by kernel class; NX objects by type, from `kFirstObjectTypeCounter` on.
  std::vector<std::int32_t> counters = std::vector<std::int32_t>(kCounterCount);
  std::shared_ptr<UgConvertedRecords> convertedRecords;  // See converted_entities.h.

  // The assembly tree dump, while one is written.
  platform::File treeDumpStream;
};

// What stands beside the sessions. Creating any session sets it back.
struct UgSessionSettings {
  UgUnits TopPartUnits = UgUnits::NotSet;
  UgUnits TopPartFileUnits = UgUnits::NotSet;
  bool QuietReceive = false;  // A receive shows no progress.
};

UgSessionSettings& SessionSettings();

// Null while no reader is active.
UgSession* CurrentUgSession();

// Makes a session without making it current.
std::unique_ptr<UgSession> CreateUgSession();

// Makes a session the current one, and hands back the one that was.
std::unique_ptr<UgSession> ExchangeUgSession(std::unique_ptr<UgSession> session);

// Makes a new session the current one, in place of any other.
UgSession& OpenUgSession(SourceFormat format);

// Ends the tree dump and releases the current session, if there is one.
void DestroyUgSession();

// Releases the current session and leaves its tree dump unfinished.
void FreeUgSession();

// A session of its own for the length of a scope, as a component needs. The one before it comes back afterwards.
class ScopedUgSession {
 public:
  explicit ScopedUgSession(SourceFormat format);
  ~ScopedUgSession();
  ScopedUgSession(const ScopedUgSession&) = delete;
  ScopedUgSession& operator=(const ScopedUgSession&) = delete;

  UgSession& operator*() const { return session_; }
  UgSession* operator->() const { return &session_; }

 private:
  std::unique_ptr<UgSession> previous_;
  UgSession& session_;
};

// 0 without a session.
std::int32_t GetUgWorkLayer();

// Nothing without a session, or while its work layer is 0.
std::optional<UgLayerFlags> GetUgVisibleLayers();
std::optional<UgLayerFlags> GetUgSelectableLayers();

// Nothing without a session, or before it has received a body.
std::optional<std::size_t> GetUgSessionBodyCount();

// Adds the session's counters to `statistics`, which has one counter for each `ZEL_TYPE_` code.
void AddUgSessionStatistics(std::span<std::int32_t> statistics);

// The reader's share of the version that the report banner prints.
constexpr std::int32_t GetUgReaderVersionNumber() { return 7; }

// Readers take every object; no selection by index exists.
constexpr bool IsUgObjectIndexAccepted(std::int32_t /*object_index*/) { return true; }

}  // namespace ostrel
