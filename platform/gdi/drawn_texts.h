// The record of texts drawn into window DCs, which automation prints.
#pragma once

#include <string_view>

#include "platform/gdi/screen.h"

namespace gdi {

// The record keeps the newest entries within both bounds: a ticker redraws
// a line of about 900 characters many times a second.
inline constexpr std::size_t kDrawnTextLimit = 100000;
inline constexpr std::size_t kDrawnTextBytes = std::size_t{16} << 20;

void RecordDrawnText(HWND window, int x, int y, std::string_view text);

}  // namespace gdi
