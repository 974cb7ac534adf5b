#include "converter/conversion.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/encoding.h"
#include "runtime/allocator.h"
#include "support/assembly_builder.h"
#include "support/drawing_builder.h"
#include "support/dxf_reader.h"
#include "support/scratch_folder.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

using namespace test;
namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

// Each sheet shows one line of the given length, or nothing for 0.
void AddSheets(DrawingBuilder& drawing, const std::vector<double>& lengths) {
  for (const double length : lengths) {
    const BuiltSheet sheet = drawing.AddSheet({});
    if (length > 0) OwnBy(drawing.AddLine({10, 10, 0}, {10 + length, 10, 0}), sheet[0]);
  }
}

Bytes PartWithSheets(const std::vector<double>& lengths, const std::vector<std::string>& components = {},
                     PartFormat format = {47}) {
  DrawingBuilder drawing(format);
  AddSheets(drawing, lengths);
  AssemblyBuilder assembly(drawing.part());
  for (const std::string& component : components) assembly.Add(assembly.top(), component);
  assembly.Finish();
  return drawing.part().Build();
}

class Conversion : public ::testing::Test {
 protected:
  ~Conversion() override {
    SetPollCallback(nullptr);
    SetProgressCallback(nullptr);
  }

  OstrelResult Convert(const Bytes& part, ConversionRequest request = {}) {
    request.input = parts_.Write("top.prt", part);
    request.output = out_ / "plan.dxf";
    const std::int64_t blocks = GetAllocationCounts().live();
    const OstrelResult result = RunConversion(request);
    EXPECT_EQ(GetAllocationCounts().live(), blocks);
    return result;
  }

  DxfRecords Lines(const char* name = "plan.dxf") const { return DxfFile::Load(out_ / name).Drawn("LINE"); }
  double LineLength(const char* name) const { return Lines(name).at(0).Real(11) - Lines(name).at(0).Real(10); }
  std::string Report() const { return FileText(out_ / "lect.rap"); }

  ScratchFolder parts_;
  ScratchFolder out_;
};

TEST_F(Conversion, EachSheetThatShowsSomethingGetsAFileOfItsOwn) {
  const fs::path pin = parts_.Write("pin.prt", PartWithSheets({40, 50}));
  parts_.Write("bare.prt", PartWithSheets({}));
  std::error_code links_may_be_unsupported;
  fs::create_hard_link(pin, parts_ / "linked.prt", links_may_be_unsupported);
  out_.Write("fent", "the user's");
  // One file in several spellings, and under another name, is one file; where case counts, the others are found by
  // their name in any case.
  const std::vector<std::string> components = {"PIN.prt", "bare.prt",   "gone.prt", "pin.prt",
                                               "Pin.PRT", "linked.prt", "PIN.prt"};
  ASSERT_EQ(Convert(PartWithSheets({0, 20, 30, 0}, components)), OSTREL_DONE);
  // The sheets of a file that the assembly places several times are written once, though each instance is converted.
  EXPECT_THAT(out_.Names(),
              ElementsAre("ecrit.rap", "fent", "lect.rap", "plan.dxf", "plan_2.dxf", "plan_3.dxf", "plan_4.dxf"));
  EXPECT_EQ(LineLength("plan.dxf"), 20);
  EXPECT_EQ(LineLength("plan_2.dxf"), 30);
  EXPECT_EQ(LineLength("plan_3.dxf"), 40);
  EXPECT_EQ(LineLength("plan_4.dxf"), 50);
  std::string report = Report();
  std::erase(report, '\r');  // Windows ends the report's lines so
  EXPECT_THAT(report, AllOf(HasSubstr("Unigraphics to Dxf Version : 1.7.4.3"), HasSubstr("*D:/elsewhere/bare.prt"),
                            HasSubstr("WARNING: The component gone.prt was not found")));
  const std::string pin_read = "*D:/elsewhere/PIN.prt\nD:/elsewhere/PIN.prt\nStart reading ug file";
  const std::size_t first_pin = report.find(pin_read);
  EXPECT_NE(report.find(pin_read, first_pin + 1), std::string::npos) << report;
  EXPECT_THAT(FileText(out_ / "ecrit.rap"),
              HasSubstr("* Size of the output file : " + std::to_string(fs::file_size(out_ / "plan.dxf")) + " Octets"));
}

