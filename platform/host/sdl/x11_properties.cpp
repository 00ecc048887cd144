// Window properties through Xlib.
#include "platform/host/sdl/x11_properties.h"

#ifdef TELRA_HAVE_X11

#include <X11/Xlib.h>

namespace host {

std::vector<unsigned long> WindowProperty32(void* display, unsigned long window,
                                            unsigned long property, unsigned long type,
                                            long count) {
  Atom actual = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long remaining = 0;
  unsigned char* value = nullptr;
  std::vector<unsigned long> values;
  // Xlib hands 32-bit items over as longs.
  if (XGetWindowProperty(static_cast<::Display*>(display), window, property, 0, count, False, type,
                         &actual, &format, &items, &remaining, &value) == Success &&
      value != nullptr && format == 32) {
    const auto* longs = reinterpret_cast<const unsigned long*>(value);
    values.assign(longs, longs + items);
  }
  if (value != nullptr) {
    XFree(value);
  }
  return values;
}

}  // namespace host

#endif
