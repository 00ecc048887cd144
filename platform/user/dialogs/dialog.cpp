// Dialogs from layouts: the dialog window, its controls, WM_INITDIALOG and
// the default dialog procedure.
#include "platform/user/dialogs/dialog.h"

#include <algorithm>

#include "platform/kernel/machine_context.h"
#include "platform/user/controls/button.h"
#include "platform/user/dialogs/dialog_control.h"
#include "platform/user/dialogs/dialog_paint.h"
#include "platform/user/dialogs/dialog_state.h"
#include "platform/user/windows/geometry.h"
#include "platform/user/windows/monitors.h"

namespace user {

WindowStateTable<DialogState>& DialogStates() {
  return kernel::MachineState<WindowStateTable<DialogState>>();
}

namespace {

LPCSTR ClassOfKind(ControlKind kind) {
  switch (kind) {
    case ControlKind::Static:
      return "STATIC";
    case ControlKind::Button:
      return "BUTTON";
    case ControlKind::ScrollBar:
      return "SCROLLBAR";
    case ControlKind::ListBox:
      return "LISTBOX";
    case ControlKind::ComboBox:
      return "COMBOBOX";
    case ControlKind::Edit:
      return "EDIT";
  }
  return "STATIC";
}

DialogBaseUnits MeasureBaseUnits(HDC dc) {
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  return BaseUnitsFromFont(TextWidth(dc, kBaseUnitAlphabet), metrics.tmHeight);
}

LOGFONT FontOfTemplate(const DialogTemplate& dialog) {
  LOGFONT font;
  // Points to pixels at the VGA's 96 dots an inch, matched on the em height.
  font.lfHeight = static_cast<std::int16_t>(-(dialog.fontPointSize * 96 + 36) / 72);
  // Bold, as Windows 3.x makes a dialog's own font: its texts look like
  // those of dialogs in the System font, which is bold itself.
  font.lfWeight = FW_BOLD;
  const std::size_t length = std::min<std::size_t>(dialog.fontName.size(), LF_FACESIZE - 1);
  std::copy_n(dialog.fontName.begin(), length, font.lfFaceName);
  return font;
}

// Only Move, Close and Switch To... stay enabled in a dialog's system menu.
void TrimSystemMenu(HWND dialog) {
  const HMENU menu = GetSystemMenu(dialog, FALSE);
  if (!menu) return;
  for (const WPARAM command : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE}) {
    EnableMenuItem(menu, command, MF_BYCOMMAND | MF_GRAYED);
  }
}

// Puts a window of `size` (client) with its frame at `position`, kept on
// the screen; a dialog that centres itself is centred in the work area of
// its owner's monitor (with no owner, of the pointer's).
void PlaceDialog(HWND dialog, const DialogLayout& layout, HWND owner) {
  RECT window;
  RECT client;
  GetWindowRect(dialog, &window);
  GetClientRect(dialog, &client);
  const int width = layout.client.cx + (window.right - window.left) - (client.right - client.left);
  const int height = layout.client.cy + (window.bottom - window.top) - (client.bottom - client.top);
  POINT position = layout.position;
  if (layout.centred) {
    const RECT centred = CentredIn(MonitorForOwned(owner).work, width, height);
    position = POINT{centred.left, centred.top};
  } else {
    if (owner) ClientToScreen(owner, &position);
    const RECT onScreen = MovedInto(
        RECT{position.x, position.y, position.x + width, position.y + height}, ScreenBounds());
    position = POINT{onScreen.left, onScreen.top};
  }
  MoveWindow(dialog, position.x, position.y, width, height, FALSE);
}

void CreateControls(HWND dialog, const DialogLayout& layout, DialogState& state) {
  for (const DialogControlLayout& control : layout.controls) {
    const DWORD style = control.style | WS_CHILD | WS_VISIBLE;
    const HWND window = CreateWindow(
        ClassOfKind(control.kind), control.text.c_str(), style, control.rect.left, control.rect.top,
        control.rect.right - control.rect.left, control.rect.bottom - control.rect.top, dialog,
        HMENU(static_cast<WORD>(control.id)), HINSTANCE(), nullptr);
    if (!window) continue;
    // FIXME: WM_SETFONT carries the font in the 16-bit wParam; a GDI handle
    // numbered above 0xFFFF would arrive cut short.
    if (state.font) SendMessage(window, WM_SETFONT, static_cast<WPARAM>(state.font.value), FALSE);
    state.controls.push_back(window);
    if (control.kind == ControlKind::Button &&
        (control.style & kButtonTypeMask) == BS_DEFPUSHBUTTON && state.defaultId == IDOK) {
      state.defaultId = control.id;
    }
  }
}

// The default dialog procedure: what happens when the dialog's own
// procedure leaves a message alone.
LRESULT DefaultDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      PressDialogButton(dialog, IDCANCEL);  // Close is Cancel
      return 0;
    case WM_ACTIVATE:
      if (wParam == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (DialogState* state = DialogStates().Find(dialog); state && IsChild(dialog, focus)) {
          state->lastFocus = focus;
        }
        return 0;
      }
      [[fallthrough]];
    case WM_SETFOCUS: {
      DialogState* state = DialogStates().Find(dialog);
      HWND target = state != nullptr ? state->lastFocus : HWND();
      if (!IsWindow(target) || !IsChild(dialog, target)) {
        target = GetNextDlgTabItem(dialog, HWND(), FALSE);
      }
      // With no control to take it, the dialog keeps the focus itself, so
      // Enter and Escape still reach it. An edit coming back to the focus
      // has its text selected again, as each time the dialog gives it.
      if (target) {
        FocusDialogControl(target);
      } else if (message == WM_ACTIVATE) {
        SetFocus(dialog);
      }
      return 0;
    }
    case WM_NEXTDLGCTL: {
      const HWND target = LOWORD(static_cast<DWORD>(lParam)) != 0
                              ? WindowFromWord(wParam)
                              : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0);
      if (target) FocusDialogControl(target);
      return 0;
    }
    case DM_GETDEFID: {
      const DialogState* state = DialogStates().Find(dialog);
      return state != nullptr ? MAKELONG(static_cast<WORD>(state->defaultId), DC_HASDEFID) : 0;
    }
    case DM_SETDEFID:
      if (DialogState* state = DialogStates().Find(dialog)) {
        state->defaultId = static_cast<std::int16_t>(wParam);
        DialogControlFocused(dialog, GetFocus());
      }
      return TRUE;
    default:
      return DefWindowProc(dialog, message, wParam, lParam);
  }
}

}  // namespace