TEST_F(Conversion, AnAssemblyThatHoldsItselfEnds) {
  parts_.Write("arm.prt", PartWithSheets({40}, {"top.prt", "arm.prt"}));
  ASSERT_EQ(Convert(PartWithSheets({20}, {"arm.prt", "TOP.prt"})), OSTREL_DONE);
  EXPECT_THAT(out_.Names(), ElementsAre("ecrit.rap", "lect.rap", "plan.dxf", "plan_1.dxf"));
  EXPECT_THAT(Report(), HasSubstr("WARNING: The component top.prt holds itself"));

  fs::remove(out_ / "plan_1.dxf");
  ASSERT_EQ(Convert(PartWithSheets({20}, {"arm.prt"}),
                    {.configuration = parts_.Write("a.ini", "[UG CONF]\nREAD_ALL_PARTS=1")}),
            OSTREL_DONE);
  EXPECT_FALSE(fs::exists(out_ / "plan_1.dxf"));
}

// The part walk takes the components from where the component tree found them: in the configured folders too.
TEST_F(Conversion, AComponentInASearchFolderIsDrawnAndOneThatIsNowhereIsReported) {
  const ScratchFolder library;
  library.Write("springs/spring.prt", PartWithSheets({40}));
  const std::string settings = "[FILE CONF]\nNB=1\nDIRECTORY NAME=\"" + platform::NarrowText(library.path()) + "\"\n";
  ASSERT_EQ(
      Convert(PartWithSheets({20}, {"spring.prt", "gone.prt"}), {.configuration = parts_.Write("a.ini", settings)}),
      OSTREL_DONE);
  EXPECT_THAT(out_.Names(), ElementsAre("ecrit.rap", "lect.rap", "plan.dxf", "plan_1.dxf"));
  EXPECT_EQ(LineLength("plan_1.dxf"), 40);
  const std::string report = Report();
  EXPECT_THAT(report,
              AllOf(HasSubstr("WARNING: The component gone.prt was not found"), Not(HasSubstr("spring.prt was"))));
}

// What the search did is said where it matters: a mistyped folder once, and a search that stopped at its bound with the
// component that it did not find, which the view of the top and the walk over the parts look for alike.
TEST_F(Conversion, AFolderThatCannotBeSearchedAndASearchThatStoppedAreSaidOnce) {
  const ScratchFolder library;
  for (int i = 1000; i < 1600; ++i) fs::create_directories(library / std::to_string(i));
  library.Write("1550/spring.prt", PartWithSheets({40}));
  const std::string mistyped = platform::NarrowText(library / "1000/lbrary");
  const std::string settings = "[FILE CONF]\nNB=1\nDIRECTORY NAME=\"" + mistyped + "\"\nDIRECTORY NAME=\"" +
                               platform::NarrowText(library.path()) + "\"\n";
  DrawingBuilder top({47});
  top.AddSheet({.views = {{.x = 100, .y = 80}}});
  AssemblyBuilder assembly(top.part());
  for (const char* component : {"spring.prt", "gone.prt", "spring.prt"}) assembly.Add(assembly.top(), component);
  assembly.Finish();
  ASSERT_EQ(Convert(top.part().Build(), {.configuration = parts_.Write("a.ini", settings)}), OSTREL_DONE);

  const std::string report = Report();
  const auto lines = [&report](const std::string& text) {
    std::size_t found = 0;
    for (std::size_t at = report.find(text); at != std::string::npos; at = report.find(text, at + 1)) ++found;
    return found;
  };
  EXPECT_EQ(lines("WARNING: The search folder \"" + mistyped + "\" is not there; no component is looked for in it."),
            1U);
  const std::string stopped =
      " was not found, and is left out; the search went through no more than 501 folders in "
      "and below \"" +
      platform::NarrowText(library.path()) + "\", and stopped there.";
  EXPECT_EQ(lines("WARNING: The component spring.prt" + stopped), 1U);
  EXPECT_EQ(lines("WARNING: The component gone.prt" + stopped), 1U);
  // And that the DXF file is empty.
  EXPECT_EQ(lines("WARNING"), 4U) << report;
}

