#include <gmock/gmock.h>
#include <zlib.h>

#include "formats/solidworks/components.h"
#include "formats/solidworks/contents.h"
#include "formats/stored/stored_libraries.h"
#include "platform/encoding.h"
#include "support/compound_builder.h"
#include "support/scratch_folder.h"

namespace ostrel {
namespace {

using namespace test;
using namespace std::string_literals;
using ::testing::ElementsAre;

template <typename T>
std::string Number(T value) {
  Bytes bytes;
  AppendNumber<T>(bytes, value);
  return std::string(ByteView(bytes).text());
}

// A DCL stream of plain literals, in which "ab" can be repeated by a copy of 3 bytes from 2 back.
std::string Imploded(std::string_view text, int copies = 0) {
  std::string stream = "\0\4"s;
  int used = 0;
  const auto put = [&](unsigned value, int count) {
    for (int i = 0; i < count; ++i, ++used) {
      if (used % 8 == 0) stream += '\0';
      stream.back() = static_cast<char>(stream.back() | (value >> i & 1) << used % 8);
    }
  };
  for (const char c : text) put(static_cast<unsigned char>(c) << 1, 9);
  for (int i = 0; i < copies; ++i) put(0b0001'11'11'1, 9);
  put(0b11111111'0000000'1, 16);
  return stream;
}

std::string Chunk(std::string_view text) {
  Bytes packed(compressBound(static_cast<uLong>(text.size())));
  auto size = static_cast<uLongf>(packed.size());
  compress(packed.data(), &size, ByteView(text).span().data(), static_cast<uLong>(text.size()));
  return Number<std::uint32_t>(text.size()) + Number<std::uint32_t>(size) +
         std::string(ByteView(packed).text(), 0, size);
}

const std::string kChunksHeader = "....\x23\x1D\xD5\x71\xDA\x81\x48\xA2\xA8\x58......";

CompoundBuilder Document(int version) {
  return CompoundBuilder().Stream("_MO_VERSION_" + std::to_string(version) + "/History", "h");
}

TEST(SolidWorksContents, UnpacksBothFormatsAndFailsOnDamage) {
  const std::string header(kParasolidHeaderText), long_text(200, 'x');
  std::string repeated;
  while (repeated.size() < 2 + 3 * 3000) repeated += "ab";
  std::string damaged = Chunk("some text");
  damaged[12] ^= 0x55;
  const struct {
    int version;
    std::string stream;
    bool is_unpacked;
    std::string output;
  } cases[] = {
      {3100, kChunksHeader + Chunk("one") + Chunk("two") + Number(0), true, header + "onetwo"},
      {7000, kChunksHeader + Chunk("one"), true, header + "one"},
      {7000, kChunksHeader + Chunk("one") + damaged + Chunk("two"), false, header + "one"},
      {7000, kChunksHeader + Chunk("one").substr(0, 12), false, header},
      {7000, kChunksHeader + Number(-1) + Chunk("one").substr(4), false, header},
      {7000, std::string(20, '.') + Chunk("one"), false, header},
      {2500, "...." + Imploded("ab", 3000), true, header + repeated},
      {2500, "....." + Imploded("late"), true, header + "late"},
      {2500, Imploded("size" + long_text), true, long_text},
      {2500, "...." + Imploded("a", 1), false, header},
      {2500, "...." + Imploded(std::string(5000, 'y')).substr(0, 5500), false, header},
  };
  const ScratchFolder folder;
  for (const auto& test_case : cases) {
    SCOPED_TRACE(&test_case - cases);
    auto document = OpenSolidWorksStorage(
        folder.Write("a.sldprt", Document(test_case.version).Stream("Contents/Data", test_case.stream).Build()));
    ASSERT_TRUE(document);
    EXPECT_EQ(ExtractContentsStream(*document, "Data", folder / "out"), test_case.is_unpacked);
    EXPECT_EQ(FileText(folder / "out"), test_case.output);
  }
}

TEST(StoredLibraries, GiveTheUsualChecksum) {
  std::string digits = "123456789";
  unsigned size = 9;
  std::uint32_t crc = 0xFFFFFFFF;
  EXPECT_EQ(~BindStoredLibraries().imploder.crc32(digits.data(), &size, &crc), 0xCBF43926);
}

TEST(SolidWorksDocument, NamesItsReleaseAndItsScratchFiles) {
  const int rows[][3] = {{629, 1997, 2007}, {1950, 2001, 0}, {2200, 2003, 0},    {2443, 2004, 2004},
                         {2500, 2004, 0},   {2791, 2005, 0}, {3331, 2005, 2007}, {10000, 2005, 2007}};
  for (const auto& [version, code, sub_code] : rows) {
    const SwRelease release = SwReleaseOf("_MO_VERSION_" + std::to_string(version), version);
    EXPECT_EQ(std::pair(release.code, release.sub_code), std::pair(code, sub_code)) << version;
  }
  const ScratchFolder folder;
  EXPECT_EQ(MakeUniqueFileName(folder / "a.zel"), folder / "a.zel");
  EXPECT_THAT(MakeUniqueFileName(folder.Write("a.zel", "")).filename().string(), ::testing::EndsWith("_.zel"));
}

std::string Text(std::string_view text) {
  std::string stored = std::string(kSwUnicodeMark) + static_cast<char>(text.size());
  for (const char c : text) stored += {c, '\0'};
  return stored;
}

// A bracket as it is, and turned a quarter about z. `gap` is what the release puts between name and placement.
std::string AssemblyData(const std::string& gap, const char* file_class = "moObjFileDef_c") {
  std::string data = "moExtObjectList_c" + Number<std::uint16_t>(1) + file_class + Text("bracket") +
                     Text("C:\\gone\\bracket.SLDPRT") + std::string(40, '.') + "moReference_c";
  data += "\x84\x80" + Text("Bracket-1") + gap + "\0"s;
  for (const double value : {1, 2, 3, 1}) data += Number(value);
  data += std::string(20, '.') + "\x84\x80" + Text("Plane-1") + "\x84\x80" + Text("bracket-12") + gap + "\1";
  for (const double value : {0, 1, 0, -1, 0, 0, 0, 0, 1, 4, 5, 6, 1}) data += Number(value);
  return data + std::string(20, '.');
}

std::string Gap(std::size_t size) { return std::string(size, '\1'); }

SwComponentList List(const ScratchFolder& folder, const CompoundBuilder& document) {
  return ListSolidWorksComponents(Zel_String(folder.Write("top.SLDASM", document.Build()))).value();
}

void ExpectTwoBrackets(const SwComponentList& result, const std::filesystem::path& file) {
  ASSERT_EQ(result.list.components.size(), 2u) << static_cast<int>(result.code);
  EXPECT_TRUE(std::filesystem::equivalent(result.list.components[1].path.path(), file));
  EXPECT_THAT(result.list.components[0].placement, ElementsAre(1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 2, 3, 1));
  EXPECT_THAT(result.list.components[1].placement, ElementsAre(0, 1, 0, -1, 0, 0, 0, 0, 1, 4, 5, 6, 1));
}

TEST(SolidWorksComponents, AreReadInTheLayoutOfEachRelease) {
  const std::string texts = Text("name") + Text("xy");
  const std::pair<int, std::string> releases[] = {
      {600, AssemblyData(Gap(49))},
      {1950, AssemblyData(Gap(64))},
      {2200, AssemblyData(Gap(66) + "\2" + Gap(17) + "\0\0\0"s)},
      {2443, AssemblyData(Gap(63) + texts + Gap(15))},
      {2500, AssemblyData(Gap(67) + texts + Gap(21))},
      {2791, AssemblyData(Gap(63) + texts + Gap(32) + Number(0) + Number(-1) + ".", "moCStringHandle_c")},
      {3400, AssemblyData(Gap(69) + texts + Gap(38), "moCStringHandle_c")},
  };
  const ScratchFolder folder;
  const std::filesystem::path file = folder.Write("to_bracket.SLDPRT", "");
  for (const auto& [version, data] : releases) {
    SCOPED_TRACE(version);
    ExpectTwoBrackets(
        List(folder, Document(version).Stream(version == 600 ? "Contents/Definition" : "Contents/Config-0", data)),
        file);
  }
}

TEST(SolidWorksComponents, AreFoundUnderTheAssemblysNameOrWhatIsLeftOfIt) {
  for (const std::string file_name : {"top_bracket.SLDPRT", "t_bracket.SLDPRT", "_bracket.SLDPRT"}) {
    const ScratchFolder folder;
    const std::filesystem::path file = folder.Write(file_name, "");
    ExpectTwoBrackets(List(folder, Document(1950).Stream("Contents/Config-0", AssemblyData(Gap(64)))), file);
  }
}

TEST(SolidWorksComponents, ComeFromALaterConfigurationThatIsPacked) {
  const ScratchFolder folder;
  const std::filesystem::path file = folder.Write("bracket.SLDPRT", "");
  CompoundBuilder document = Document(1950).Stream("Contents/Config-0", "no table");
  ExpectTwoBrackets(List(folder, document.Stream("Contents/Config-1", "...." + Imploded(AssemblyData(Gap(64))))), file);
}

TEST(SolidWorksComponents, DamageGivesACodeAndNoList) {
  const std::string whole = AssemblyData(Gap(64));
  const std::pair<std::string, SwReadingCode> cases[] = {
      {"no table", SwReadingCode::NoReferences},
      {whole.substr(0, 25), SwReadingCode::NotFound},
      {whole.substr(0, whole.find("moReference")), SwReadingCode::NoComponents},
      {whole.substr(0, whole.size() - 60), SwReadingCode::BadRotation},
      {whole.substr(0, whole.size() - 30), SwReadingCode::BadTranslation},
      {whole.substr(0, whole.size() - 20), SwReadingCode::BadScale},
      {AssemblyData(Gap(70)), SwReadingCode::BadRotation},
  };
  const ScratchFolder folder;
  for (const auto& [data, code] : cases) {
    const SwComponentList result = List(folder, Document(1950).Stream("Contents/Config-0", data));
    EXPECT_EQ(result.code, code) << data.size();
    EXPECT_TRUE(result.list.components.empty());
  }
  EXPECT_EQ(List(folder, CompoundBuilder().Stream("Contents/Config-0", whole)).code, SwReadingCode::NotFound);
}

}  // namespace
}  // namespace ostrel
