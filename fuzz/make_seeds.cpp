// Writes the inputs that the fuzz targets start from, one folder for each target.
//
//   make_seeds FOLDER [FILE...]
//
// Some are built here. The files, be they parts, transmit files, configurations or documents of SolidWorks or Solid
// Edge, are taken apart into what each target reads.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "document_input.h"
#include "formats/compound/compound_file.h"
#include "nx/partfile/part_context.h"
#include "nx/partfile/part_file.h"
#include "part_input.h"
#include "platform/files.h"
#include "sample_part.h"
#include "support/transmit_solids.h"
#include "util/text.h"

namespace ostrel::fuzz {
namespace {

namespace fs = std::filesystem;
using namespace test;

// A larger input costs more time than it finds faults. Every drawing of the shared files is a seed of the conversion:
// the largest takes about a second there.
constexpr std::size_t kLargestPart = 1'200'000, kLargestOther = 100'000;

constexpr std::string_view kTexts[] = {
    "<O>5<$t>1<$s><T+0.05!-0.02>",
    "<&70><+><&2><+>0.1<&21><+>A<&80>B<&90><&60><+>1<+><&90>",
    "<C1.5>A<C><H>2<H><L>i<L><U>u<U><A>a<A><I15>i<I><B1>b<B2>",
    "<R1!2!3><Q1!4><V1!16><D1.5><Z2>\xE5\x9B\xBE\n\xC3\xA9",
    "<F2><K50>V<K><F><#A><#D><#h><M><%WELD><3RDANG>",
    "<W@MASS><W@?REV><WRef1*0@MASS><X.2@p1><*KEYWORD p1(none)>",
};

class Seeds {
 public:
  explicit Seeds(fs::path folder) : folder_(std::move(folder)) {}

  // A seed of the conversion is a part behind the byte that chooses its road.
  void AddBuiltParts() {
    int road = 0;
    for (PartFormat format : EveryPartFormat()) {
      format.container = PartContainer::Plain;
      AddConversion(BuildSamplePart(format), road++);
    }
    for (int last = road + kRoadCount; road < last; ++road) AddConversion(BuildSamplePart({47}), road);
    for (const std::size_t block_size : {512, 4096}) {
      CompoundBuilder document(block_size);
      document.Stream("UG_PART", Bytes(5000, 'p')).Stream("drawings/Sheet 1/Preview", "picture");
      Add("compound_file", document.Stream("drafting/images/logo", Bytes(200, 'i')).Build());
    }
  }

  void AddBuiltBodies() {
    TransmitBuilder builder;
    const int plate = AddPlateWithHole(builder, {0, 0, 0}, {0.1, 0.05, 0.02}, {0.03, 0.02, 0.01}).node;
    const int curve = builder.BCurve(
        {.degree = 2, .vertices = {0, 0, 0, 1, 1, 0, 2, 0, 0}, .knots = {0, 1}, .multiplicities = {3, 3}});
    const int wire = AddWire(builder, curve, Zel_Point3D{0, 0, 0}, Zel_Point3D{2, 0, 0}).node;
    const int assembly = builder.Assembly({{plate, builder.Transform({1, 2, 3}, 0.5)}, {wire}});
    using enum TransmitCoding;
    for (const TransmitCoding coding : {Neutral, Text, TypedLittleEndian, BareLittleEndian})
      Add("transmit", builder.Stream(assembly, {.coding = coding}));
  }

  void AddBuiltTexts() {
    for (const std::string_view text : kTexts) {
      for (const char* style : {"\x04", "\xF0", "\xF1"}) Add("drafting_text", ByteView(style + std::string(text)));
    }
    Add("configuration", ByteView("[ECRITURE DXF]\nVERSION=14\nMAX_COULEUR=1\n255 0 0 1\n[FILTRAGE LAYER]\n1\n"));
    const std::string filler(400, '\0');
    Add("component_lists", ByteView(FlatStream("DocVersion2", "\1\1\11") + FlatStream("Attachments", filler)));
    Add("component_lists", ByteView(FlatStream("_MO_VERSION_2500/History", "") +
                                    FlatStream("Contents/Config-0", filler) + FlatStream("Preview", filler)));
  }

  // A byte of a spline seed is a number when it is below 0xF0: -8 and then a step of an eighth for each.
  static constexpr char Number(double value) { return static_cast<char>(64 + value * 8); }