TEST_F(Conversion, AColourFileThatCannotBeReadIsSaidOnceAndThePartsColoursServe) {
  parts_.Write("pin.prt", PartWithSheets({40}));
  const std::string absent = platform::NarrowText(parts_ / "absent.cdf");
  ASSERT_EQ(Convert(PartWithSheets({20}, {"pin.prt"}),
                    {.configuration = parts_.Write("a.ini", "[UG CONF]\nREAD_CDF=1\nCDF_FILE=" + absent)}),
            OSTREL_DONE);
  const std::string report = Report();
  const std::size_t warning = report.find("WARNING: The colour file \"" + absent + "\" could not be read");
  ASSERT_NE(warning, std::string::npos) << report;
  EXPECT_EQ(report.find("WARNING: The colour file", warning + 1), std::string::npos);
  EXPECT_EQ(LineLength("plan.dxf"), 20);
}

// The bottom side that starts at the origin, of a box with the given length in metres.
Bytes BoxPart(double length, UgUnits units) {
  DrawingBuilder drawing({47}, {.units = units});
  TransmitBuilder geometry;
  BuiltBody box = AddBox(geometry, {0, 0, 0}, {length, 0.01, 0.01});
  box.edges.resize(1);
  drawing.AddSolid(geometry, box);
  return drawing.part().Build();
}

TEST_F(Conversion, TheEdgesOfComponentsLieWhereTheAssemblyPutsThem) {
  parts_.Write("bar.prt", BoxPart(0.02, UgUnits::Millimetre));
  parts_.Write("inch.prt", BoxPart(0.0254, UgUnits::Inch));
  DrawingBuilder arm({47});
  arm.AddLine({0, 0, 0}, {0, -5, 0});
  parts_.Write("arm.prt", arm.part().Build());

  DrawingBuilder drawing({47});
  drawing.AddSheet({.views = {{.x = 100, .y = 80, .scale = 0.5}}});
  AssemblyBuilder assembly(drawing.part());
  assembly.Add(assembly.top(), "bar.prt", {.origin = {-40, 0, 0}});
  assembly.Add(assembly.top(), "bar.prt", {.origin = {-40, 40, 0}, .reference_set = "Empty"});
  Occurrence& turned = assembly.Add(assembly.top(), "arm.prt", {.origin = {30, 10, 0}, .x = kUnitY, .y = -kUnitX});
  assembly.Add(turned, "bar.prt", {.origin = {30, 20, 0}, .x = kUnitY, .y = -kUnitX});
  assembly.Add(turned, "inch.prt", {.origin = {0, -1, 0}, .x = -kUnitX, .y = -kUnitY, .divisor = 1 / 25.4});
  assembly.Finish();
  ASSERT_EQ(Convert(drawing.part().Build()), OSTREL_DONE) << Report();

  std::vector<std::array<double, 4>> lines;
  for (const DxfRecord& line : Lines()) lines.push_back({line.Real(10), line.Real(20), line.Real(11), line.Real(21)});
  EXPECT_THAT(lines, UnorderedElementsAre(ElementsAre(80, 80, 90, 80), ElementsAre(115, 85, 117.5, 85),
                                          ElementsAre(115, 90, 115, 100), ElementsAre(100, 67.3, 87.3, 67.3)));
}

// A box whose bottom side, of that length in millimetres, the views of an assembly draw, and a sheet of its own that
// shows a line of that length.
Bytes BoxWithSheet(double length) {
  DrawingBuilder drawing({47});
  AddSheets(drawing, {length});
  TransmitBuilder geometry;
  BuiltBody box = AddBox(geometry, {0, 0, 0}, {length / 1000, 0.01, 0.01});
  box.edges.resize(1);
  drawing.AddSolid(geometry, box);
  return drawing.part().Build();
}

