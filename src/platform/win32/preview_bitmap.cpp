// Loads a preview with the system's picture loader, which knows BMP and JPEG, and paints it.
#include "platform/win32/preview_bitmap.h"

#include <ole2.h>
#include <olectl.h>

#include <cstring>
#include <memory>
#include <type_traits>

#include "platform/dialogs.h"
#include "platform/files.h"

namespace ostrel::platform {
namespace {

struct Release {
  void operator()(IUnknown* object) const { object->Release(); }
  void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
  void operator()(HDC context) const { DeleteDC(context); }
  void operator()(HGLOBAL block) const { GlobalFree(block); }
};

template <typename Handle>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Release>;

// The context goes first: a bitmap cannot be deleted while it is selected into one.
struct Preview {
  Owned<HBITMAP> bitmap;
  Owned<HDC> context;
};

Preview& CurrentPreview() {
  static Preview preview;
  return preview;
}

Owned<IPicture*> LoadPicture(std::span<const std::uint8_t> bytes) {
  const Owned<HGLOBAL> block(GlobalAlloc(GHND, bytes.size()));
  void* memory = block ? GlobalLock(block.get()) : nullptr;
  if (!memory) return nullptr;
  std::memcpy(memory, bytes.data(), bytes.size());
  GlobalUnlock(block.get());

  IStream* stream = nullptr;
  if (FAILED(CreateStreamOnHGlobal(block.get(), FALSE, &stream))) return nullptr;
  const Owned<IStream*> owned_stream(stream);
  void* picture = nullptr;
  if (FAILED(OleLoadPicture(stream, 0, FALSE, IID_IPicture, &picture))) return nullptr;
  return Owned<IPicture*>(static_cast<IPicture*>(picture));
}

Owned<HBITMAP> LoadPictureBitmap(const std::filesystem::path& path, int width, int height) {
  const auto bytes = ReadWholeFile(path);
  const Owned<IPicture*> picture = bytes ? LoadPicture(*bytes) : nullptr;
  OLE_HANDLE source = 0;
  if (!picture || FAILED(picture->get_Handle(&source))) return nullptr;
  // The picture owns its bitmap and deletes it, so the copy must leave it alone.
  return Owned<HBITMAP>(static_cast<HBITMAP>(CopyImage(LongToHandle(source), IMAGE_BITMAP, width, height, 0)));
}

}  // namespace

bool LoadPreviewBitmap(const std::filesystem::path& picture, int width, int height) {
  Preview& preview = CurrentPreview();
  preview.context.reset(CreateCompatibleDC(nullptr));
  preview.bitmap = LoadPictureBitmap(picture, width, height);
  return preview.bitmap != nullptr;
}

void PaintPreviewBitmap(HWND window, int x, int y, int width, int height) {
  const Preview& preview = CurrentPreview();
  if (!preview.bitmap) return;
  SelectObject(preview.context.get(), preview.bitmap.get());
  const HDC target = GetDC(window);
  StretchBlt(target, x, y, width, height, preview.context.get(), 0, 0, width, height, SRCCOPY);
  ReleaseDC(window, target);
}

}  // namespace ostrel::platform
