// Finds the records of the facet sections, and makes meshes of them.
#include "nx/reader/model/facet_sections.h"

#include <algorithm>
#include <string>

#include "nx/partfile/part_context.h"
#include "nx/reader/model/facet_records.h"
#include "nx/records/appearance/user_colours.h"
#include "nx/records/read_object.h"
#include "nx/records/record_colours.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/part_tables.h"
#include "parasolid/model_units.h"
#include "runtime/config.h"

namespace ostrel {
namespace {

using enum ObjectKind;

// The work falls into two phases. First each facet section becomes a slot that holds the places of
// its vertex and polygon records, and the headers of the facet objects are matched to the slots by
// position. Later BuildUgFacetMesh reads the records of one slot from the part data: vertices
// first, because the faces are numbered from the first vertex added, then faces, and attributes
// last. A section that cannot be read still takes up a slot, which keeps the matching by position
// intact.
EntitySlot ReadFacetSection(const UgPartContext& part, const UgDirectoryEntry& entry) {
  // The block starts one word before the place that the directory names, and its records count from one word behind.
  constexpr size_t kWord = 4;
  EntitySlot slot{.key = entry.key};
  // Both limits protect the unsigned subtractions below, which would wrap around for an offset
  // under 4 or past the end of the data.
  if (entry.offset < kWord || entry.offset >= part.part_data.size()) return slot;
  // For an offset of 1000, the block starts at 996 and its records count from 1004.
  UgClassTable table{.block_start = entry.offset - kWord,
                     .block_length = part.part_data.size() - entry.offset,
                     .record_base = entry.offset + kWord};
  if (ReadUgClassTable(part.image(), table) != UgReadStatus::Ok) return slot;

  // A class that is missing or has no objects gives nothing, and BuildUgFacetMesh then leaves out
  // that record.
  const auto first_record = [&table](std::string_view class_name) {
    const UgClassDef* found = table.FindClass(class_name);
    return found && found->object_count > 0 ? std::optional(table.RecordStart(found->first_object)) : std::nullopt;
  };
  slot.float_vertices = first_record("FACET_float_model_data");
  slot.double_vertices = first_record("FACET_double_model_data");
  slot.int_polygons = first_record("FACET_int_topology_data");
  slot.short_polygons = first_record("FACET_short_topology_data");
  return slot;
}

void ShareReferenceSets(const UgObjectEntry& facets, int32_t owner) {
  if (!IsUgObjectOfKind(owner, SOLID_body)) return;
  // The facets' sets are put behind those the body already has, and duplicates are not looked for.
  std::vector<int32_t>& sets = FindUgObjectEntry(owner)->refSets;
  sets.insert(sets.end(), facets.refSets.begin(), facets.refSets.end());
}

st_header HeaderOfFacets(int32_t object, const UgObjectRecord& record) {
  st_header header;
  header.name = record.name;
  header.colour = record.colour < 0 ? UgColourId(record.colour) : record.colour;
  header.layer = record.layer;
  header.blanked = record.blanked;
  header.hierarchy = record.facetValue;
  header.id = object;
  return header;
}

// Gives the number of vertices that were added.
size_t AddVertices(const UgPartContext& part, size_t record, UgFacetPrecision precision, Zel_Mesh& mesh) {
  // The records are in metres, so 0.0254 becomes 1 in an inch part and 25.4 in any other.
  const double scale = part.units == UgUnits::Inch ? kInchesPerMetre : kMillimetresPerMetre;
  const std::vector<Zel_Point3D> points =
      ReadUgFacetPoints(part.Cursor(record, part.part_data.size()), precision, part.version_level);
  for (const Zel_Point3D& point : points) mesh.AddVertex({.point = point * scale});
  return points.size();
}

Zel_Key SessionColour(int32_t number) { return LookupKeyWords(number).value_or(Zel_Key(0, 0, 0, 0)); }

Zel_Key UserColour(int32_t number) {
  const UgColourComponents colour = FindUgUserColour(UgColourId(number)).value_or(UgColourComponents{});
  return {colour[0], colour[1], colour[2], colour[3]};
}

// A single run colours every face, wherever it claims to start.
void ColourFaces(const std::vector<UgFacetColourRun>& runs, Zel_Key (*key_of)(int32_t), Zel_Mesh& mesh) {
  // With several runs, faces before the first start keep the colour they have. Runs that start at
  // 5 and 10 in a mesh of 20 faces leave 0 to 4 alone, and colour 5 to 9 and 10 to 19.
  int face = runs.size() > 1 ? std::max(runs.front().first_face, 0) : 0;
  for (size_t run = 0; run < runs.size(); ++run) {
    // The last run has no successor and goes on to the last face. As the face number only moves
    // forward, a run whose successor starts no later than the current face colours nothing.
    const int end = std::min(run + 1 < runs.size() ? runs[run + 1].first_face : INT32_MAX, mesh.GetNumFaces());
    const Zel_Key colour = key_of(runs[run].colour);
    for (; face < end; ++face) mesh.GetFace(face)->SetColorId(colour);
  }
}

void AddFaces(const UgPartContext& part, size_t record, UgFacetIndexWidth width, int first_vertex, int32_t colour,
              Zel_Mesh& mesh) {
  UgFacetTopology topology = ReadUgFacetTopology(part.Cursor(record, part.part_data.size()), width, part.version_level);
  // Indices count from the slot's own first vertex and are checked before they are shifted. If the
  // mesh held 100 vertices and 8 were added, 7 becomes 107, while an 8 rules out its whole
  // polygon.
  const auto is_vertex = [count = mesh.GetNumVertices() - first_vertex](int index) {
    return index >= 0 && index < count;
  };
  std::span<int> rest = topology.indices;
  for (const size_t size : topology.polygon_sizes) {
    const std::span<int> polygon = rest.first(size);
    // The rest moves on before the check, so that a polygon left out does not shift the indices of
    // those behind it.
    rest = rest.subspan(size);
    if (!std::ranges::all_of(polygon, is_vertex)) continue;
    for (int& index : polygon) index += first_vertex;
    const Zel_SmartPtr<Zel_MeshFace> face = MakeObject<Zel_MeshFace>(&mesh);
    if (size == 3) {
      face->AddTriangleIndices(polygon);
    } else {
      face->AddPolygon(polygon);
    }
    mesh.AddFace(face);
  }
  // Without runs, the header's colour acts as a single run and so covers every face.
  if (topology.colour_runs.empty()) topology.colour_runs.push_back({.colour = colour});
  // The width decides what a colour number means: with Int it is looked up in the key table, with
  // Short among the user colours.
  ColourFaces(topology.colour_runs, width == UgFacetIndexWidth::Int ? SessionColour : UserColour, mesh);
}

void SetMeshAttributes(const st_header& header, Zel_Mesh& mesh) {
  // The mesh gets fresh attributes here, so one that collects several slots ends up with those of
  // the last.
  mesh.SetInfo(Zel_Info::Create());
  Zel_Info& info = mesh.Attributes();
  info.SetLayer(header.layer);
  info.SetBlankedStatus(header.blanked);
  info.SetColorId(LookupKeyNumber(SessionColour(header.colour)));
  if (!header.name.empty()) info.SetName(Zel_String(header.name.view()));
  if (const UgObjectEntry* object = FindUgObjectEntry(header.id)) {
    // The attribute names are positions in the list: sets 7 and 12 are stored as "0" with 7 and
    // "1" with 12.
    for (size_t i = 0; i < object->refSets.size(); ++i) info.SetAttribute(std::to_string(i), object->refSets[i]);
  }
  // Facets that stand for a solid body would hide it, so they show only when everything does.
  if (const int visibility = CurrentOptions().attribute.visibility;
      header.hierarchy > 0 && GetCurrentConfig() && visibility <= 1) {
    // A visibility of 1 shows these facets and a lower one blanks them; from 2 on they keep the
    // status of their header.
    info.SetBlankedStatus(visibility == 1 ? 0 : 1);
  }
  mesh.SetId(GetUgObjectId(header.id));
  info.SetId(mesh.GetId());
}

}  // namespace

void ReadUgFacetSections(std::span<const UgDirectoryEntry> directory) {
  UgPartContext& part = CurrentPart();
  for (const UgDirectoryEntry& entry : directory) {
    if (entry.type == UgSectionType::Facets) part.tables->facet_slots.push_back(ReadFacetSection(part, entry));
  }
  // This waits until all the slots exist, because it compares their number with that of the
  // headers.
  AttachUgFacetHeaders();
}

void AttachUgFacetHeaders() {
  std::vector<st_header> headers;
  for (int32_t object = 0; object < GetUgObjectCount(); ++object) {
    const ObjectKind kind = GetUgObjectKind(object);
    if (kind != FACET_topology && kind != Facet_JT_Body && kind != FACET_promoted_topology) continue;
    const UgObjectRecord record = ReadUgObject(object);
    // The sets are shared before the numbers are compared, so a solid body gets them even when no
    // header can be attached.
    ShareReferenceSets(*FindUgObjectEntry(object), record.facetValue);
    // A Facet_JT_Body passes on its sets but gives no header, which would upset the matching with
    // the slots.
    if (kind != Facet_JT_Body) headers.push_back(HeaderOfFacets(object, record));
  }
  std::vector<EntitySlot>& slots = CurrentPart().tables->facet_slots;
  // Position is all that links a header to a slot. When the numbers differ, no pair can be relied
  // on and the slots keep the headers they have.
  if (headers.size() != slots.size()) return;
  for (size_t i = 0; i < slots.size(); ++i) slots[i].header = std::move(headers[i]);
}

size_t GetUgFacetBodyCount() {
  const UgPartContext* part = CurrentUgPartContext();
  return part != nullptr ? part->tables->facet_slots.size() : 0;
}

void BuildUgFacetMesh(size_t slot, Zel_SmartPtr<Zel_Mesh>& mesh) {
  if (slot >= GetUgFacetBodyCount()) return;
  const UgPartContext& part = CurrentPart();
  const EntitySlot& facets = part.tables->facet_slots[slot];
  // The mesh is made before any record is read, so the caller gets an empty one even for a slot
  // without vertices.
  if (!mesh) mesh = MakeObject<Zel_Mesh>(Zel_Mesh::kPoints);

  // Taken before anything is added, this marks where the slot's own vertices begin behind those of
  // earlier slots.
  const int first_vertex = mesh->GetNumVertices();
  size_t added = 0;
  if (facets.float_vertices) added = AddVertices(part, *facets.float_vertices, UgFacetPrecision::Float, *mesh);
  if (facets.double_vertices) added = AddVertices(part, *facets.double_vertices, UgFacetPrecision::Double, *mesh);
  if (added == 0) return;

  const int32_t colour = facets.header.colour;
  if (facets.int_polygons) AddFaces(part, *facets.int_polygons, UgFacetIndexWidth::Int, first_vertex, colour, *mesh);
  if (facets.short_polygons) {
    AddFaces(part, *facets.short_polygons, UgFacetIndexWidth::Short, first_vertex, colour, *mesh);
  }
  SetMeshAttributes(facets.header, *mesh);
}

}  // namespace ostrel