// A component is looked for from the part that holds it, by the views of the top as by the walk over the parts, so
// that both take one file for it: not one of its name beside the top, nor one that the top's search meets first; and
// where the holder's own file stores it, not where the top's tree stored it before the holder was saved again.
TEST_F(Conversion, ANestedComponentIsTakenFromWhereThePartThatHoldsItLies) {
  struct Layout {
    const char* name;
    const char* holder;  // Holds the component, and is found by the search from the top.
    const char* component;
    std::vector<std::pair<const char*, double>> boxes;
    const char* search = nullptr;  // The folder of the layout that is configured as a search folder.
    bool crowded = false;          // Whether 600 empty folders lie in it.
    // The folders of the layout in which the holder's own file and the top's store their components' files; a folder
    // that is not there by default.
    const char* stored_by_holder = nullptr;
    const char* stored_by_top = nullptr;
  };
  // The top lies in "job".
  const Layout layouts[] = {
      {"below a box of its name nearer the top",
       "job/lib/asm/sub.prt",
       "bar.prt",
       {{"job/lib/asm/bar.prt", 20}, {"job/lib/bar.prt", 50}}},
      {"beside a stale copy beside the top",
       "job/lib/asm/sub.prt",
       "pin.prt",
       {{"job/lib/asm/pin.prt", 20}, {"job/pin.prt", 30}}},
      {"beside a later revision beside the top",
       "job/lib/asm/sub.prt",
       "barA01.prt",
       {{"job/lib/asm/barA01.prt", 20}, {"job/barA02.prt", 30}}},
      {"deep in a library that holds its holder",
       "library/sub.prt",
       "pin.prt",
       {{"library/1550/pin.prt", 20}},
       "library",
       true},
      {"beside its holder, found in a library where a later revision of the holder lies beside the top",
       "library/subA01.prt",
       "pin.prt",
       {{"library/pin.prt", 20}, {"job/subA02.prt", 30}},
       "library",
       true},
      {"where its holder's own file stores it, while the top's tree names a folder that is not there",
       "lib/asm/sub.prt",
       "pin.prt",
       {{"stored/pin.prt", 20}, {"job/pin.prt", 30}},
       "lib",
       false,
       "stored"},
      {"where its holder's own file stores it, while the top's tree names an older copy",
       "lib/asm/sub.prt",
       "pin.prt",
       {{"stored/pin.prt", 20}, {"old/pin.prt", 30}},
       "lib",
       false,
       "stored",
       "old"},
      {"beside its holder, whatever the holder's own file and the top's tree store",
       "lib/asm/sub.prt",
       "pin.prt",
       {{"lib/asm/pin.prt", 20}, {"stored/pin.prt", 30}, {"old/pin.prt", 40}},
       "lib",
       false,
       "stored",
       "old"},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    const ScratchFolder folder;
    const auto stored = [&folder](const char* where) {
      return where ? platform::NarrowText(folder / where) : std::string("D:\\elsewhere");
    };
    DrawingBuilder holder({47});
    AssemblyBuilder held(holder.part(), stored(layout.stored_by_holder));
    held.Add(held.top(), layout.component);
    held.Finish();
    folder.Write(layout.holder, holder.part().Build());
    for (const auto& [path, length] : layout.boxes) folder.Write(path, BoxWithSheet(length));
    ConversionRequest request{.input = folder / "job/top.prt", .output = folder / "out/plan.dxf"};
    if (layout.search) {
      if (layout.crowded) {
        for (int i = 1000; i < 1600; ++i) fs::create_directories(folder / layout.search / std::to_string(i));
      }
      request.configuration = folder.Write(
          "a.ini", "[FILE CONF]\nNB=1\nDIRECTORY NAME=\"" + platform::NarrowText(folder / layout.search) + "\"\n");
    }
    DrawingBuilder top({47});
    top.AddSheet({.views = {{.x = 100, .y = 80}}});
    AssemblyBuilder assembly(top.part(), stored(layout.stored_by_top));
    assembly.Add(assembly.Add(assembly.top(), fs::path(layout.holder).filename().string()), layout.component);
    assembly.Finish();
    folder.Write("job/top.prt", top.part().Build());
    fs::create_directories(folder / "out");

    ASSERT_EQ(RunConversion(request), OSTREL_DONE);
    const std::string report = FileText(folder / "out/lect.rap");
    EXPECT_EQ(report.find("was not found"), std::string::npos) << report;
    // The top's view shows the component's edge and the line of its sheet; the component's sheet, that line.
    const auto lengths = [&folder](const char* name) {
      std::vector<double> found;
      if (!fs::exists(folder / "out" / name)) return found;
      for (const DxfRecord& line : DxfFile::Load(folder / "out" / name).Drawn("LINE"))
        found.push_back(line.Real(11) - line.Real(10));
      return found;
    };
    EXPECT_THAT(lengths("plan.dxf"), ElementsAre(20, 20));
    EXPECT_THAT(lengths("plan_1.dxf"), ElementsAre(20));
  }
}

