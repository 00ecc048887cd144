// The edit control's window: painting, the caret, the mouse, the keys and
// the EM_ messages, over the EditText model.
#include "platform/user/controls/edit.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "platform/kernel/machine_context.h"
#include "platform/user/controls/edit_text.h"
#include "platform/user/controls/message_handlers.h"
#include "platform/user/dialogs/dialog.h"
#include "platform/user/dialogs/dialog_control.h"
#include "platform/user/dialogs/dialog_paint.h"
#include "platform/user/dialogs/dialog_window_state.h"

namespace user {

namespace {

// Between the client edge and the text.
constexpr int kTextMargin = 2;
// A 16-bit selection end of -1: the end of the text.
constexpr WORD kWholeText = 0xFFFF;

// One edit window's state: the handlers change the EditText model and this record, and Paint draws
// from them. Keys, typing, mouse and EM_ messages first alter the text or the selection, then go
// through Changed (text differs) or Moved (only caret or selection), which scroll, place the caret
// and redraw. The state is made on WM_CREATE and looked up by window for each message.
// Notifications run the parent's code, which may destroy the window, so a handler that goes on
// after one must check again.
struct EditState {
  EditText text;
  HFONT font;
  std::size_t scroll = 0;  // the first character shown
  bool focused = false;
  bool tracking = false;
  bool modified = false;
  HWND combo;  // the combo box this edit is the field of
};

WindowStateTable<EditState>& States() {
  return kernel::MachineState<WindowStateTable<EditState>>();
}

bool Shifted() { return GetKeyState(VK_SHIFT) < 0; }

// The caret is made this high and the text is centred by it, so both follow the control's font.
int LineHeight(HWND window, const EditState& state) {
  return ControlFontHeight(window, state.font);
}

RECT ClientOf(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return client;
}

// Centres the line: in a client area 20 high, a line of 16 starts at 2. A line taller than the
// client starts at 0, so the tops of the letters stay visible.
int TextTop(HWND window, const EditState& state) {
  return std::max(0, (ClientOf(window).bottom - LineHeight(window, state)) / 2);
}

// The x of the boundary before character `index`, which is not left of the scroll.
int XOf(HWND window, const EditState& state, std::size_t index) {
  // Measures the text from the scroll position up to `index`, so the first character shown always
  // starts at the margin.
  return kTextMargin +
         ControlTextWidth(
             window, state.font,
             std::string_view(state.text.Text()).substr(state.scroll, index - state.scroll));
}

// The boundary nearest to `x`; left of the text shown, the one before it,
// so a drag out of the left edge scrolls.
std::size_t IndexAt(HWND window, const EditState& state, int x) {
  if (x < kTextMargin && state.scroll > 0) return state.scroll - 1;
  const std::size_t size = state.text.Text().size();
  for (std::size_t index = state.scroll; index < size; ++index) {
    const int left = XOf(window, state, index);
    const int right = XOf(window, state, index + 1);
    // The midpoint, rounded up, decides: for a character from 2 to 9 it is 6, so an x of 5 gives
    // the boundary before it and 6 goes on to the next.
    if (x < (left + right + 1) / 2) return index;
  }
  return size;
}

// The scroll moved so that the caret shows inside the client area.
void ScrollToCaret(HWND window, EditState& state) {
  const std::size_t caret = state.text.Caret();
  // A caret left of the view pulls the scroll back to it. This must come before the loop, since
  // XOf needs an index that is not left of the scroll. The loop then drops characters on the left
  // until the caret fits, and stops at the caret itself even if the client is too narrow for
  // anything.
  state.scroll = std::min(state.scroll, caret);
  const int right = ClientOf(window).right - kTextMargin;
  while (state.scroll < caret && XOf(window, state, caret) >= right) ++state.scroll;
}

void PlaceCaret(HWND window, const EditState& state) {
  // Only the focused edit has made a caret; without the check, a change to an unfocused one would
  // move a caret that belongs to another window.
  if (state.focused) SetCaretPos(XOf(window, state, state.text.Caret()), TextTop(window, state));
}

// After the caret or the selection moved: in sight, drawn anew.
void Moved(HWND window) {
  // The scroll is settled first because the caret's x is measured from it.
  EditState& state = States().Get(window);
  ScrollToCaret(window, state);
  PlaceCaret(window, state);
  RedrawControl(window);
}

// After the text changed: EN_UPDATE before it shows, EN_CHANGE after.
void Changed(HWND window) {
  // Set before the notifications, so a parent that asks EM_GETMODIFY while handling them already
  // sees the change.
  States().Get(window).modified = true;
  NotifyParent(window, EN_UPDATE);
  // The parent may have destroyed the edit while handling EN_UPDATE, and its state would be gone
  // with it.
  if (!IsWindow(window)) return;
  Moved(window);
  NotifyParent(window, EN_CHANGE);
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  const EditState& state = States().Get(window);
  FontSelection font(dc, state.font);
  const RECT client = ClientOf(window);
  FillSysColor(dc, client, COLOR_WINDOW);
  const std::string_view text = std::string_view(state.text.Text()).substr(state.scroll);
  const int y = TextTop(window, state);
  const bool showSelection =
      state.text.HasSelection() && (state.focused || (StyleOf(window) & ES_NOHIDESEL) != 0);
  // Selection ends counted from the first character shown: with the scroll at 3, a selection from
  // 1 to 5 becomes 0 to 2. One wholly left of the view, or one not to be shown, becomes 0 to 0,
  // and the whole text is drawn as `after`.
  const std::size_t start =
      showSelection ? std::max(state.text.SelectionStart(), state.scroll) - state.scroll : 0;
  const std::size_t end =
      showSelection ? std::max(state.text.SelectionEnd(), state.scroll) - state.scroll : 0;
  const int textColor = IsWindowEnabled(window) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT;
  // Before, in and after the selection: each piece drawn once.
  const std::string_view before = text.substr(0, start);
  const std::string_view selected = text.substr(start, end - start);
  const std::string_view after = text.substr(end);
  int x = kTextMargin;
  if (!before.empty()) DrawTextLine(dc, x, y, before, std::string::npos, textColor);
  x += TextWidth(dc, before);
  if (!selected.empty()) {
    const int width = TextWidth(dc, selected);
    FillSysColor(dc, RECT{x, y, x + width, y + FontHeight(dc)}, COLOR_HIGHLIGHT);
    DrawTextLine(dc, x, y, selected, std::string::npos, COLOR_HIGHLIGHTTEXT);
    x += width;
  }
  if (!after.empty()) DrawTextLine(dc, x, y, after, std::string::npos, textColor);
  EndPaint(window, &paint);
}

void Create(HWND window, LPARAM lParam) {
  EditState& state = States().Create(window);
  if (const auto* create = static_cast<const CREATESTRUCT*>(PointerFromLParam(lParam));
      create != nullptr && create->lpszName != nullptr) {
    // Set straight in the model, so the initial text sends no notification and leaves the modified
    // flag clear.
    state.text.SetText(create->lpszName);
  }
}

// Typing: a printable character replaces the selection; Backspace removes.
std::optional<LRESULT> OnChar(HWND window, WPARAM wParam, LPARAM) {
  EditState& state = States().Get(window);
  // Unsigned, so characters from 0x80 up pass the control character test below instead of counting
  // as negative.
  const auto character = static_cast<unsigned char>(wParam);
  if (character == '\b') {
    if (state.text.Backspace()) Changed(window);
    return 0;
  }
  if (character < ' ' || character == 0x7F) return 0;
  // Replace only tells whether everything fitted, so the old text is kept to see whether anything
  // changed. At the limit with nothing selected the text stays as it was, and the parent hears
  // EN_MAXTEXT alone.
  const std::string before = state.text.Text();
  const bool fitted = state.text.Replace(std::string(1, static_cast<char>(character)));
  if (state.text.Text() != before) Changed(window);
  if (!fitted && IsWindow(window)) NotifyParent(window, EN_MAXTEXT);
  return 0;
}

// Left, Right, Home and End are not among these, so they still move the caret in a combo box's
// field.
bool IsComboKey(WPARAM key) {
  return key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT || key == VK_F4 ||
         key == VK_RETURN || key == VK_ESCAPE;
}

std::optional<LRESULT> OnKeyDown(HWND window, WPARAM key, LPARAM lParam) {
  EditState& state = States().Get(window);
  if (state.combo && IsComboKey(key)) {
    SendMessage(state.combo, WM_KEYDOWN, key, lParam);
    return 0;
  }
  switch (key) {
    case VK_LEFT:
      state.text.Move(EditText::Motion::Left, Shifted());
      break;
    case VK_RIGHT:
      state.text.Move(EditText::Motion::Right, Shifted());
      break;
    case VK_HOME:
      state.text.Move(EditText::Motion::Home, Shifted());
      break;
    case VK_END:
      state.text.Move(EditText::Motion::End, Shifted());
      break;
    case VK_DELETE:
      // Changed already scrolls and redraws, so this returns without the Moved below.
      if (state.text.Delete()) Changed(window);
      return 0;
    default:
      // No result means the key was not handled here.
      return std::nullopt;
  }
  Moved(window);
  return 0;
}

std::optional<LRESULT> OnLButtonDown(HWND window, WPARAM, LPARAM lParam) {
  if (GetFocus() != window) SetFocus(window);
  // Looked up only after SetFocus, which sends notifications that may end the window.
  EditState* state = States().Find(window);
  if (state == nullptr) return 0;
  const std::size_t index = IndexAt(window, *state, PointOfLParam(lParam).x);
  // With Shift the old anchor stays and the selection stretches to the click; without it both ends
  // meet there, and a drag then moves the caret end.
  state->text.Select(Shifted() ? state->text.Anchor() : index, index);
  state->tracking = true;
  SetCapture(window);
  Moved(window);
  return 0;
}

std::optional<LRESULT> OnMouseMove(HWND window, WPARAM, LPARAM lParam) {
  EditState& state = States().Get(window);
  if (!state.tracking) return 0;
  // Left of the text IndexAt gives the character before the scroll, so each move out there scrolls
  // back by one.
  state.text.Select(state.text.Anchor(), IndexAt(window, state, PointOfLParam(lParam).x));
  Moved(window);
  return 0;
}

std::optional<LRESULT> OnLButtonUp(HWND window, WPARAM, LPARAM) {
  EditState& state = States().Get(window);
  // Without a drag of its own, the edit must not release a capture it did not take.
  if (!state.tracking) return 0;
  state.tracking = false;
  ReleaseCapture();
  return 0;
}

std::optional<LRESULT> OnSetFocus(HWND window, WPARAM, LPARAM) {
  EditState& state = States().Get(window);
  // Must be set before PlaceCaret, which does nothing for an unfocused edit. A new caret starts
  // hidden, hence the ShowCaret.
  state.focused = true;
  CreateCaret(window, HBITMAP(), 1, LineHeight(window, state));
  PlaceCaret(window, state);
  ShowCaret(window);
  RedrawControl(window);
  DialogControlFocused(GetParent(window), window);
  NotifyParent(window, EN_SETFOCUS);
  return 0;
}

std::optional<LRESULT> OnKillFocus(HWND window, WPARAM, LPARAM) {
  EditState& state = States().Get(window);
  state.focused = false;
  // Ends a drag too, so later mouse moves no longer stretch the selection.
  state.tracking = false;
  DestroyCaret();
  RedrawControl(window);
  NotifyParent(window, EN_KILLFOCUS);
  return 0;
}

std::optional<LRESULT> OnGetDlgCode(HWND window, WPARAM, LPARAM) {
  const LRESULT own = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
  const HWND combo = States().Get(window).combo;
  return combo ? own | SendMessage(combo, WM_GETDLGCODE, 0, 0) : own;
}

std::optional<LRESULT> OnSetText(HWND window, WPARAM, LPARAM lParam) {
  EditState& state = States().Get(window);
  const char* text = static_cast<const char*>(PointerFromLParam(lParam));
  state.text.SetText(text != nullptr ? text : "");
  // The old scroll could lie past the end of a shorter new text.
  state.scroll = 0;
  Changed(window);
  // Changed has set the flag, but text set by the program does not count as the user's edit. The
  // notifications may have destroyed the window, hence Find.
  if (EditState* after = States().Find(window)) after->modified = false;
  return TRUE;
}

// At most wParam - 1 characters and the terminator; the number copied.
std::optional<LRESULT> OnGetText(HWND window, WPARAM wParam, LPARAM lParam) {
  char* buffer = static_cast<char*>(PointerFromLParam(lParam));
  // A size of 0 has no room even for the terminator, and wParam - 1 would wrap round. With a size
  // of 5, "Hello!" gives "Hell" and returns 4.
  if (buffer == nullptr || wParam == 0) return 0;
  const std::string& text = States().Get(window).text.Text();
  const std::size_t copied = std::min<std::size_t>(text.size(), wParam - 1);
  std::memcpy(buffer, text.data(), copied);
  buffer[copied] = '\0';
  return static_cast<LRESULT>(copied);
}

std::optional<LRESULT> OnGetTextLength(HWND window, WPARAM, LPARAM) {
  return static_cast<LRESULT>(States().Get(window).text.Text().size());
}

std::optional<LRESULT> OnGetSel(HWND window, WPARAM, LPARAM) {
  const EditText& text = States().Get(window).text;
  // Start in the low word, end in the high word: a selection from 2 to 5 gives 0x00050002.
  return static_cast<LRESULT>(
      MAKELONG(static_cast<WORD>(text.SelectionStart()), static_cast<WORD>(text.SelectionEnd())));
}

std::optional<LRESULT> OnSetSel(HWND window, WPARAM, LPARAM lParam) {
  EditText& text = States().Get(window).text;
  const WORD start = LOWORD(static_cast<DWORD>(lParam));
  const WORD end = HIWORD(static_cast<DWORD>(lParam));
  // A start of -1 drops the selection and leaves the caret in place. Otherwise the caret goes to
  // the end given: 0 and -1 select everything with the caret after the last character.
  if (start == kWholeText) {
    text.Select(text.Caret(), text.Caret());
  } else {
    text.Select(start, end == kWholeText ? text.Text().size() : end);
  }
  Moved(window);
  return TRUE;
}

std::optional<LRESULT> OnReplaceSel(HWND window, WPARAM, LPARAM lParam) {
  EditState& state = States().Get(window);
  const char* text = static_cast<const char*>(PointerFromLParam(lParam));
  const std::string before = state.text.Text();
  state.text.Replace(text != nullptr ? text : "");
  // Even when the text comes out the same, as when "ab" replaces "ab", the caret and selection may
  // have moved, so the edit is still redrawn, but without notifications.
  if (state.text.Text() != before) {
    Changed(window);
  } else {
    Moved(window);
  }
  return 0;
}

std::optional<LRESULT> OnLimitText(HWND window, WPARAM wParam, LPARAM) {
  // A wParam of 0 lifts the limit.
  States().Get(window).text.SetLimit(wParam);
  return 0;
}

std::optional<LRESULT> OnGetModify(HWND window, WPARAM, LPARAM) {
  return States().Get(window).modified ? TRUE : FALSE;
}

std::optional<LRESULT> OnSetModify(HWND window, WPARAM wParam, LPARAM) {
  States().Get(window).modified = wParam != 0;
  return 0;
}

std::optional<LRESULT> OnEnable(HWND window, WPARAM, LPARAM) {
  // Paint chooses the text colour by whether the window is enabled.
  RedrawControl(window);
  return 0;
}

std::optional<LRESULT> OnSetFont(HWND window, WPARAM wParam, LPARAM lParam) {
  EditState& state = States().Get(window);
  state.font = HFONT(wParam);
  if (state.focused) {
    // The caret's height is fixed when it is made, so a new font needs a new one. The widths
    // change as well, so the scroll and the caret's place are worked out again.
    CreateCaret(window, HBITMAP(), 1, LineHeight(window, state));
    ShowCaret(window);
  }
  ScrollToCaret(window, state);
  PlaceCaret(window, state);
  if (lParam != 0) RedrawControl(window);
  return 0;
}

std::optional<LRESULT> OnGetFont(HWND window, WPARAM, LPARAM) {
  return static_cast<LRESULT>(States().Get(window).font.value);
}

constexpr MessageHandler kHandlers[] = {
    {WM_CHAR, OnChar},
    {WM_KEYDOWN, OnKeyDown},
    {WM_LBUTTONDOWN, OnLButtonDown},
    {WM_MOUSEMOVE, OnMouseMove},
    {WM_LBUTTONUP, OnLButtonUp},
    {WM_SETFOCUS, OnSetFocus},
    {WM_KILLFOCUS, OnKillFocus},
    {WM_GETDLGCODE, OnGetDlgCode},
    {WM_SETTEXT, OnSetText},
    {WM_GETTEXT, OnGetText},
    {WM_GETTEXTLENGTH, OnGetTextLength},
    {WM_ENABLE, OnEnable},
    {WM_SETFONT, OnSetFont},
    {WM_GETFONT, OnGetFont},
    {EM_GETSEL, OnGetSel},
    {EM_SETSEL, OnSetSel},
    {EM_REPLACESEL, OnReplaceSel},
    {EM_LIMITTEXT, OnLimitText},
    {EM_GETMODIFY, OnGetModify},
    {EM_SETMODIFY, OnSetModify},
};

}  // namespace

// The edit must already exist, as its state is made on WM_CREATE.
void MarkEditInCombo(HWND edit, HWND combo) { States().Get(edit).combo = combo; }

LRESULT EditWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Comes first because everything after it relies on the state made here. CommonControlMessage is
  // then asked before the table, and a message it answers never reaches kHandlers.
  if (message == WM_CREATE) {
    Create(window, lParam);
    return 0;
  }
  if (const auto result = CommonControlMessage(States(), window, message, Paint)) return *result;
  return HandleMessage(kHandlers, window, message, wParam, lParam);
}

}  // namespace user
