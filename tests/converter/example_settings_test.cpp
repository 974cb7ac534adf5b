// The settings files of examples/, tried on drawings.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "ostrel/ostrel.h"
#include "platform/encoding.h"
#include "support/dxf_reader.h"
#include "support/locations.h"
#include "support/scratch_folder.h"

namespace ostrel::test {
namespace {

using testing::Contains;
using testing::Not;

std::filesystem::path WithoutSplines() { return SourceFolder() / "examples" / "without-splines.ini"; }

class ExampleSettings : public testing::Test {
 protected:
  // The types of the entities of every file that the part gives, those of blocks included; none when it gives none.
  std::vector<std::string> ConvertedTypes(const std::filesystem::path& part, const std::filesystem::path& settings) {
    // The folder is emptied first because all drawings in it are read below, and files left from
    // an earlier part would be counted with this one. Removing a folder that does not exist is no
    // error.
    std::filesystem::remove_all(folder_ / "out");
    std::filesystem::create_directory(folder_ / "out");
    const std::wstring output = platform::WideText(folder_ / "out" / "out.dxf");
    // The result is not checked: a part that cannot be converted leaves no drawing and so gives an
    // empty list.
    _zel_Execute(platform::WideText(part).c_str(), output.c_str(), platform::WideText(settings).c_str(), L"", nullptr,
                 nullptr, 0, 0, 0);
    std::vector<std::string> types;
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / "out")) {
      // Files other than drawings may lie beside the output and are passed over.
      if (entry.path().extension() != ".dxf") continue;
      const DxfFile file = DxfFile::Load(entry.path());
      const auto add = [&](const DxfRecords& records) {
        for (const std::string& type : TypesOf(records)) types.push_back(type);
      };
      add(file.Entities());
      // An entity inside a block is not among those of the drawing itself, so without this step a
      // spline in a block would go unnoticed.
      for (const std::string& block : file.BlockNames()) add(file.Block(block));
    }
    return types;
  }

  ScratchFolder folder_;
};

TEST_F(ExampleSettings, WithoutSplinesNoRealDrawingHoldsASplineOrAnEllipse) {
  SKIP_WITHOUT_CORPUS();
  for (const std::filesystem::path& part : CorpusFiles(".prt")) {
    const std::vector<std::string> types = ConvertedTypes(part, WithoutSplines());
    EXPECT_THAT(types, Not(Contains("SPLINE"))) << part;
    EXPECT_THAT(types, Not(Contains("ELLIPSE"))) << part;
  }
}

}  // namespace
}  // namespace ostrel::test
