// The one stored entry point of the font chooser.
#include "windows/font_chooser_entry.h"

namespace {

ChooseFontProc& Entry() {
  static ChooseFontProc entry = nullptr;
  return entry;
}

}  // namespace

ChooseFontProc ChooseFontEntry() { return Entry(); }

void SetChooseFontEntry(FARPROC entry) {
  // GetProcAddress hands out every entry as FARPROC; this one is ChooseFont.
  Entry() = reinterpret_cast<ChooseFontProc>(entry);
}
