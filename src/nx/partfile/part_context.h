// Everything that is known about the part being read. One context is current at a time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "nx/partfile/attribute_list.h"
#include "nx/partfile/class_table.h"
#include "nx/partfile/object_kind.h"
#include "nx/partfile/record_cursor.h"
#include "nx/partfile/sections.h"
#include "nx/partfile/type_map.h"
#include "parasolid/ug_session.h"

namespace ostrel {

// Owns a value of a type that a higher floor defines. The value is made when it is first used.
template <class T>
class OnDemand {
 public:
  OnDemand() = default;
  OnDemand(const OnDemand&) = delete;
  OnDemand& operator=(const OnDemand&) = delete;

  T& operator*() const {
    if (!value_) value_ = std::make_shared<T>();
    return *value_;
  }
  T* operator->() const { return &**this; }

 private:
  // Unlike a unique pointer, this one can be destroyed where the type is incomplete.
  mutable std::shared_ptr<T> value_;
};

struct UgObjectTables;
struct UgViewTables;
struct UgPartTables;
struct UgComponentTables;
struct UgAssemblyTables;
struct UgSheetState;

enum class UgContainerKind { None = 0, Plain = 15, Compound = 16 };

enum class UgClassBlock { None = 0, Main = 1, Model = 2, Expressions = 3, Occurrences = 4 };

enum class UgSheetMode { Sheet = 2, Model = 3, Promotions = 999 };

// The values of `version_level`.
inline constexpr std::int32_t kUgLevelV10 = 11;
inline constexpr std::int32_t kUgLevelV13 = 13;
inline constexpr std::int32_t kUgLevelV14 = 14;
inline constexpr std::int32_t kUgLevelV15 = 15;
inline constexpr std::int32_t kUgLevelNx1 = 19;
inline constexpr std::int32_t kUgLevelNx2 = 20;
inline constexpr std::int32_t kUgLevelNx3 = 21;
inline constexpr std::int32_t kUgLevelNx4 = 22;
inline constexpr std::int32_t kUgLevelNx5 = 23;
inline constexpr std::int32_t kUgLevelNx6 = 24;
inline constexpr std::int32_t kUgLevelNx7 = 25;

// The newest format whose records are understood. It shares its level with NX 6, so only the code tells it.
inline constexpr std::int32_t kUgNewestFormatCode = 48;

struct UgImageEntry {
  std::string name;
  Bytes data;
};

// The link groups behind the last object of a class block: object numbers, ascending, and the owner reference of each.
struct UgExtraObjects {
  std::vector<std::int32_t> ids;
  std::vector<std::int32_t> values;
};

struct UgExpression {
  double value = 0.0;
  std::string name;
  std::string text;
  std::int32_t id = 0;
};

struct UgPartContext {
  // The file.
  std::filesystem::path part_path;
  UgContainerKind container_kind = UgContainerKind::None;
  Bytes part_data;  // From the first byte of the part header on.
  Bytes preview_data;
  std::vector<UgImageEntry> image_table;

  // The format.
  ByteOrder byte_order = ByteOrder::Big;
  bool packed_coding = false;
  bool field_order = false;  // The later record layout; see `ReadUgLayoutCode`.
  std::int32_t format_code = 0;
  std::int32_t version_level = kUgLevelV15;
  std::string version_text;

  // The embedded Parasolid sections.
  std::vector<UgXmtSection> section_table;
  UgSectionCounts section_type_counts;
  std::size_t first_section_offset = 0;
  std::size_t xmt_header_length = 0;
  bool xmt_header_plus = false;
  UgCurrentSection current_section;
  std::int32_t written_section_index = 0;
  UgSectionType written_section_type = UgSectionType::None;
  bool has_solid_record = false;
  std::vector<UgSolidEntry> solid_records;
  std::vector<UgSolidEntry> face_table;

  // The class blocks.
  UgClassTables class_tables;
  std::array<UgTypeMap, 4> type_maps;
  UgClassBlock type_map_selector = UgClassBlock::None;
  ObjectKind current_table_kind = ObjectKind::UNKNOWN;  // The class whose part table is being read.
  std::array<UgExtraObjects, 3> extra_objects;          // Of the main, the model and the occurrence block.

