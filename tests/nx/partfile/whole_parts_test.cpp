// Whole parts from the file to the fields of their records: real ones, and damaged ones.
#include <gmock/gmock.h>

#include <random>
#include <set>

#include "nx/partfile/display_header.h"
#include "nx/partfile/opened_part.h"
#include "nx/partfile/part_file.h"
#include "nx/partfile/record_fields.h"
#include "nx/partfile/solid_record.h"
#include "support/locations.h"
#include "support/scratch_folder.h"

namespace ostrel::test {
namespace {

// Reads whole parts from their bytes down to the fields of their records. ReadStructure builds the
// section table and reads the class blocks on the way; sound becomes true only if that step was
// reached and succeeded. The class tables give the object numbers by which RecordOf finds a
// record, so they have to be read before any record. The tests on real parts need the corpus and
// demand correct results, while the test on damaged parts asks only that sizes and layers stay
// within bounds.
std::optional<std::size_t> ReadStructure(UgPartContext& part, bool& sound) {
  sound = false;
  return BuildUgSectionTable(part, {[&] { return sound = ReadClassBlocks(part), UgSolidLists(); }});
}

bool HasFieldsAndIsDrawn(const std::string& name) {
  static const std::set<std::string> names = {"DWG",     "VIEW_base", "MATRIX",     "LINE",       "ARC",
                                              "ELLIPSE", "BCURVE",    "SOLID_edge", "SOLID_body", "SOLVIEW"};
  // The dimension and annotation classes are taken by prefix, with one annotation class left out.
  return names.contains(name) || name.starts_with("DIM_") || (name.starts_with("ANN_") && name != "ANN_IMAGE_image");
}

void ExpectRecordDecodes(const UgPartContext& part, const std::string& name, std::int32_t object) {
  RecordCursor in = RecordOf(part, object);
  const UgFieldTypeList types = ReadUgFieldTypeList(part, in);
  UgFieldValueList fields;
  // The call also moves the cursor past the mark that ends the list, so it has to come before the
  // fields are decoded.
  EXPECT_TRUE(SkipUgFieldListEnd(in) || types.has_no_list);
  EXPECT_TRUE(DecodeUgRecordFields(part, in, types.ids, fields) && !in.failed() && in.position() <= in.end());
  // One id can yield several values, as a member field does with its doubles and ints, so the
  // counts need not be equal.
  EXPECT_GE(fields.size(), types.ids.size());

  if (name == "DWG") {
    EXPECT_EQ(GetUgFieldDoubles(fields, 0xC0800C0).size(), 2u);
  } else if (name == "SOLID_body") {
    UgSolidEntry entry;
    // Starts from a new cursor, because the first one already stands behind the fields.
    EXPECT_TRUE(ReadUgSolidRecord(part, RecordOf(part, object), UgSolidKind::Body, entry, fields));
  }
}

TEST(RealPartsTest, OpenAndDecode) {
  SKIP_WITHOUT_CORPUS();
  const ScratchFolder folder;
  std::size_t parts = 0;
  for (const std::filesystem::path& path : CorpusFiles(".prt")) {
    SCOPED_TRACE(path.string());
    const ScopedUgPartContext part;
    if (!IsUgFilePath(path) || !LoadUgPart(*part, path) || part->format_code > kUgNewestFormatCode) continue;
    ++parts;
    bool sound = false;
    const std::optional<std::size_t> sections = ReadStructure(*part, sound);
    // An empty optional is a failure here, but zero sections is not.
    ASSERT_TRUE(sections && sound);
    if (*sections > 0) {
      EXPECT_THAT(FileText(WriteUgSection(0, folder / "tmp.x_b").path), testing::HasSubstr("TRANSMIT FILE"));
    }
    for (const UgClassDef& definition : part->class_tables[0].classes) {
      if (!HasFieldsAndIsDrawn(definition.name)) continue;
      SCOPED_TRACE(definition.name);
      // HasFailure holds for the whole test, so after the first failed record no further one is
      // decoded.
      for (std::int32_t i = 0; i < definition.object_count && !HasFailure(); ++i) {
        ExpectRecordDecodes(*part, definition.name, definition.first_object + i);
      }
    }
  }
  // Files that do not load are passed over above, so without this a corpus where nothing loads
  // would succeed.
  EXPECT_GE(parts, 100u);
}

// Formats 47 and 48 each differ from the one before in how their display blocks are told apart.
TEST(RealPartsTest, LinesOfEveryLayoutAreShown) {
  SKIP_WITHOUT_CORPUS();
  for (const char* file : {"sample_mt12.prt", "makino_u32k_sample.prt", "A4.prt", "LAB5/Top.prt"}) {
    const ScopedUgPartContext part;
    ASSERT_TRUE(LoadUgPart(*part, CorpusFile(file)) && ReadClassBlocks(*part));
    const UgClassDef& lines = *part->class_tables[0].FindClass("LINE");
    std::int32_t shown = 0;
    for (std::int32_t i = 0; i < lines.object_count; ++i) {
      RecordCursor in = RecordOf(*part, lines.first_object + i);
      const UgRecordHead head = ReadUgRecord(*part, in);
      shown += DecodeUgDisplayHeader(*part, in, head.header_ids).header_group == kUgHeaderGroupShown;
    }
    EXPECT_GT(shown, lines.object_count / 4) << file;
  }
}

TEST(DamagedPartsTest, AreReadWithinBounds) {
  const ScratchFolder folder;
  // The fixed seed makes each run damage the same bytes, so a failure can be repeated.
  std::mt19937 random(1);
  for (const PartFormat& format : EveryPartFormat()) {
    PartBuilder builder(format);
    PartObject& sheet = builder.Add("DWG").Name("SH1").Doubles(0xC0800C0, {210, 297}).Attributes({{"a", "b"}});
    sheet.Field("RM_record_area", 0x480900A3).Count(1).Short(1).Doubles({1, 2}).Int(3);
    builder.AddBody(7).Links(0x8010181, {sheet, sheet}).Ints(0x110620, std::vector<std::int32_t>(17));
    builder.AddSection({.data = Bytes(50, 'S')});
    const Bytes sound_bytes = builder.BuildPart();

    for (int round = 0; round < 300; ++round) {
      Bytes bytes = sound_bytes;
      // Offset 544 is where the directory's header begins, so the damage falls on it, its entries
      // and what lies behind them.
      for (int i = 0; i < 6; ++i) bytes[544 + random() % 900] = static_cast<std::uint8_t>(random());
      // Every tenth part is also cut to a random length, which may be zero.
      if (round % 10 == 0) bytes.resize(random() % bytes.size());

      const OpenedPart part(bytes);
      bool sound = false;
      if (ReadStructure(*part, sound).value_or(0) > 0) WriteUgSection(0, folder / "tmp.x_b");
      // Records are read even where the structure was found unsound, with whatever tables were
      // filled by then.
      for (std::int32_t object = 0; object < part->class_tables[0].object_count(); ++object) {
        RecordCursor in = RecordOf(*part, object);
        UgRecordHead head = ReadUgRecord(*part, in);
        // A field may hold more values than the part has bytes, since 51 mask words grow into 514
        // flags.
        for (const UgFieldValue& field : head.fields) EXPECT_LE(field.count(), bytes.size() + 514);
        EXPECT_LE(DecodeUgDisplayHeader(*part, in, head.header_ids).layer, kUgLastLayer);
        UgSolidEntry entry;
        ReadUgSolidRecord(*part, RecordOf(*part, object), UgSolidKind::Body, entry, head.fields);
      }
    }
  }
}

}  // namespace
}  // namespace ostrel::test
