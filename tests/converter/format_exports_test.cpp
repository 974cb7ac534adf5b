/*
 * Calls the exported functions that list the components of an assembly, hand out its preview and
 * tell file types by name. ListReal turns one listing into counts by file name, checks each
 * placement on the way, then frees the arrays and compares the number of live allocations with
 * that before the call. The tests on real files are skipped where the corpus is absent; the one on
 * wrong paths runs without it.
 */
#include <gmock/gmock.h>

#include <map>

#include "ostrel/ostrel.h"
#include "platform/encoding.h"
#include "runtime/allocator.h"
#include "support/locations.h"
#include "util/byte_view.h"
#include "util/geometry.h"
#include "util/zel_string.h"

namespace ostrel {
namespace {

using namespace test;
using platform::WideText;
using Counts = std::map<std::string, int>;

// How often each file occurs; one that is not there has a '?' behind its name.
Counts ListReal(decltype(&_swr_GetListComponent) list, std::string_view assembly) {
  const std::int64_t blocks = GetAllocationCounts().live();
  wchar_t** paths = nullptr;
  double** placements = nullptr;
  int has_geometry = 0, count = 0;
  // On failure count can hold an error code instead of a number of components, hence its place in
  // the message; a negative one leaves the loop without a round.
  EXPECT_EQ(list(&has_geometry, WideText(CorpusFile(assembly)).c_str(), &paths, &placements, &count), 0) << count;
  Counts counts;
  for (int i = 0; i < count; ++i) {
    const Zel_String path = paths[i];
    ++counts[path.GetFileName().narrow() + (path.IsExistingFile() ? "" : "?")];
    const auto axis = [&](int at) {
      return Zel_Vector3D(placements[i][at], placements[i][at + 1], placements[i][at + 2]);
    };
    // The first nine numbers are three axes. Their triple product is at most the product of their
    // lengths, and lengths that add up to 3 have a product of at most 1. Both checks together
    // therefore hold only for perpendicular unit axes, and a mirrored set would give -1.
    EXPECT_NEAR(axis(0).Cross(axis(3)).Dot(axis(6)), 1, 1e-9);
    EXPECT_NEAR(axis(0).Length() + axis(3).Length() + axis(6).Length(), 3, 1e-9);
    EXPECT_LT(axis(9).Length(), 1);
  }
  // Lists from either function are freed by this one, which needs the count to go with the arrays.
  EXPECT_EQ(_ser_FreeListComponent(&paths, &placements, count), 1);
  EXPECT_EQ(GetAllocationCounts().live(), blocks);
  return counts;
}

TEST(FormatExports, RealAssembliesListTheirComponents) {
  SKIP_WITHOUT_CORPUS();
  EXPECT_EQ(ListReal(_swr_GetListComponent, "Hinge_01.SLDASM"), (Counts{{"Hinge_01", 2}, {"Hinge_01_Pin", 1}}));
  EXPECT_EQ(ListReal(_swr_GetListComponent, "gripping arm.SLDASM"),
            (Counts{{"finger1", 3}, {"holder", 1}, {"pneumatic to arm", 1}, {"rod", 1}}));
  EXPECT_EQ(ListReal(_ser_GetListComponent, "Asm1.asm"), (Counts{{"bearing brasses?", 2},
                                                                 {"body?", 1},
                                                                 {"bush", 1},
                                                                 {"cover?", 1},
                                                                 {"distance piece", 2},
                                                                 {"nut?", 2},
                                                                 {"pin", 2},
                                                                 {"split pin", 1},
                                                                 {"split pin_mir", 1},
                                                                 {"stud", 2},
                                                                 {"washer", 2}}));
  // A file without components is no error: the call returns 0 and the list is empty.
  EXPECT_EQ(ListReal(_ser_GetListComponent, "bush.par"), Counts());
}

TEST(FormatExports, ARealPreviewIsABitmapFileOfTheSizeThatItStates) {
  SKIP_WITHOUT_CORPUS();
  void* data = nullptr;
  int size = 0;
  // Stops the test on failure, as the lines below read through data.
  ASSERT_EQ(_swr_GetPreview3d(WideText(CorpusFile("Hinge_01.SLDASM")).c_str(), &data, &size), 0);
  const ByteView picture(std::string_view(static_cast<char*>(data), static_cast<std::size_t>(size)));
  EXPECT_TRUE(picture.HasAt(0, "BM"));
  // A bitmap file states its whole size in the four bytes after "BM".
  EXPECT_EQ(picture.Read<std::int32_t>(2), size);
  _swr_FreePreview(&data, &size);
  EXPECT_EQ(data, nullptr);
}

TEST(FormatExports, EachHasItsOwnAnswerForAWrongPath) {
  wchar_t** paths = nullptr;
  double** placements = nullptr;
  void* data = nullptr;
  int has_geometry = 0, count = 0;
  EXPECT_EQ(_swr_GetListComponent(&has_geometry, nullptr, &paths, &placements, &count), 1);
  EXPECT_EQ(_swr_GetListComponent(&has_geometry, L"a.asm", &paths, &placements, &count), -1);
  EXPECT_EQ(_swr_GetListComponent(&has_geometry, L"missing.sldasm", &paths, &placements, &count), 1);
  // Must follow the call for the missing file directly, since later calls write to the same count.
  EXPECT_EQ(count, -11);
  EXPECT_EQ(_ser_GetListComponent(&has_geometry, nullptr, &paths, &placements, &count), -1);
  EXPECT_EQ(_ser_GetListComponent(&has_geometry, L"missing.PWD", &paths, &placements, &count), 0);
  EXPECT_EQ(_swr_GetPreview3d(L"", &data, &count), 1);
  EXPECT_EQ(_swr_GetPreview3d(L"missing.sldprt", &data, &count), -1);
  // The case of the extension does not matter.
  EXPECT_EQ(_IsParasolidFile("a.X_T"), 1);
  EXPECT_EQ(_IsSolidEdgeFile_U(L"a.sldasm"), 0);
  EXPECT_EQ(_IsUnigraphicsFile(nullptr), 0);
}

}  // namespace
}  // namespace ostrel