  // Units, layers and part-wide values.
  UgUnits units = UgUnits::Millimetre;
  UgUnits file_units = UgUnits::Millimetre;
  UgLayerFlags layer_status = AllUgLayers();  // 0: hidden.
  UgLayerFlags layerTable = AllUgLayers();    // The same before the views' masks are merged in.
  UgLayerFlags selectable_layers = AllUgLayers();
  UgLayerFlags visible_layers = AllUgLayers();
  std::int32_t work_layer = 1;
  std::int32_t colourCount = 0;
  std::vector<UgExpression> expression_table;
  UgAttributeList attribute_table;

  // What the part is read for.
  bool inventory_mode = true;  // False in a component.
  std::string reference_set_filter;
  std::string configurationName;

  // The state of the conversion in progress.
  UgSheetMode sheet_mode = UgSheetMode::Model;
  bool sheet_objects_pass = false;    // A sheet's own objects are being read.
  bool view_blanking_active = false;  // Set by the class pre-scan, cleared while a sheet is converted.
  std::int32_t view_state = 0;        // -1: no view-dependent blanking; 1: the next point counts as inside the view.
  std::int32_t annotation_mode = 0;   // 2: text stays in view space.
  bool view_member_mode = false;      // Objects of header group 3 are converted too.
  std::int32_t sheet_state = 0;       // The object index of the view being converted.
  std::int32_t sheet_flag = 0;
  std::int32_t currentViewId = 0;
  double viewRotation = 0.0;
  std::array<double, 4> viewClipBox{};  // Minimum x and y, maximum x and y.
  std::int32_t circleEdgeMarker = 0;
  double view_scale = 2.0;  // The default ratio of a frame's height to its text's.
  std::array<std::int32_t, 26> pairCounters{};

  // The tables of the floors above.
  OnDemand<UgObjectTables> objects;
  OnDemand<UgViewTables> views;
  OnDemand<UgPartTables> tables;
  OnDemand<UgComponentTables> components;
  OnDemand<UgAssemblyTables> assembly;
  OnDemand<UgSheetState> sheet;

  PartImage image() const { return {part_data, byte_order, packed_coding}; }

  // A cursor on the record of an object.
  RecordCursor Cursor(std::size_t start, std::size_t end, std::int32_t object_index = 0) const {
    return RecordCursor(image(), start, end, object_index);
  }

  // The map of the selected class block; an empty one when none is selected.
  const UgTypeMap& type_map() const;
};

// Null while no part is being read.
UgPartContext* CurrentUgPartContext();

// The current context, for code that runs only while a part is read. Throws `std::logic_error` without one.
UgPartContext& CurrentPart();

std::unique_ptr<UgPartContext> CreateUgPartContext();

// Makes a context the current one, and hands back the one that was.
std::unique_ptr<UgPartContext> ExchangeUgPartContext(std::unique_ptr<UgPartContext> context);

// Makes a new context the current one, and hands back the one that was.
std::unique_ptr<UgPartContext> ResetUgPartContext();

// Releases the current context, if there is one, with all that it owns.
void DestroyUgPartContext();

// A new current context for the length of a scope. The one before it comes back afterwards.
class ScopedUgPartContext {
 public:
  ScopedUgPartContext();
  ~ScopedUgPartContext();
  ScopedUgPartContext(const ScopedUgPartContext&) = delete;
  ScopedUgPartContext& operator=(const ScopedUgPartContext&) = delete;

  UgPartContext& operator*() const { return context_; }
  UgPartContext* operator->() const { return &context_; }

 private:
  std::unique_ptr<UgPartContext> previous_;
  UgPartContext& context_;
};

// Chooses the class block whose type map the record readers use.
void SelectUgPartTable(UgPartContext& part, UgClassBlock block);

// The last expression of that name; null when there is none.
const UgExpression* FindUgExpression(const UgPartContext& part, std::string_view name);

// The first owner other than 0 of an extra object of the occurrence block; 0 when it has none.
std::int32_t FindUgExtraOwner(const UgPartContext& part, std::int32_t object_number);

// Whether `name` is empty or one of `names`.
bool MatchesUgNameList(std::span<const std::string> names, std::string_view name);

}  // namespace ostrel
