// The main window's loading of its map: the file opened by path, its
// header size checked, the picture made, and each failure shown.
#include "app/map_file.h"
#include "app/map_window.h"
#include "platform/framework/exit_program.h"

namespace app {

namespace {

constexpr DWORD kWindows3HeaderSize = 40;

}  // namespace

bool MapWindow::LoadMapBitmap(const char* path) {
  const HFILE file = _lopen(path, OF_READ);
  if (file == HFILE_ERROR) {
    MessageBox(HWnd(), "Can't find TELRAVGA.BMP file", "Error", MB_OK);
    framework::ExitProgram(0);
  }
  bool loaded = false;
  if (ReadInfoHeaderSize(file) == kWindows3HeaderSize) {
    if (const auto picture = CreateMapFromFile(file)) {
      if (MapBitmap) DeleteObject(MapBitmap);
      MapBitmap = picture->bitmap;
      MapWidth = picture->width;
      MapHeight = picture->height;
      MiniatureMade = false;
      loaded = true;
    } else {
      MessageBox(HWnd(), "Unable to create Windows 3.x bitmap from file.", path, MB_OK);
    }
  } else {
    MessageBox(HWnd(), "Not a Windows 3.x bitmap file.", path, MB_OK);
  }
  _lclose(file);
  return loaded;
}

}  // namespace app