// A sub-assembly whose object tables cannot be read stores no component that can be trusted, for the views of the top
// nor for the walk over the parts: the views take the component where the top stores it, and the walk goes no further
// than the sub-assembly, so that one run takes one file for it.
TEST_F(Conversion, ADamagedSubAssemblyGivesItsComponentOneFile) {
  const ScratchFolder folder;
  DrawingBuilder holder({47});
  AssemblyBuilder held(holder.part(), platform::NarrowText(folder / "stored"));
  held.Add(held.top(), "pin.prt");
  held.Finish();
  Bytes sub = holder.part().Build();
  // The class of the part's parameters, by which their unit is known too, can no longer be found.
  const std::string name = "ES_base_parameter";
  const auto at = std::search(sub.begin(), sub.end(), name.begin(), name.end());
  ASSERT_NE(at, sub.end());
  *at = 0;
  folder.Write("lib/asm/sub.prt", sub);
  folder.Write("stored/pin.prt", BoxWithSheet(20));
  folder.Write("good/pin.prt", BoxWithSheet(30));

  DrawingBuilder top({47});
  top.AddSheet({.views = {{.x = 100, .y = 80}}});
  AssemblyBuilder assembly(top.part(), platform::NarrowText(folder / "good"));
  assembly.Add(assembly.Add(assembly.top(), "sub.prt"), "pin.prt");
  assembly.Finish();
  folder.Write("job/top.prt", top.part().Build());
  fs::create_directories(folder / "out");
  const ConversionRequest request{
      .input = folder / "job/top.prt",
      .output = folder / "out/plan.dxf",
      .configuration = folder.Write(
          "a.ini", "[FILE CONF]\nNB=1\nDIRECTORY NAME=\"" + platform::NarrowText(folder / "lib") + "\"\n")};

  ASSERT_EQ(RunConversion(request), OSTREL_DONE);
  EXPECT_THAT(FileText(folder / "out/lect.rap"), HasSubstr("The object tables of sub.prt cannot be read"));
  std::set<double> lengths;
  for (const fs::directory_entry& file : fs::directory_iterator(folder / "out")) {
    if (file.path().extension() != ".dxf") continue;
    for (const DxfRecord& line : DxfFile::Load(file.path()).Drawn("LINE"))
      lengths.insert(line.Real(11) - line.Real(10));
  }
  EXPECT_THAT(lengths, ElementsAre(30));
}

TEST_F(Conversion, AFailureSaysWhyAndLeavesAnEarlierDrawingAlone) {
  const auto cut = [](std::int32_t format_code) {
    Bytes part = PartWithSheets({20}, {}, {.format_code = format_code, .container = PartContainer::Plain});
    std::fill(part.begin() + 548, part.end(), 0xFF);
    part.resize(4000);
    return part;
  };
  const std::pair<Bytes, const char*> cases[] = {{Bytes(4000, 'x'), "ERROR: This is not an NX part"},
                                                 {cut(47), "ERROR: The part top.prt is damaged"},
                                                 {cut(50), "ERROR: The part top.prt is newer"},
                                                 {PartWithSheets({0}, {}, {50}), "ERROR: The part top.prt is newer"}};
  out_.Write("plan.dxf", "earlier");
  for (const auto& [part, cause] : cases) {
    EXPECT_EQ(Convert(part), OSTREL_FILE_ERROR) << cause;
    EXPECT_THAT(Report(), HasSubstr(cause));
    // A newer part is not also called damaged.
    if (std::string_view(cause).ends_with("newer")) {
      EXPECT_EQ(Report().find("cannot be read"), std::string::npos);
    }
    EXPECT_THAT(out_.Names(), ElementsAre("ecrit.rap", "lect.rap", "plan.dxf"));
    EXPECT_EQ(FileText(out_ / "plan.dxf"), "earlier");
    // The summary tells of this run's output, not of the earlier one.
    EXPECT_THAT(FileText(out_ / "ecrit.rap"), HasSubstr("* Size of the output file : 0 Octets"));
  }
  EXPECT_EQ(Convert(PartWithSheets({20}, {}, {49})), OSTREL_DONE);
  EXPECT_THAT(Report(), HasSubstr("WARNING: The part top.prt is newer"));
}

