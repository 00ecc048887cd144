// Fuzzes the main window's reading of its map file: the input is the whole
// file, written where the program's map lies and read through the
// program's own file calls, header size check, header and colour table,
// image chunks and the bitmap made from them.
#include <cstddef>
#include <cstdint>

#include "app/map_file.h"
#include "fuzz/fuzz_machine.h"
#include "fuzz/max_length.h"
#include "platform/gdi/screen.h"
#include "platform/kernel/global_memory.h"

// The most the loader reads: the headers, the largest colour table and the
// largest image block it can have; a byte more shows that the rest is left.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  constexpr std::size_t kColorTable = sizeof(RGBQUAD) << app::kMaxMapBitCount;
  fuzz::SetDefaultMaxLength(
      argc, argv,
      app::kInfoHeaderOffset + app::kInfoHeaderSize + kColorTable + kernel::kMaxGlobalBlock + 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path program = [] {
    std::filesystem::path directory = fuzz::FuzzMachineRoot() / "program";
    std::filesystem::create_directories(directory);
    return directory;
  }();
  static host::Surface screen(8, 8);
  gdi::AttachScreen(screen);
  fuzz::WriteFuzzFile(program / "TELRAVGA.BMP",
                      std::string_view(reinterpret_cast<const char*>(data), size));
  const HFILE file = _lopen("C:\\TELRA\\TELRAVGA.BMP", OF_READ);
  fuzz::Check(file != HFILE_ERROR);
  if (app::ReadInfoHeaderSize(file) == app::kInfoHeaderSize) {
    if (const auto picture = app::CreateMapFromFile(file)) {
      // Only a file that holds the whole header can give a picture.
      fuzz::Check(size >= 30 && picture->width > 0 && picture->height > 0);
      DeleteObject(picture->bitmap);
    }
  }
  _lclose(file);
  return 0;
}
