#include "platform/win32/memory_library.h"

#include <gtest/gtest.h>

#include "formats/stored/dcl.h"
#include "formats/stored/win32/stored_images.h"

namespace ostrel::platform {
namespace {

// The second copy cannot have the preferred address. `explode` finds its tables only through relocated addresses.
TEST(MemoryLibrary, IsRelocatedWhenItsPlaceIsTaken) {
  MappedModule first = LoadLibraryFromMemory(JoinImagePieces(kImplodeImage));
  const MappedModule second = LoadLibraryFromMemory(JoinImagePieces(kImplodeImage));
  ASSERT_TRUE(first && second);
  first.reset();
  EXPECT_EQ(GetProcAddressFromMemory(*second, "expand"), nullptr);
  const auto explode = reinterpret_cast<decltype(&dcl_explode)>(GetProcAddressFromMemory(*second, "EXPLODE"));
  ASSERT_NE(explode, nullptr);

  const auto read_empty_stream = [](char* buffer, unsigned* size, void*) {
    return static_cast<unsigned>(std::string_view("\0\4\x01\xFF", 4).copy(buffer, *size));
  };
  std::vector<char> work(kDclWorkSize);
  EXPECT_EQ(explode(read_empty_stream, nullptr, work.data(), nullptr), kDclDone);
}

TEST(MemoryLibrary, RefusesWhatIsNoImageOrLacksAnImport) {
  EXPECT_EQ(LoadLibraryFromMemory(Bytes(4096)), nullptr);
  Bytes image = JoinImagePieces(kUncompressImage);
  image[static_cast<std::size_t>(ByteView(image).Find("msvcrt.dll").value())] = 'x';
  EXPECT_EQ(LoadLibraryFromMemory(image), nullptr);
}

}  // namespace
}  // namespace ostrel::platform
