// The static control's painting and messages.
#include "platform/user/controls/static_control.h"

#include "platform/kernel/machine_context.h"
#include "platform/user/controls/static_control_text.h"
#include "platform/user/dialogs/dialog_control.h"
#include "platform/user/dialogs/dialog_paint.h"
#include "platform/user/dialogs/dialog_window_state.h"

namespace user {

namespace {

struct StaticState {
  // Set by WM_SETFONT and only used here; this code doesn't delete it.
  HFONT font;
};

WindowStateTable<StaticState>& States() {
  return kernel::MachineState<WindowStateTable<StaticState>>();
}

// The kind of static is a number in the low four bits, not a set of flags; options such as
// SS_NOPREFIX lie above it and must be masked off before comparing.
constexpr DWORD kTypeMask = 0x0F;

// The colour of the rectangle and frame kinds.
int ShapeColor(DWORD type) {
  switch (type) {
    case SS_BLACKRECT:
    case SS_BLACKFRAME:
      return COLOR_WINDOWFRAME;
    case SS_GRAYRECT:
    case SS_GRAYFRAME:
      return COLOR_BACKGROUND;
    default:
      return COLOR_WINDOW;
  }
}

// Both tests rely on the kinds being numbered in a row, the three rectangles and then the three
// frames. A frame is therefore a shape too, and Paint has to ask IsFrame first.
bool IsShape(DWORD type) { return type >= SS_BLACKRECT && type <= SS_WHITEFRAME; }
bool IsFrame(DWORD type) { return type >= SS_BLACKFRAME && type <= SS_WHITEFRAME; }

// Strips the mnemonic, breaks the text into lines and draws them downwards from the top. Measuring
// uses the font selected in `dc`, so the caller selects it before the call.
void PaintText(HWND window, HDC dc, const RECT& client, DWORD style) {
  const DWORD type = style & kTypeMask;
  FillSysColor(dc, client, COLOR_WINDOW);
  const std::string raw = TextOf(window);
  MnemonicText text =
      (style & SS_NOPREFIX) != 0 ? MnemonicText{raw, std::string::npos} : StripMnemonic(raw);
  const TextMeasure measure = [dc](std::string_view part) { return TextWidth(dc, part); };
  const bool wraps = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT;
  const int width = client.right - client.left;
  // The kinds that don't wrap get a width so large that, in practice, only line breaks in the text
  // itself split it.
  std::vector<TextLine> lines =
      wraps ? WrapText(text.text, width, measure) : WrapText(text.text, 0x7FFF, measure);
  if (type == SS_SIMPLE && lines.size() > 1) lines.resize(1);
  const int lineHeight = FontHeight(dc);
  const int color = IsWindowEnabled(window) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT;
  int y = client.top;
  for (const TextLine& line : lines) {
    // A line that starts above the bottom edge is still drawn, even if only part of it fits.
    if (y >= client.bottom) break;
    const std::string_view part = std::string_view(text.text).substr(line.start, line.length);
    int x = client.left;
    if (type == SS_CENTER) x += (width - TextWidth(dc, part)) / 2;
    if (type == SS_RIGHT) x = client.right - TextWidth(dc, part);
    // Turns the underline's place in the whole text into one within this line. "Save &file"
    // wrapped after "Save" has it at 5: the first line covers 0 to 3 and gets none, the second
    // starts at 5 and gets 0.
    const std::size_t underline =
        text.underline >= line.start && text.underline < line.start + line.length
            ? text.underline - line.start
            : std::string::npos;
    DrawTextLine(dc, x, y, part, underline, color);
    y += lineHeight;
  }
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  const DWORD style = StyleOf(window);
  const DWORD type = style & kTypeMask;
  if (IsFrame(type)) {
    FrameSysColor(dc, client, ShapeColor(type));
  } else if (IsShape(type)) {
    FillSysColor(dc, client, ShapeColor(type));
  } else {
    StaticState& state = States().Get(window);
    // Stays in scope while PaintText measures and draws, so both use the same font, and ends
    // before EndPaint gives up the device context.
    FontSelection font(dc, state.font);
    PaintText(window, dc, client, style);
  }
  EndPaint(window, &paint);
}

}  // namespace

LRESULT StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Frames leave their inside alone: the erasing that they skip is the point.
  if (const auto result = CommonControlMessage(States(), window, message, Paint)) return *result;
  switch (message) {
    case WM_SETTEXT: {
      // DefWindowProc stores the new text first, as painting reads it back from the window.
      const LRESULT result = DefWindowProc(window, message, wParam, lParam);
      InvalidateRect(window, nullptr, TRUE);
      return result;
    }
    case WM_ENABLE:
      // The text colour depends on whether the window is enabled.
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    case WM_SETFONT:
      States().Get(window).font = HFONT(wParam);
      // A nonzero lParam is the sender's request to redraw at once.
      if (lParam != 0) InvalidateRect(window, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return static_cast<LRESULT>(States().Get(window).font.value);
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case WM_NCHITTEST:
      // Lets the mouse through to the window underneath, so a static gets no clicks of its own.
      return HTTRANSPARENT;
    default:
      break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace user
