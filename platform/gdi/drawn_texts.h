// The record of texts drawn into window DCs, which automation prints.
#pragma once

#include <string_view>

#include "platform/gdi/screen.h"

namespace gdi {

inline constexpr std::size_t kDrawnTextLimit = 100000;

void RecordDrawnText(HWND window, int x, int y, std::string_view text);

}  // namespace gdi