TEST_F(Conversion, ChecksItsPathsBeforeItConverts) {
  const Bytes part = PartWithSheets({20});
  const std::string input = platform::NarrowText(parts_.Write("top.prt", part));
  const auto convert = [](const std::string& from, const std::string& to) {
    return execute_parasolidSCNoDiag(from.c_str(), to.c_str(), nullptr, nullptr);
  };
  EXPECT_EQ(convert("", ""), OSTREL_EMPTY_INPUT_PATH);
  EXPECT_EQ(convert(input, ""), OSTREL_EMPTY_OUTPUT_PATH);
  EXPECT_EQ(convert(input + "x", platform::NarrowText(out_ / "plan.dxf")), OSTREL_FILE_ERROR);
  EXPECT_EQ(convert(input, platform::NarrowText(out_ / "absent" / "plan.dxf")), OSTREL_FILE_ERROR);
  EXPECT_EQ(convert(input, input), OSTREL_FILE_ERROR);
  EXPECT_EQ(platform::ReadWholeFile(parts_ / "top.prt"), part);
}

TEST_F(Conversion, RelativePathsAreTheCallersAndItsFolderStaysCurrent) {
  parts_.Write("in/top.prt", PartWithSheets({20, 30}));
  parts_.Write("out/keep", "");
  parts_.Write("r14.ini", "[ECRITURE DXF]\nVERSION=14");
  const ScopeExit back([before = fs::current_path()] { fs::current_path(before); });
  fs::current_path(parts_.path());
  int cancel = 1;
  ASSERT_EQ(execute2("in/top.prt", "out/plan.dxf", "r14.ini", 0, "", 0, 0, 0, &cancel), OSTREL_DONE);
  EXPECT_TRUE(fs::equivalent(fs::current_path(), parts_.path()));
  EXPECT_THAT(FileText("out/plan_1.dxf"), HasSubstr("AC1014"));
  EXPECT_THAT(FileText("out/lect.rap"), HasSubstr("Input Unigraphics File : in/top.prt"));
}

// Whichever poll is answered with a stop, and though only that one is.
TEST_F(Conversion, AStopAtAnyMomentCancelsTheRun) {
  static int polls_left = 0;
  const Bytes part = PartWithSheets({20, 30});
  for (int moment = 0;; ++moment) {
    polls_left = moment;
    const OstrelResult result = Convert(part, {.poll = [] { return static_cast<int>(polls_left-- == 0); }});
    if (polls_left >= 0) break;
    ASSERT_EQ(result, OSTREL_CANCELLED) << moment;
    ASSERT_THAT(out_.Names(), ElementsAre("ecrit.rap", "lect.rap"));
  }
  EXPECT_EQ(LineLength("plan_1.dxf"), 30);
}

TEST_F(Conversion, AnExceptionEndsTheRunAndNotTheProcess) {
  EXPECT_EQ(Convert(PartWithSheets({20}), {.progress = [](int*, int*) { throw std::runtime_error("thrown"); }}),
            OSTREL_INTERNAL_ERROR);
  EXPECT_THAT(Report(), HasSubstr("thrown"));
  EXPECT_THAT(out_.Names(), ElementsAre("ecrit.rap", "lect.rap"));

  ASSERT_EQ(Convert(PartWithSheets({20}), {.list_file = out_ / "list", .progress = [](int*, int*) {}}), OSTREL_DONE);
  EXPECT_THAT(FileText(out_ / "list"),
              AllOf(HasSubstr("Start reading ug file"), HasSubstr("Octets"), Not(HasSubstr("thrown"))));
}

}  // namespace
}  // namespace ostrel
