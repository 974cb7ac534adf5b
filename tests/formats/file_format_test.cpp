#include "formats/file_format.h"

#include <gtest/gtest.h>

#include <map>

#include "support/compound_builder.h"
#include "support/locations.h"
#include "support/scratch_folder.h"

namespace ostrel {
namespace {

using namespace test;

std::string Signed(std::size_t at, std::string_view signature, std::size_t size = 2566) {
  return std::string(size, ' ').replace(at, 4, signature);
}

TEST(FileFormat, FollowsTheExtensionAndTheFirstBytes) {
  const Bytes document = CompoundBuilder().Stream("UG_PART", Signed(2, "UGII", 5000)).Build();
  const struct {
    const char* name;
    std::string content;
    FileFormat format;
  } cases[] = {
      {"PART.PRT", Signed(2, "UGII"), FileFormat::UgPart},
      {"part.prt.7", Signed(2562, "ugii"), FileFormat::UgPart},
      {"stored.prt", std::string(ByteView(document).text()), FileFormat::UgPart},
      {"part.prt.x7", Signed(2, "UGII"), FileFormat::Unknown},
      {"part.prt.1.2", Signed(2, "UGII"), FileFormat::Unknown},
      {"short.prt", Signed(2, "UGII", 2565), FileFormat::Unknown},
      {"other.prt", "#UGC:2 PART", FileFormat::ProE},
      {"other.asm.3", "#UGC:2 ASSEMBLY", FileFormat::ProE},
      {"second_line.asm", "\n#UGC", FileFormat::SolidEdge},
      {"sheet.CATDrawing", "V5_CFV2", FileFormat::CatiaV5Drawing},
      {"plain.CATDrawing", "", FileFormat::Unknown},
      {"x.cgr", "V5_CFV2", FileFormat::Cgr},
      {"x.stp", "V5_CFV2", FileFormat::CatiaV5},
      {"late.xyz", std::string(93, ' ') + "V5_CFV2", FileFormat::Unknown},
      {"_pd", "", FileFormat::Cadds},
      {"x._DB", "", FileFormat::Cadds},
  };
  const ScratchFolder folder;
  for (const auto& [name, content, format] : cases) {
    EXPECT_EQ(DetectFileFormat(Zel_String(folder.Write(name, content))), format) << name;
  }
  EXPECT_EQ(DetectFileFormat("missing.stp"), FileFormat::Step);
  EXPECT_EQ(DetectFileFormat(""), FileFormat::Unknown);
}

TEST(FileFormat, OfRealFiles) {
  SKIP_WITHOUT_CORPUS();
  const std::pair<const char*, FileFormat> kinds[] = {
      {".prt", FileFormat::UgPart},        {".x_t", FileFormat::Parasolid}, {".SLDASM", FileFormat::SolidWorks},
      {".SLDPRT", FileFormat::SolidWorks}, {".asm", FileFormat::SolidEdge}, {".par", FileFormat::SolidEdge}};
  // A part of another system, and one in the container of the latest NX releases.
  const std::map<std::filesystem::path, FileFormat> others = {{"camera_adaptator.prt", FileFormat::ProE},
                                                              {"model2.prt", FileFormat::Unknown}};
  for (const auto& [extension, format] : kinds) {
    EXPECT_FALSE(CorpusFiles(extension).empty()) << extension;
    for (const auto& file : CorpusFiles(extension)) {
      const auto other = others.find(file.filename());
      EXPECT_EQ(DetectFileFormat(Zel_String(file)), other == others.end() ? format : other->second) << file;
    }
  }
}

}  // namespace
}  // namespace ostrel
