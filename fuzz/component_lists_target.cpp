// SolidWorks and Solid Edge documents. The input is their streams, laid out flat; both readers get each document.
#include <cstddef>
#include <cstdint>

#include "document_input.h"
#include "formats/solidedge/attachments.h"
#include "formats/solidworks/components.h"
#include "formats/solidworks/contents.h"
#include "platform/encoding.h"
#include "support/scratch_folder.h"

namespace ostrel::fuzz {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const test::ScratchFolder folder;
  const Bytes document = BuildDocument(ByteView(std::span(data, size)).text());
  ListSolidEdgeComponents(platform::WideText(folder.Write("top.asm", document)));

  const std::filesystem::path path = folder.Write("top.sldasm", document);
  ListSolidWorksComponents(platform::WideText(path));
  ReadSolidWorksPreview(path);
  if (std::optional<SolidWorksStorage> storage = OpenSolidWorksStorage(path))
    ExtractContentsStream(*storage, "Config-0-Body", folder / "body.x_b");
  return 0;
}

}  // namespace ostrel::fuzz