  // Wavy splines of degree 2 and 3, with a knot where the quadratic may break, bare and then on each road that the
  // last byte chooses: as a polyline, cut between two trims on the way or beforehand, and offset and cut.
  void AddBuiltSplines() {
    for (const int degree : {2, 3}) {
      // Rational with weights, the knots fitting the points; the multiplicities are 1 + byte % 6.
      std::string spline = {0,
                            static_cast<char>(degree),
                            3,
                            Number(0),
                            static_cast<char>(degree),
                            Number(1),
                            static_cast<char>(degree == 2 ? 2 : 0),
                            Number(2),
                            static_cast<char>(degree)};
      const int points = degree == 2 ? 6 : 5;
      for (int i = 0; i < points; ++i) spline += {Number(i), Number(i % 2), Number(0), Number(1 + 0.25 * (i % 3))};
      const std::string offset_and_trims = {Number(0.5), Number(0), Number(0), Number(1), Number(0.5), Number(1.5)};
      const std::string trims = offset_and_trims.substr(4);
      for (const std::string& road :
           {std::string(1, 0), std::string(1, 1), trims + '\2', trims + '\22', offset_and_trims + '\5'})
        Add("spline_writing", ByteView(spline + road));
    }
  }

  // A square of 6 with lines 2 apart, in each version and with each kind of pattern, continuous and dashed.
  void AddBuiltHatches() {
    for (char road = 0; road < 9; ++road) {
      for (const double width : {1, 2}) {
        const std::string hatch = {road,      0,         Number(width), Number(2), Number(0), Number(0),
                                   Number(0), 1,         Number(0),     Number(0), Number(6), Number(0),
                                   Number(6), Number(6), Number(0),     Number(6)};
        Add("hatch_writing", ByteView(hatch));
      }
    }
  }

  void AddFile(const fs::path& path) {
    const Bytes bytes = platform::ReadWholeFile(path).value();
    const std::string extension = ToUpper(path.extension().string());
    if (extension == ".INI") return Add("configuration", bytes);
    if (extension == ".X_T") return Add("transmit", BehindTextHeader(bytes));
    Add("compound_file", bytes);
    extension == ".PRT" ? AddPart(path) : AddComponentDocument(path);
  }

 private:
  void Add(const char* target, ByteView bytes, std::size_t largest = kLargestOther) {
    if (bytes.span().size() > largest) return;
    fs::create_directories(folder_ / target);
    platform::WriteWholeFile(folder_ / target / std::to_string(++count_), bytes.span());
  }

  void AddConversion(ByteView part, int road) {
    Add("conversion", ByteView(std::string(1, static_cast<char>(road)) + std::string(part.text())), kLargestPart + 1);
  }

  static ByteView BehindTextHeader(ByteView file) {
    return file.From(file.Find("\n", file.Find("**END_OF_HEADER").value_or(0)).value_or(-1) + 1);
  }

  void AddPart(const fs::path& path) {
    const ScopedUgPartContext part;
    if (!LoadUgPart(*part, path)) return;
    // Each file once in each version; with curves as polylines every other time.
    for (int version = 0; version < 3; ++version) AddConversion(part->part_data, version + 3 * (++parts_ % 2));
    BuildUgSectionTable(*part, {.read_structure = [] { return UgSolidLists(); }});
    for (std::int32_t section = 0; section < std::ssize(part->section_table); ++section) {
      const fs::path file = WriteUgSection(section, folder_ / "section.x_b").path;
      if (const std::optional<Bytes> bytes = platform::ReadWholeFile(file)) Add("transmit", BehindTextHeader(*bytes));
      platform::RemoveFile(file);
    }
  }

  void AddComponentDocument(const fs::path& path) {
    constexpr std::string_view kRoot = "\\Root Entry\\";
    std::optional<CompoundFileState> file = OpenCompoundFile(path);
    if (!file) return;
    std::string streams;
    for (const CompoundStreamPath& stream : file->streams) {
      std::string name = stream.path.substr(kRoot.size());
      std::ranges::replace(name, '\\', '/');
      // Of the version storage only the name is read.
      if (name.starts_with("_MO_VERSION")) streams += FlatStream(name, "");
      if (name == "Attachments" || name == "DocVersion2" || name == "Contents/Config-0")
        streams += FlatStream(name, ByteView(ReadCompoundStream(*file, stream.entry).value()).text());
    }
    Add("component_lists", ByteView(streams));
  }

  fs::path folder_;
  int count_ = 0;
  int parts_ = 0;
};

}  // namespace
}  // namespace ostrel::fuzz

int main(int count, char** arguments) {
  if (count < 2) {
    std::fputs("Usage: make_seeds FOLDER [FILE...]\n", stderr);
    return 2;
  }
  ostrel::fuzz::Seeds seeds(arguments[1]);
  seeds.AddBuiltParts();
  seeds.AddBuiltBodies();
  seeds.AddBuiltTexts();
  seeds.AddBuiltSplines();
  seeds.AddBuiltHatches();
  for (int i = 2; i < count; ++i) seeds.AddFile(arguments[i]);
}
