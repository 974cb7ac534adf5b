// A stand-in host with folders of its own for the parts and for the temporary files.
#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "platform/encoding.h"
#include "plugin/stand_in_host.h"
#include "support/drawing_builder.h"
#include "support/locations.h"
#include "support/scoped_environment.h"
#include "support/scratch_folder.h"

namespace quillat::test {

using namespace ostrel::test;
using ostrel::platform::WideText;

inline constexpr wchar_t kImported[] = L"\nSuccessfully imported NX drawing file\n";

class Import : public testing::Test {
 protected:
  // Sheet n, from 1, shows one line that ends at x = 10 n.
  void ChoosePart(int sheets, std::wstring_view name = L"plan.prt") {
    DrawingBuilder drawing;
    for (int n = 1; n <= sheets; ++n) {
      const BuiltSheet sheet = drawing.AddSheet({});
      OwnBy(drawing.AddLine({5, 5, 0}, {10.0 * n, 5, 0}), sheet[0]);
    }
    host_.file_to_choose = parts_.Write(ostrel::platform::ToPath(name), drawing.part().Build());
  }

  void RunImport(const std::filesystem::path& module_folder = BinaryFolder()) {
    host_.Load(module_folder / "Quillat.arx");
    host_.commands_run.clear();
    host_.Type(L"_Quillat");
    host_.Unload();
  }

  std::vector<double> LineEnds() const {
    std::vector<double> ends;
    for (const AcDbObjectId line : host_.drawing.Entities(L"LINE"))
      ends.push_back(host_.drawing.At<EntityState>(line).points.at(1).x);
    return ends;
  }

  // A folder that holds the module and nothing else.
  std::filesystem::path LoneModuleFolder() const {
    return parts_.Write("lone/Quillat.arx", FileText(BinaryFolder() / "Quillat.arx")).parent_path();
  }

  ScratchFolder parts_, temp_;
  ScopedVariable temp_variable_{"temp", WideText(temp_.path())};
  StandInHost host_;
};

}  // namespace quillat::test