void PressDialogButton(HWND dialog, int id) {
  const HWND button = GetDlgItem(dialog, id);
  if (button && !IsWindowEnabled(button)) {
    MessageBeep(0);
    return;
  }
  SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id),
              MAKELPARAM(WordOfWindow(button), BN_CLICKED));
}

DialogBaseUnits SystemBaseUnits() {
  const HDC dc = GetDC(HWND());
  const DialogBaseUnits base = MeasureBaseUnits(dc);
  ReleaseDC(HWND(), dc);
  return base;
}

DialogLayout LayoutOfTemplate(const DialogTemplate& dialog) {
  DialogLayout layout;
  layout.caption = dialog.caption;
  layout.style = dialog.style;
  layout.hasFont = !dialog.fontName.empty() && dialog.fontPointSize > 0;
  if (layout.hasFont) {
    layout.font = FontOfTemplate(dialog);
    const HFONT font = CreateFontIndirect(&layout.font);
    const HDC dc = GetDC(HWND());
    const HGDIOBJ previous = SelectObject(dc, font);
    layout.base = MeasureBaseUnits(dc);
    SelectObject(dc, previous);
    ReleaseDC(HWND(), dc);
    DeleteObject(font);
  } else {
    layout.base = SystemBaseUnits();
  }
  layout.position =
      POINT{DialogXToPixels(dialog.x, layout.base), DialogYToPixels(dialog.y, layout.base)};
  layout.client =
      SIZE{DialogXToPixels(dialog.width, layout.base), DialogYToPixels(dialog.height, layout.base)};
  for (const DialogControl& control : dialog.controls) {
    const RECT units{control.x, control.y, control.x + control.width, control.y + control.height};
    layout.controls.push_back(DialogControlLayout{control.kind, control.id, control.text,
                                                  DialogRectToPixels(units, layout.base),
                                                  control.style});
  }
  return layout;
}

