// Drawing helpers of the help window over the GDI calls.
#include "platform/help/help_paint.h"

namespace help {

void FillColour(HDC dc, const RECT& rect, COLORREF colour) {
  const HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

int TextWidth(HDC dc, std::string_view text) {
  if (text.empty()) return 0;
  return LOWORD(GetTextExtent(dc, text.data(), static_cast<int>(text.size())));
}

}  // namespace help
