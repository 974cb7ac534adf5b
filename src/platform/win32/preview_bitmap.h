// The bitmap of the sheet that is being converted.
#pragma once

#include <windows.h>

namespace ostrel::platform {

// Copies the top left corner of the current preview into a window; nothing happens when there is none.
void PaintPreviewBitmap(HWND window, int x, int y, int width, int height);

}  // namespace ostrel::platform