HWND CreateDialogFromLayout(const DialogLayout& layout, HWND owner, DLGPROC procedure,
                            LPARAM param) {
  // A child window cannot own; its top-level parent does.
  while (owner && (StyleOf(owner) & WS_CHILD) != 0) owner = GetParent(owner);
  const DWORD exStyle = (layout.style & DS_MODALFRAME) != 0 ? WS_EX_DLGMODALFRAME : 0;
  const DWORD style = layout.style & ~(WS_VISIBLE | DS_MODALFRAME | DS_SETFONT | DS_SYSMODAL);
  const HWND dialog =
      CreateWindowEx(exStyle, kDialogClassName, layout.caption.c_str(), style, 0, 0,
                     layout.client.cx, layout.client.cy, owner, HMENU(), HINSTANCE(), nullptr);
  if (!dialog) return HWND();
  DialogState& state = DialogStates().Create(dialog);
  state.base = layout.base;
  if (layout.hasFont) state.font = CreateFontIndirect(&layout.font);
  PlaceDialog(dialog, layout, owner);
  if ((style & WS_SYSMENU) != 0) TrimSystemMenu(dialog);
  CreateControls(dialog, layout, state);
  DialogControlFocused(dialog, HWND());

  const HWND first = GetNextDlgTabItem(dialog, HWND(), FALSE);
  state.procedure = procedure;
  const BOOL setFocus =
      procedure != nullptr ? procedure(dialog, WM_INITDIALOG, WordOfWindow(first), param) : TRUE;
  DialogState* after = DialogStates().Find(dialog);
  if (after == nullptr) return HWND();  // destroyed by its own procedure
  if (setFocus && first) {
    after->lastFocus = first;
  } else if (IsChild(dialog, GetFocus())) {
    after->lastFocus = GetFocus();
  }
  if ((layout.style & WS_VISIBLE) != 0 && !after->ended) {
    ShowWindow(dialog, SW_SHOWNORMAL);
    if (IsWindow(after->lastFocus)) SetFocus(after->lastFocus);
  }
  return dialog;
}

void SelectWholeText(HWND control) {
  if ((SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) {
    SendMessage(control, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
  }
}

void FocusDialogControl(HWND control) {
  SetFocus(control);
  if (GetFocus() == control) SelectWholeText(control);
}

void DialogControlFocused(HWND dialog, HWND control) {
  DialogState* state = DialogStates().Find(dialog);
  if (state == nullptr) return;
  if (control) state->lastFocus = control;
  // The heavy border goes to the push button with the focus, or else back
  // to the dialog's default button.
  const bool onPushButton = IsPushButtonWindow(control);
  const HWND target = onPushButton ? control : GetDlgItem(dialog, state->defaultId);
  for (const HWND child : DialogControls(dialog)) {
    if (!IsPushButtonWindow(child)) continue;
    const DWORD style = StyleOf(child);
    const DWORD wanted = child == target ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    if ((style & kButtonTypeMask) != wanted)
      SendMessage(child, BM_SETSTYLE, static_cast<WPARAM>(wanted), TRUE);
  }
}

std::vector<HWND> DialogControls(HWND dialog) {
  std::vector<HWND> controls;
  if (const DialogState* state = DialogStates().Find(dialog)) {
    for (const HWND control : state->controls) {
      if (IsWindow(control) && GetParent(control) == dialog) controls.push_back(control);
    }
  }
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (std::find(controls.begin(), controls.end(), child) == controls.end()) {
      controls.push_back(child);
    }
  }
  return controls;
}

LRESULT DialogWindowProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCDESTROY) {
    if (const DialogState* state = DialogStates().Find(dialog); state && state->font) {
      DeleteObject(state->font);
    }
    DialogStates().Erase(dialog);
    return DefWindowProc(dialog, message, wParam, lParam);
  }
  const DialogState* state = DialogStates().Find(dialog);
  if (state != nullptr && state->procedure != nullptr) {
    const BOOL handled = state->procedure(dialog, message, wParam, lParam);
    if (handled) return TRUE;
    if (!IsWindow(dialog)) return 0;
  }
  return DefaultDialogProc(dialog, message, wParam, lParam);
}

}  // namespace user
