// The button control's painting, mouse and keyboard.
#include "platform/user/controls/button.h"

#include <algorithm>
#include <optional>

#include "platform/kernel/machine_context.h"
#include "platform/user/controls/message_handlers.h"
#include "platform/user/controls/static_control_text.h"
#include "platform/user/dialogs/dialog.h"
#include "platform/user/dialogs/dialog_control.h"
#include "platform/user/dialogs/dialog_paint.h"
#include "platform/user/dialogs/dialog_window_state.h"

namespace user {

namespace {

// Implements the button window class: one state record per window holds the font, the check and
// the press flags, while the button's kind is read from the window style. ButtonWindowProc offers
// a message first to the handling shared by the controls, then to the handler table. Mouse and
// keyboard handlers change the pressed look through SetHighlighted, and a completed press ends in
// ClickButton, which updates the automatic kinds and then notifies the parent. Painting draws from
// the stored state, so handlers change the state first and ask for a redraw afterwards.
struct ButtonState {
  HFONT font;
  UINT check = BST_UNCHECKED;
  bool highlighted = false;  // drawn pressed
  bool focused = false;
  bool mouseTracking = false;
  bool spaceHeld = false;
};

WindowStateTable<ButtonState>& States() {
  return kernel::MachineState<WindowStateTable<ButtonState>>();
}

// Also the width and height of the kRadioRing picture, which PaintRadioMark indexes up to this
// size; a larger value needs a larger picture.
constexpr int kCheckBoxSize = 12;
constexpr int kCheckBoxTextGap = 4;

// Read afresh on each call, so a kind changed by BM_SETSTYLE counts from the next message or paint
// on.
DWORD TypeOf(HWND window) { return StyleOf(window) & kButtonTypeMask; }

bool IsCheckBox(DWORD type) {
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
         type == BS_AUTO3STATE;
}

bool IsRadioButton(DWORD type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }

// The radio button's ring, 12 x 12: '#' the ring, 'o' its inside.
constexpr const char* kRadioRing[] = {
    "....####....", "..##oooo##..", ".#oooooooo#.", ".#oooooooo#.", "#oooooooooo#", "#oooooooooo#",
    "#oooooooooo#", "#oooooooooo#", ".#oooooooo#.", ".#oooooooo#.", "..##oooo##..", "....####....",
};
// The dot of a checked one, over the same 12 x 12.
constexpr int kRadioDotFrom = 4;
// Exclusive: the dot spans columns and rows 4 to 7.
constexpr int kRadioDotTo = 8;

void PaintRadioMark(HDC dc, POINT at, bool pressed, bool checked) {
  const COLORREF ring = GetSysColor(COLOR_WINDOWFRAME);
  const COLORREF inside = GetSysColor(pressed ? COLOR_BTNSHADOW : COLOR_WINDOW);
  const COLORREF dot = GetSysColor(COLOR_WINDOWTEXT);
  for (int y = 0; y < kCheckBoxSize; ++y) {
    for (int x = 0; x < kCheckBoxSize; ++x) {
      const char cell = kRadioRing[y][x];
      // Cells outside the ring keep the background that PaintCheckBox has filled in.
      if (cell == '.') continue;
      // The dot is the 4 x 4 square from 4 to 7 without its four corners, so 12 pixels: (4,4)
      // stays inside colour, (5,4) becomes dot.
      const bool inDot = checked && x >= kRadioDotFrom && x < kRadioDotTo && y >= kRadioDotFrom &&
                         y < kRadioDotTo &&
                         !((x == kRadioDotFrom || x == kRadioDotTo - 1) &&
                           (y == kRadioDotFrom || y == kRadioDotTo - 1));
      SetPixel(dc, at.x + x, at.y + y, cell == '#' ? ring : inDot ? dot : inside);
    }
  }
}

void SetHighlighted(HWND window, ButtonState& state, bool highlighted) {
  // Mouse moves arrive here again and again during a press; without this test each would repaint
  // the button.
  if (state.highlighted == highlighted) return;
  state.highlighted = highlighted;
  RedrawControl(window);
}

// The text's bounds when drawn centred in (or left-aligned from) `area`.
RECT TextBounds(HDC dc, const MnemonicText& text, const RECT& area, bool centred) {
  // Centring halves what is left over: a text 40 wide in an area from 10 to 110 starts at 10 +
  // (100 - 40) / 2 = 40. A text wider than the area gets a negative remainder and sticks out on
  // both sides.
  const int width = TextWidth(dc, text.text);
  const int height = FontHeight(dc);
  const int x = centred ? area.left + (area.right - area.left - width) / 2 : area.left;
  const int y = area.top + (area.bottom - area.top - height) / 2;
  return RECT{x, y, x + width, y + height};
}

// Returns a system colour index, not a COLORREF; a disabled window gets the shadow colour whatever
// the caller asked for.
int TextColor(HWND window, int enabledColor) {
  return IsWindowEnabled(window) ? enabledColor : COLOR_BTNSHADOW;
}

void PaintPushButton(HWND window, HDC dc, const RECT& client, const ButtonState& state) {
  const bool isDefault = TypeOf(window) == BS_DEFPUSHBUTTON;
  // A default button's thicker outline takes its extra pixel from the face: a client area of 80 x
  // 24 leaves a face of 76 x 20 instead of 78 x 22.
  const int outline = isDefault ? 2 : 1;
  // The corners outside the rounded outline show the dialog behind.
  FillSysColor(dc, client, COLOR_WINDOW);
  DrawRoundedOutline(dc, client, outline);
  const RECT face{client.left + outline, client.top + outline, client.right - outline,
                  client.bottom - outline};
  DrawButtonFace(dc, face, state.highlighted);
  const MnemonicText text = StripMnemonic(TextOf(window));
  // Pressed, the text moves one pixel right and down with the face; the focus frame follows
  // because it is built from the same bounds.
  const int shift = state.highlighted ? 1 : 0;
  const RECT shifted{face.left + shift, face.top + shift, face.right + shift, face.bottom + shift};
  const RECT bounds = TextBounds(dc, text, shifted, true);
  DrawTextLine(dc, bounds.left, bounds.top, text.text, text.underline,
               TextColor(window, COLOR_BTNTEXT));
  if (state.focused) {
    // The frame reaches two pixels beyond the text on either side, but is clamped to stay within
    // the face when the text is wide.
    DrawFocusFrame(dc,
                   RECT{std::max(face.left + 1, bounds.left - 2), bounds.top,
                        std::min(face.right - 2, bounds.right + 2), bounds.bottom},
                   GetSysColor(COLOR_BTNTEXT));
  }
}

// The box of a check box: empty, crossed, or grey for the third state.
void PaintCheckMark(HDC dc, const RECT& box, const ButtonState& state) {
  FrameSysColor(dc, box, COLOR_WINDOWFRAME);
  const RECT inside{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
  FillSysColor(dc, inside, state.highlighted ? COLOR_BTNSHADOW : COLOR_WINDOW);
  if (state.check == BST_CHECKED) {
    // The 3.1 check mark is a cross from corner to corner.
    const COLORREF black = GetSysColor(COLOR_WINDOWTEXT);
    // For a 12 pixel box the inside is 10 wide, so i runs from 0 to 9: the first row sets columns
    // 0 and 9, the last row 9 and 0. The box is square, so the same count serves the rows.
    const int span = inside.right - inside.left;
    for (int i = 0; i < span; ++i) {
      SetPixel(dc, inside.left + i, inside.top + i, black);
      SetPixel(dc, inside.right - 1 - i, inside.top + i, black);
    }
  } else if (state.check > BST_CHECKED) {
    // The third state's grey leaves a one-pixel rim of the inside colour: 8 x 8 in a 12 pixel box.
    // While the box is drawn pressed, rim and filling have the same colour.
    FillSysColor(dc, RECT{inside.left + 1, inside.top + 1, inside.right - 1, inside.bottom - 1},
                 COLOR_BTNSHADOW);
  }
}

// Check boxes and radio buttons: the mark, then the text beside it.
void PaintCheckBox(HWND window, HDC dc, const RECT& client, const ButtonState& state) {
  FillSysColor(dc, client, COLOR_WINDOW);
  // A control lower than 12 pixels gets a smaller box; in a higher one the box is centred, so a
  // height of 20 puts it 4 pixels from the top.
  const int size = std::min(kCheckBoxSize, client.bottom - client.top);
  const int top = client.top + (client.bottom - client.top - size) / 2;
  const RECT box{client.left, top, client.left + size, top + size};
  if (IsRadioButton(TypeOf(window))) {
    PaintRadioMark(dc, POINT{box.left, box.top}, state.highlighted, state.check == BST_CHECKED);
  } else {
    PaintCheckMark(dc, box, state);
  }
  const MnemonicText text = StripMnemonic(TextOf(window));
  const RECT textArea{box.right + kCheckBoxTextGap, client.top, client.right, client.bottom};
  const RECT bounds = TextBounds(dc, text, textArea, false);
  DrawTextLine(dc, bounds.left, bounds.top, text.text, text.underline,
               TextColor(window, COLOR_WINDOWTEXT));
  // Without text there is nothing to frame, so a focused box with no caption shows no focus mark.
  if (state.focused && !text.text.empty()) {
    DrawFocusFrame(dc, RECT{bounds.left - 1, bounds.top, bounds.right + 1, bounds.bottom},
                   GetSysColor(COLOR_WINDOWTEXT));
  }
}

void PaintGroupBox(HWND window, HDC dc, const RECT& client) {
  const MnemonicText text = StripMnemonic(TextOf(window));
  const int height = FontHeight(dc);
  // The top line runs through the middle of the caption: with a font 16 high it lies 8 pixels
  // below the client's top.
  const RECT frame{client.left, client.top + height / 2, client.right, client.bottom};
  FrameSysColor(dc, frame, COLOR_WINDOWFRAME);
  if (text.text.empty()) return;
  // The caption sits on the top line, on the dialog's colour.
  const int x = client.left + std::max(1, TextWidth(dc, "M"));
  const RECT behind{x - 1, client.top, x + TextWidth(dc, text.text) + 1, client.top + height};
  // Must come after the frame and before the text: it cuts the gap in the top line where the
  // caption goes.
  FillSysColor(dc, behind, COLOR_WINDOW);
  DrawTextLine(dc, x, client.top, text.text, text.underline, TextColor(window, COLOR_WINDOWTEXT));
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  ButtonState& state = States().Get(window);
  FontSelection font(dc, state.font);
  const DWORD type = TypeOf(window);
  if (type == BS_GROUPBOX) {
    PaintGroupBox(window, dc, client);
  } else if (IsCheckBox(type) || IsRadioButton(type)) {
    PaintCheckBox(window, dc, client, state);
  } else {
    // Any kind not recognised above is painted as a push button.
    PaintPushButton(window, dc, client, state);
  }
  EndPaint(window, &paint);
}

}  // namespace

bool IsPushButtonWindow(HWND window) {
  // Asks the window itself instead of reading its style; a null handle yields false without a
  // message being sent.
  return window && (SendMessage(window, WM_GETDLGCODE, 0, 0) &
                    (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

// The parent may destroy the button in its answer.
void ClickButton(HWND window) {
  // BS_CHECKBOX, BS_3STATE and BS_RADIOBUTTON match no branch below: their check stays as it is
  // and the parent, once notified, decides whether to send BM_SETCHECK.
  const DWORD type = TypeOf(window);
  ButtonState& state = States().Get(window);
  if (type == BS_AUTOCHECKBOX) {
    // The third state counts as not checked here, so a click on it leads to checked.
    state.check = state.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
    RedrawControl(window);
  } else if (type == BS_AUTO3STATE) {
    // Cycles 0, 1, 2 and back to 0: unchecked, checked, grey.
    state.check = static_cast<UINT>((state.check + 1) % 3);
    RedrawControl(window);
  } else if (type == BS_AUTORADIOBUTTON) {
    // One checked in its group: the others of the group let go.
    const HWND dialog = GetParent(window);
    // The walk goes round the group and ends when it comes back to this button, or at once if
    // there is no next item.
    for (HWND other = GetNextDlgGroupItem(dialog, window, FALSE); other && other != window;
         other = GetNextDlgGroupItem(dialog, other, FALSE)) {
      // A group can hold other controls too; only those that report themselves as radio buttons
      // are unchecked.
      if ((SendMessage(other, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0) {
        SendMessage(other, BM_SETCHECK, BST_UNCHECKED, 0);
      }
    }
    SendMessage(window, BM_SETCHECK, BST_CHECKED, 0);
  }
  // Comes last for two reasons: a parent that reads the check in its answer finds the new value,
  // and nothing here uses the state after the button may be gone.
  NotifyParent(window, BN_CLICKED);
}

namespace {

bool Inside(HWND window, POINT point) {
  RECT client;
  GetClientRect(window, &client);
  // Right and bottom are exclusive: in a client area 80 wide, x = 79 is inside and x = 80 is not.
  return point.x >= client.left && point.x < client.right && point.y >= client.top &&
         point.y < client.bottom;
}

std::optional<LRESULT> OnNcHitTest(HWND window, WPARAM, LPARAM) {
  // A group box lets clicks through to the controls it frames.
  if (TypeOf(window) == BS_GROUPBOX) return HTTRANSPARENT;
  return std::nullopt;
}

std::optional<LRESULT> OnGetDlgCode(HWND window, WPARAM, LPARAM) {
  // These answers drive other code: IsPushButtonWindow looks for the two push button bits, and
  // ClickButton finds the radio buttons of a group by theirs. Check boxes get the plain button
  // code.
  const DWORD type = TypeOf(window);
  if (type == BS_GROUPBOX) return DLGC_STATIC;
  if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
  if (type == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
  if (IsRadioButton(type)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
  return DLGC_BUTTON;
}

// A press, single or double: drawn pressed while the mouse stays inside.
std::optional<LRESULT> OnLButtonDown(HWND window, WPARAM, LPARAM) {
  if (TypeOf(window) == BS_GROUPBOX) return 0;
  SetFocus(window);
  // With the capture the button also gets moves and the release from outside its area, which
  // OnMouseMove and OnLButtonUp need to tell inside from outside.
  SetCapture(window);
  ButtonState& state = States().Get(window);
  state.mouseTracking = true;
  SetHighlighted(window, state, true);
  return 0;
}

std::optional<LRESULT> OnMouseMove(HWND window, WPARAM, LPARAM lParam) {
  ButtonState& state = States().Get(window);
  // Dragging out lifts the button and dragging back in presses it again, as long as the press
  // began here.
  if (state.mouseTracking) SetHighlighted(window, state, Inside(window, PointOfLParam(lParam)));
  return 0;
}

std::optional<LRESULT> OnLButtonUp(HWND window, WPARAM, LPARAM lParam) {
  ButtonState& state = States().Get(window);
  // A release whose press did not start on this button is no click.
  if (!state.mouseTracking) return 0;
  state.mouseTracking = false;
  const bool clicked = Inside(window, PointOfLParam(lParam));
  SetHighlighted(window, state, false);
  ReleaseCapture();
  // The press is fully wound up before the click, as the parent's answer may open a dialog or
  // destroy the button; the state is not touched afterwards.
  if (clicked) ClickButton(window);
  return 0;
}

// The space bar presses the button as the mouse does; other keys go on.
std::optional<LRESULT> OnKeyDown(HWND window, WPARAM wParam, LPARAM) {
  if (wParam != VK_SPACE || TypeOf(window) == BS_GROUPBOX) return std::nullopt;
  ButtonState& state = States().Get(window);
  // Repeated key messages while the bar is held change nothing more, since SetHighlighted returns
  // early; the click waits for the key's release.
  state.spaceHeld = true;
  SetHighlighted(window, state, true);
  return 0;
}

std::optional<LRESULT> OnKeyUp(HWND window, WPARAM wParam, LPARAM) {
  if (wParam != VK_SPACE) return std::nullopt;
  ButtonState& state = States().Get(window);
  // The flag is clear if the press began elsewhere or the focus was lost meanwhile; then the
  // release clicks nothing.
  if (!state.spaceHeld) return 0;
  state.spaceHeld = false;
  SetHighlighted(window, state, false);
  ClickButton(window);
  return 0;
}

std::optional<LRESULT> OnSetFocus(HWND window, WPARAM, LPARAM) {
  States().Get(window).focused = true;
  RedrawControl(window);
  DialogControlFocused(GetParent(window), window);
  return 0;
}

std::optional<LRESULT> OnKillFocus(HWND window, WPARAM, LPARAM) {
  ButtonState& state = States().Get(window);
  state.focused = false;
  // Losing the focus cancels a press by the space bar, so its later release cannot click. A press
  // by the mouse keeps its look, because OnMouseMove and OnLButtonUp still manage it.
  state.spaceHeld = false;
  if (!state.mouseTracking) state.highlighted = false;
  RedrawControl(window);
  return 0;
}

// Enabling and new text change the look once DefWindowProc has kept them.
LRESULT RedrawAfterDefault(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = DefWindowProc(window, message, wParam, lParam);
  RedrawControl(window);
  return result;
}

std::optional<LRESULT> OnEnable(HWND window, WPARAM wParam, LPARAM lParam) {
  return RedrawAfterDefault(window, WM_ENABLE, wParam, lParam);
}

std::optional<LRESULT> OnSetText(HWND window, WPARAM wParam, LPARAM lParam) {
  return RedrawAfterDefault(window, WM_SETTEXT, wParam, lParam);
}

std::optional<LRESULT> OnSetFont(HWND window, WPARAM wParam, LPARAM lParam) {
  // Only the handle is kept, and a font set earlier is not deleted here. The redraw depends on
  // lParam.
  States().Get(window).font = HFONT(wParam);
  if (lParam != 0) RedrawControl(window);
  return 0;
}

std::optional<LRESULT> OnGetFont(HWND window, WPARAM, LPARAM) {
  return static_cast<LRESULT>(States().Get(window).font.value);
}

std::optional<LRESULT> OnGetCheck(HWND window, WPARAM, LPARAM) {
  return static_cast<LRESULT>(States().Get(window).check);
}

std::optional<LRESULT> OnSetCheck(HWND window, WPARAM wParam, LPARAM) {
  ButtonState& state = States().Get(window);
  // Values above 2 are taken as 2, which keeps the check within the two low bits that OnGetState
  // gives it.
  const UINT check = std::min<UINT>(wParam, 2);
  if (state.check != check) {
    state.check = check;
    RedrawControl(window);
  }
  return 0;
}

std::optional<LRESULT> OnGetState(HWND window, WPARAM, LPARAM) {
  const ButtonState& state = States().Get(window);
  // The check fills the low two bits, 0x0004 means pressed and 0x0008 focused: a checked button
  // with the focus, not pressed, answers 0x0009.
  return static_cast<LRESULT>(state.check | (state.highlighted ? 0x0004 : 0) |
                              (state.focused ? 0x0008 : 0));
}

std::optional<LRESULT> OnSetState(HWND window, WPARAM wParam, LPARAM) {
  // Changes the look alone: no click follows and the parent is not notified.
  SetHighlighted(window, States().Get(window), wParam != 0);
  return 0;
}

std::optional<LRESULT> OnSetStyle(HWND window, WPARAM wParam, LPARAM lParam) {
  const DWORD style = StyleOf(window);
  // Swaps the kind bits and keeps the rest: style 0x50010001 with wParam 0 becomes 0x50010000.
  // Bits of wParam above the mask are ignored.
  SetWindowLong(window, GWL_STYLE,
                static_cast<LONG>((style & ~kButtonTypeMask) | (wParam & kButtonTypeMask)));
  if (lParam != 0) RedrawControl(window);
  return 0;
}

// A double click shares the handler of a single press, so the second of two quick clicks counts as
// a full click too.
constexpr MessageHandler kHandlers[] = {
    {WM_NCHITTEST, OnNcHitTest},     {WM_GETDLGCODE, OnGetDlgCode},
    {WM_LBUTTONDOWN, OnLButtonDown}, {WM_LBUTTONDBLCLK, OnLButtonDown},
    {WM_MOUSEMOVE, OnMouseMove},     {WM_LBUTTONUP, OnLButtonUp},
    {WM_KEYDOWN, OnKeyDown},         {WM_KEYUP, OnKeyUp},
    {WM_SETFOCUS, OnSetFocus},       {WM_KILLFOCUS, OnKillFocus},
    {WM_ENABLE, OnEnable},           {WM_SETTEXT, OnSetText},
    {WM_SETFONT, OnSetFont},         {WM_GETFONT, OnGetFont},
    {BM_GETCHECK, OnGetCheck},       {BM_SETCHECK, OnSetCheck},
    {BM_GETSTATE, OnGetState},       {BM_SETSTATE, OnSetState},
    {BM_SETSTYLE, OnSetStyle},
};

}  // namespace

LRESULT ButtonWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // A result from the shared handling ends the message here, so a table entry for the same message
  // would not be reached. Paint is passed along for that code to call.
  if (const auto result = CommonControlMessage(States(), window, message, Paint)) return *result;
  return HandleMessage(kHandlers, window, message, wParam, lParam);
}

}  // namespace user
