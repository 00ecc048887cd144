// Reading a window property of 32-bit items (CARDINALs, ATOMs) through Xlib.
#pragma once

#include <vector>

namespace host {

// The first `count` items of `property` on `window` when it holds items
// of `type` in 32-bit format; none when it is missing or of another kind.
// `display` is the Xlib display.
std::vector<unsigned long> WindowProperty32(void* display, unsigned long window,
                                            unsigned long property, unsigned long type, long count);

}  // namespace host
