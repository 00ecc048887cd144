// The sample window: its font and colour, and its painting.
#include "platform/commdlg/font_sample.h"

#include <cstring>
#include <map>

namespace commdlg {
namespace {

// Keeps a font and a colour for each sample window in one map keyed by handle, and paints from it.
// ShowFontSample stores a new look and invalidates the window; WM_PAINT then draws it, and
// WM_NCDESTROY drops it with its font.
struct SampleLook {
  HFONT font;
  COLORREF color = 0;
};

// By window handle; a look lives until its window is destroyed.
std::map<DWORD, SampleLook>& Looks() {
  static std::map<DWORD, SampleLook> looks;
  return looks;
}

void Forget(HWND sample) {
  const auto found = Looks().find(sample.value);
  if (found == Looks().end()) return;
  // The entry owns the font, so it is deleted before the handle is lost with the entry.
  if (found->second.font) DeleteObject(found->second.font);
  Looks().erase(found);
}

void Paint(HWND sample) {
  PAINTSTRUCT paint;
  // Called even when there is nothing to draw, since BeginPaint validates the window; otherwise
  // WM_PAINT would keep coming.
  const HDC dc = BeginPaint(sample, &paint);
  const auto found = Looks().find(sample.value);
  if (found != Looks().end() && found->second.font) {
    RECT client;
    GetClientRect(sample, &client);
    const HGDIOBJ previous = SelectObject(dc, found->second.font);
    SetTextColor(dc, found->second.color);
    SetBkMode(dc, TRANSPARENT);
    const int length = static_cast<int>(std::strlen(kSampleText));
    const DWORD extent = GetTextExtent(dc, kSampleText, length);
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    // Text wider than the window gives a negative x: 200 wide with 260 of text starts at -30, cut
    // equally at both sides.
    const int x = (client.right - static_cast<int>(LOWORD(extent))) / 2;
    const int y = (client.bottom - metrics.tmHeight) / 2;
    ExtTextOut(dc, x, y, ETO_CLIPPED, &client, kSampleText, static_cast<UINT>(length), nullptr);
    // Deselects the sample's font, so that Forget can delete it later.
    SelectObject(dc, previous);
  }
  EndPaint(sample, &paint);
}

LRESULT SampleWindowProc(HWND sample, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint(sample);
      return 0;
    case WM_NCDESTROY:
      Forget(sample);
      break;
    default:
      break;
  }
  return DefWindowProc(sample, message, wParam, lParam);
}

}  // namespace

void RegisterFontSampleClass() {
  WNDCLASS windowClass;
  windowClass.lpfnWndProc = SampleWindowProc;
  windowClass.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
  windowClass.hbrBackground = HBRUSH(static_cast<DWORD>(COLOR_WINDOW + 1));
  windowClass.lpszClassName = kFontSampleClassName;
  RegisterClass(&windowClass);
}

void ShowFontSample(HWND sample, const LOGFONT& font, COLORREF color) {
  // A look stored for a dead window would never see the WM_NCDESTROY that frees it.
  if (!IsWindow(sample)) return;
  Forget(sample);
  Looks()[sample.value] = SampleLook{CreateFontIndirect(&font), color};
  InvalidateRect(sample, nullptr, TRUE);
}

}  // namespace commdlg
