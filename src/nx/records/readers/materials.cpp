// Materials and textures: blocks of shader parameters, of which the record's info keeps a few.

#include <array>
#include <memory>
#include <utility>

#include "nx/records/readers/class_readers.h"
#include "nx/records/readers/record_items.h"
#include "nx/records/record_info.h"

namespace ostrel {
namespace {

// The names of a texture space's values, in stored order; null for one that is not kept.
constexpr std::array<const char*, 15> kTextureSpaceValues = {
    "TEXTURE_SPACE_SCALE", nullptr,           "TEXTURE_SPACE_ASPECT_RATION",
    "CENTER_POINT_X",      "CENTER_POINT_Y",  "CENTER_POINT_Z",
    "NORMAL_VECTOR_X",     "NORMAL_VECTOR_Y", "NORMAL_VECTOR_Z",
    "UP_VECTOR_X",         "UP_VECTOR_Y",     "UP_VECTOR_Z"};

// Codes outside the five listed, negative ones included, give the unknown name, so the type entry
// is never without text.
const char* TextureSpaceName(int32_t type) {
  switch (type) {
    case 0:
      return "UG_TEXTURE_SPACE_ARBITRARY_PLANE";
    case 1:
      return "UG_TEXTURE_SPACE_CYLINDRICAL";
    case 2:
      return "UG_TEXTURE_SPACE_SPHERICAL";
    case 9:
      return "UG_TEXTURE_SPACE_WCS_AUTO_AXIS";
    case 11:
      return "UG_TEXTURE_SPACE_UV";
    default:
      return "UG_TEXTURE_SPACE_UNKNOWN";
  }
}

// False when the block has no name.
bool ReadBlockName(RecordCursor& in, UgObjectRecord& record) {
  const std::optional<std::string> name = ReadUgTaggedText(in, kUgStringTag);
  // A block without a name leaves the name of an earlier block in place; a named one replaces it.
  if (name) record.name = *name;
  return name.has_value();
}

void ReadMaterial(RecordCursor& in, UgObjectRecord& record, UgRecordInfo& info) {
  const auto values = in.Doubles<42>();
  // Slots do not follow the stored order: the second value goes to slot 2 and the third to slot 1.
  // Slot 4 is not set here, as it is filled from a transparency shader.
  info.numbers[0] = values[0];
  info.numbers[2] = values[1];
  info.numbers[1] = values[2];
  info.numbers[6] = values[24];
  info.numbers[3] = values[25];
  if (ReadBlockName(in, record)) info.firstText = record.name;
  in.SkipInts(9);
}

// Each list holds the values of all lists before it, and then its own.
NamedItemTable ReadTextureSpace(RecordCursor& in) {
  NamedItemTable table{.name = "UG_MATTEX_TEXTURESPACE_SHADER"};
  Zel_Array<Zel_InfoValue> values;
  // Adds one value to the running array and stores the array so far under the name. The first list
  // therefore has one value, the second two, and the last, after the type and eleven named
  // numbers, twelve.
  const auto add = [&](const char* name, Zel_InfoValue value) {
    values.push_back(std::move(value));
    table.lists.push_back({name, values});
  };
  in.SkipInts();
  add("UG_TEXTURE_SPACE_TYPE", Zel_String(TextureSpaceName(in.Int())));
  in.SkipInts();
  for (const char* name : kTextureSpaceValues) {
    // Read before the name is tested, because an unnamed value still takes up room in the record.
    // The entries that the table does not initialise are null too, so the last three of the
    // fifteen values are read and dropped.
    const double value = in.Double();
    if (name) add(name, value);
  }
  return table;
}

// Blocks follow one another directly, so each known case must consume its block to the end,
// including values it does not keep. An unknown type consumes only its code.
void ReadUgMaterialParams(RecordCursor& in, UgObjectRecord& record, UgRecordInfo& info) {
  switch (UgTypeCodeOf(in.Short())) {
    case UgTypeCode::MATTEX_material:
      ReadMaterial(in, record, info);
      break;
    case UgTypeCode::MATTEX_texture:
      ReadBlockName(in, record);
      ReadUgTaggedText(in, kUgStringTag);
      break;
    case UgTypeCode::MATTEX_transparency_shader:
      in.SkipInts();
      info.numbers[4] = in.Doubles<15>()[10];
      ReadBlockName(in, record);
      in.SkipInts(2);
      break;
    case UgTypeCode::MATTEX_displacement_shader:
      in.SkipInts(3);
      in.SkipDoubles(14);
      ReadBlockName(in, record);
      in.SkipInts(6);
      break;
    case UgTypeCode::MATTEX_texturespace_shader:
      info.tableA = ReadTextureSpace(in);
      break;
    case UgTypeCode::MATTEX_pattern_shader:
      in.SkipInts();
      in.SkipDoubles(40);
      // The pattern's name moves to the info and leaves the record's name empty, until a later
      // block sets it again.
      if (ReadBlockName(in, record)) info.secondText = std::exchange(record.name, {});
      in.SkipInts(6);
      break;
    default:
      break;
  }
}

void ReadBlocks(RecordCursor& in, int count, UgObjectRecord& record) {
  // All blocks of one object fill the same info, each kind its own part of it. It is attached to
  // the record even when no block was recognised.
  auto info = std::make_shared<UgRecordInfo>();
  in.SkipShorts(4);
  for (int block = 0; block < count; ++block) ReadUgMaterialParams(in, record, *info);
  record.info = std::move(info);
}

}  // namespace

void Read_ES_material_type(RecordCursor& in, UgObjectRecord& record) { ReadBlocks(in, 1, record); }

void Read_ES_texture_type(RecordCursor& in, UgObjectRecord& record) { ReadBlocks(in, 5, record); }

}  // namespace ostrel
