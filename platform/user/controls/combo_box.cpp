// The combo box control: its field, its list and the drop-down.
#include "platform/user/controls/combo_box.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/kernel/machine_context.h"
#include "platform/user/controls/edit.h"
#include "platform/user/controls/list_box.h"
#include "platform/user/controls/message_handlers.h"
#include "platform/user/dialogs/dialog.h"
#include "platform/user/dialogs/dialog_control.h"
#include "platform/user/dialogs/dialog_paint.h"
#include "platform/user/dialogs/dialog_window_state.h"
#include "platform/user/windows/metrics.h"

namespace user {

namespace {

constexpr DWORD kKindMask = 0x0003;
constexpr int kFieldPadding = 6;

struct ComboState {
  HWND list;
  HWND edit;  // the field of CBS_SIMPLE and CBS_DROPDOWN; none in CBS_DROPDOWNLIST
  HFONT font;
  int fieldHeight = 0;
  bool dropped = false;
  bool focused = false;
  bool fillingEdit = false;  // the edit's text set by the box, not typed
};

WindowStateTable<ComboState>& States() {
  return kernel::MachineState<WindowStateTable<ComboState>>();
}

bool DropsDown(HWND window) { return (StyleOf(window) & kKindMask) != CBS_SIMPLE; }
bool HasEdit(HWND window) { return (StyleOf(window) & kKindMask) != CBS_DROPDOWNLIST; }

// Where the combo box stands in its parent, for taking it to the field's height.
RECT RectInParent(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  POINT topLeft{rect.left, rect.top};
  ScreenToClient(GetParent(window), &topLeft);
  return RECT{topLeft.x, topLeft.y, topLeft.x + rect.right - rect.left,
              topLeft.y + rect.bottom - rect.top};
}

// The list's height as the list box made it: whole rows of its font.
int ListHeight(const ComboState& state) {
  RECT rect;
  GetWindowRect(state.list, &rect);
  return rect.bottom - rect.top;
}

std::string SelectedText(const ComboState& state) {
  const LRESULT index = SendMessage(state.list, LB_GETCURSEL, 0, 0);
  if (index == LB_ERR) return {};
  const LRESULT length = SendMessage(state.list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  std::string text(static_cast<std::size_t>(std::max<LRESULT>(length, 0)) + 1, '\0');
  SendMessage(state.list, LB_GETTEXT, static_cast<WPARAM>(index), LParamFromPointer(text.data()));
  text.resize(static_cast<std::size_t>(std::max<LRESULT>(length, 0)));
  return text;
}

void SelectAllInEdit(const ComboState& state) {
  SendMessage(state.edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
}

// The field shows the selection: the edit's text, all of it selected, or
// the window text, so GetWindowText reads the field.
void SelectionChanged(HWND window) {
  ComboState& state = States().Get(window);
  const std::string text = SelectedText(state);
  if (state.edit) {
    state.fillingEdit = true;
    SetWindowText(state.edit, text.c_str());
    SelectAllInEdit(state);
    if (ComboState* after = States().Find(window)) after->fillingEdit = false;
  } else {
    SetWindowText(window, text.c_str());
  }
  RedrawControl(window);
}

// Typing in the edit: the list's first entry that begins with the text
// becomes the selection and shows, the text staying as typed.
void EditTextChanged(HWND window) {
  const ComboState& state = States().Get(window);
  const std::string text = TextOf(state.edit);
  const LRESULT found = SendMessage(state.list, LB_FINDSTRING, static_cast<WPARAM>(0xFFFF),
                                    LParamFromPointer(text.c_str()));
  SendMessage(state.list, LB_SETCURSEL, static_cast<WPARAM>(found == LB_ERR ? 0xFFFF : found), 0);
  NotifyParent(window, CBN_EDITCHANGE);
}

// The dropped list is a popup of its own under the field, so it may reach
// past the dialog's edge.
void SetDropped(HWND window, bool dropped) {
  ComboState* state = States().Find(window);
  if (state == nullptr || !DropsDown(window) || state->dropped == dropped) return;
  if (dropped) NotifyParent(window, CBN_DROPDOWN);
  state = States().Find(window);
  if (state == nullptr) return;
  state->dropped = dropped;
  if (dropped) {
    RECT field;
    GetWindowRect(window, &field);
    SetWindowPos(state->list, HWND_TOP, field.left, field.bottom - 1, field.right - field.left,
                 ListHeight(*state), SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // Holding the mouse, the box sees a click anywhere: in the list it is
    // the list's, elsewhere it takes the list up.
    SetCapture(window);
  } else {
    ShowWindow(state->list, SW_HIDE);
    if (GetCapture() == window) ReleaseCapture();
  }
  RedrawControl(window);
}

// A press while the list is down, at `point` in the box's own pixels.
void PressWhileDropped(HWND window, UINT message, WPARAM wParam, POINT point) {
  const HWND list = States().Get(window).list;
  POINT screen = point;
  ClientToScreen(window, &screen);
  RECT listRect;
  GetWindowRect(list, &listRect);
  const bool inList = screen.x >= listRect.left && screen.x < listRect.right &&
                      screen.y >= listRect.top && screen.y < listRect.bottom;
  if (!inList) {
    SetDropped(window, false);
    return;
  }
  // To the list or its scroll bar, which take the mouse from here.
  HWND target = WindowFromPoint(screen);
  if (target != list && GetParent(target) != list) target = list;
  ReleaseCapture();
  POINT local = screen;
  ScreenToClient(target, &local);
  SendMessage(target, message, wParam,
              MAKELPARAM(static_cast<WORD>(local.x), static_cast<WORD>(local.y)));
}

void Create(HWND window) {
  ComboState& state = States().Create(window);
  RECT client;
  GetClientRect(window, &client);
  const HDC dc = GetDC(window);
  state.fieldHeight = FontHeight(dc) + kFieldPadding;
  ReleaseDC(window, dc);
  // The template's height holds the field and the list below it.
  const int listHeight = std::max<int>(client.bottom - state.fieldHeight + 1, 0);
  const DWORD style = StyleOf(window);
  const DWORD listStyle = WS_BORDER | WS_VSCROLL | LBS_NOTIFY |
                          ((style & CBS_SORT) != 0 ? LBS_SORT : 0) |
                          (DropsDown(window) ? WS_POPUP : WS_CHILD | WS_VISIBLE);
  state.list = CreateWindow("LISTBOX", "", listStyle, 0, state.fieldHeight - 1, client.right,
                            listHeight, window, HMENU(), HINSTANCE(), nullptr);
  MarkListBoxInCombo(state.list, window);
  if (HasEdit(window)) {
    // Inside the field's frame, left of a drop-down's button.
    const int right = client.right - 1 - (DropsDown(window) ? kScrollBar - 1 : 0);
    state.edit = CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 1, 1, right - 1,
                              state.fieldHeight - 2, window, HMENU(), HINSTANCE(), nullptr);
    MarkEditInCombo(state.edit, window);
  }
  if (DropsDown(window)) {
    const RECT rect = RectInParent(window);
    MoveWindow(window, rect.left, rect.top, rect.right - rect.left, state.fieldHeight, FALSE);
    // The hidden popup waits where it will show.
    RECT field;
    GetWindowRect(window, &field);
    SetWindowPos(state.list, HWND(), field.left, field.bottom - 1, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// The field of a box without an edit: the selection, highlighted while
// the box has the focus.
void PaintSelectionField(HDC dc, const ComboState& state, const RECT& field) {
  const RECT inside{field.left + 1, field.top + 1, field.right - 1, field.bottom - 1};
  FillSysColor(dc, inside, COLOR_WINDOW);
  const std::string text = SelectedText(state);
  const int textY = inside.top + (inside.bottom - inside.top - FontHeight(dc)) / 2;
  if (state.focused && !text.empty()) {
    FillSysColor(dc, RECT{inside.left + 1, inside.top + 1, inside.right - 1, inside.bottom - 1},
                 COLOR_HIGHLIGHT);
  }
  DrawTextLine(dc, inside.left + 2, textY, text, std::string::npos,
               state.focused && !text.empty() ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  ComboState& state = States().Get(window);
  FontSelection font(dc, state.font);
  RECT client;
  GetClientRect(window, &client);
  RECT field{0, 0, client.right, state.fieldHeight};
  if (DropsDown(window)) {
    // The button of the drop-down at the right, with its arrow.
    const RECT button{field.right - kScrollBar, field.top, field.right, field.bottom};
    FrameSysColor(dc, button, COLOR_WINDOWFRAME);
    DrawButtonFace(dc, RECT{button.left + 1, button.top + 1, button.right - 1, button.bottom - 1},
                   state.dropped);
    DrawArrow(dc, button, ArrowDirection::Down, COLOR_BTNTEXT);
    field.right = button.left + 1;
  }
  FrameSysColor(dc, field, COLOR_WINDOWFRAME);
  if (!state.edit) PaintSelectionField(dc, state, field);  // an edit draws its own inside
  EndPaint(window, &paint);
}

void ListNotification(HWND window, WORD code) {
  if (code == LBN_SELCHANGE) {
    SelectionChanged(window);
    NotifyParent(window, CBN_SELCHANGE);
  } else if (code == LBN_DBLCLK) {
    NotifyParent(window, CBN_DBLCLK);
  } else if (code == kListBoxClickDone) {
    SetDropped(window, false);
  } else if (code == kListBoxScrollDone && States().Get(window).dropped) {
    SetCapture(window);
  }
}

// How a CB_ message that the list answers bears on the field.
enum class ListAccess {
  Read,
  Entries,    // the field without an edit shows the selection anew; an edit keeps its text
  Selection,  // the field shows the selection anew
};

// The list's answer to the CB_ message's counterpart.
template <UINT ListMessage, ListAccess Access>
std::optional<LRESULT> ForwardToList(HWND window, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = SendMessage(States().Get(window).list, ListMessage, wParam, lParam);
  if constexpr (Access == ListAccess::Selection) SelectionChanged(window);
  if constexpr (Access == ListAccess::Entries) {
    if (!States().Get(window).edit) SelectionChanged(window);
  }
  return result;
}

std::optional<LRESULT> OnDestroy(HWND window, WPARAM, LPARAM) {
  // The dropped list is no child: it goes with its combo box.
  if (DropsDown(window)) {
    if (const ComboState* state = States().Find(window); state && IsWindow(state->list)) {
      DestroyWindow(state->list);
    }
  }
  return std::nullopt;
}

// The focus came to the box, or to its edit.
void GotFocus(HWND window) {
  ComboState& state = States().Get(window);
  if (state.focused) return;
  state.focused = true;
  RedrawControl(window);
  DialogControlFocused(GetParent(window), window);
  NotifyParent(window, CBN_SETFOCUS);
}

// The focus left the box and its edit.
void LostFocus(HWND window) {
  ComboState& state = States().Get(window);
  if (!state.focused) return;
  state.focused = false;
  SetDropped(window, false);
  RedrawControl(window);
  NotifyParent(window, CBN_KILLFOCUS);
}

void EditNotification(HWND window, WORD code) {
  const ComboState& state = States().Get(window);
  if (code == EN_SETFOCUS) {
    GotFocus(window);
  } else if (code == EN_KILLFOCUS) {
    if (GetFocus() != window) LostFocus(window);
  } else if (state.fillingEdit) {
    return;
  } else if (code == EN_UPDATE) {
    NotifyParent(window, CBN_EDITUPDATE);
  } else if (code == EN_CHANGE) {
    EditTextChanged(window);
  }
}

std::optional<LRESULT> OnCommand(HWND window, WPARAM, LPARAM lParam) {
  const ComboState& state = States().Get(window);
  const HWND from = WindowFromWord(LOWORD(static_cast<DWORD>(lParam)));
  const WORD code = HIWORD(static_cast<DWORD>(lParam));
  if (from == state.list) {
    ListNotification(window, code);
  } else if (state.edit && from == state.edit) {
    EditNotification(window, code);
  } else {
    return std::nullopt;
  }
  return 0;
}

std::optional<LRESULT> OnGetDlgCode(HWND window, WPARAM, LPARAM) {
  return DLGC_WANTARROWS | DLGC_WANTCHARS | (States().Get(window).dropped ? DLGC_WANTALLKEYS : 0);
}

// A press, single or double: the list's while it is down, else it drops.
LRESULT Press(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (States().Get(window).dropped) {
    PressWhileDropped(window, message, wParam, PointOfLParam(lParam));
    return 0;
  }
  SetFocus(window);
  if (DropsDown(window)) SetDropped(window, true);
  return 0;
}

std::optional<LRESULT> OnLButtonDown(HWND window, WPARAM wParam, LPARAM lParam) {
  return Press(window, WM_LBUTTONDOWN, wParam, lParam);
}

std::optional<LRESULT> OnLButtonDblClk(HWND window, WPARAM wParam, LPARAM lParam) {
  return Press(window, WM_LBUTTONDBLCLK, wParam, lParam);
}

// F4 drops the list or takes it up, Enter and Escape take it up, and
// every other key goes to the list.
std::optional<LRESULT> OnKeyDown(HWND window, WPARAM key, LPARAM) {
  const ComboState& state = States().Get(window);
  if (key == VK_F4) {
    SetDropped(window, !state.dropped);
  } else if (state.dropped && (key == VK_RETURN || key == VK_ESCAPE)) {
    SetDropped(window, false);
  } else {
    SendMessage(state.list, WM_KEYDOWN, key, 0);
  }
  return 0;
}

std::optional<LRESULT> OnCancelMode(HWND window, WPARAM, LPARAM) {
  if (States().Get(window).dropped) SetDropped(window, false);
  return 0;
}

std::optional<LRESULT> OnChar(HWND window, WPARAM wParam, LPARAM lParam) {
  const ComboState& state = States().Get(window);
  SendMessage(state.edit ? state.edit : state.list, WM_CHAR, wParam, lParam);
  return 0;
}

std::optional<LRESULT> OnShowDropDown(HWND window, WPARAM wParam, LPARAM) {
  SetDropped(window, wParam != 0);
  return TRUE;
}

std::optional<LRESULT> OnGetDroppedState(HWND window, WPARAM, LPARAM) {
  return States().Get(window).dropped ? TRUE : FALSE;
}

// Where the list shows when dropped (a simple box's list is always there).
std::optional<LRESULT> OnGetDroppedControlRect(HWND window, WPARAM, LPARAM lParam) {
  RECT* rect = static_cast<RECT*>(PointerFromLParam(lParam));
  if (rect == nullptr) return CB_ERR;
  const ComboState& state = States().Get(window);
  RECT field;
  GetWindowRect(window, &field);
  *rect = DropsDown(window) ? RECT{field.left, field.bottom - 1, field.right,
                                   field.bottom - 1 + ListHeight(state)}
                            : RECT{field.left, field.top, field.right,
                                   field.top + state.fieldHeight - 1 + ListHeight(state)};
  return CB_OKAY;
}

// A box with an edit hands the focus on to it, its text all selected.
std::optional<LRESULT> OnSetFocus(HWND window, WPARAM, LPARAM) {
  const ComboState& state = States().Get(window);
  if (state.edit) {
    const HWND edit = state.edit;
    SetFocus(edit);
    if (const ComboState* after = States().Find(window)) SelectAllInEdit(*after);
    return 0;
  }
  GotFocus(window);
  return 0;
}

std::optional<LRESULT> OnKillFocus(HWND window, WPARAM wParam, LPARAM) {
  const ComboState& state = States().Get(window);
  if (state.edit && WindowFromWord(static_cast<WORD>(wParam)) == state.edit) return 0;
  LostFocus(window);
  return 0;
}

// Messages for the edit, or the box's answer when it has none.
template <UINT EditMessage>
std::optional<LRESULT> ForwardToEdit(HWND window, WPARAM wParam, LPARAM lParam) {
  const HWND edit = States().Get(window).edit;
  if (!edit) return CB_ERR;
  return SendMessage(edit, EditMessage, wParam, lParam);
}

// The window text is the edit's where there is one.
template <UINT TextMessage>
std::optional<LRESULT> TextOfEdit(HWND window, WPARAM wParam, LPARAM lParam) {
  const HWND edit = States().Get(window).edit;
  if (!edit) return std::nullopt;
  return SendMessage(edit, TextMessage, wParam, lParam);
}

std::optional<LRESULT> OnSetFont(HWND window, WPARAM wParam, LPARAM lParam) {
  ComboState& state = States().Get(window);
  state.font = HFONT(wParam);
  SendMessage(state.list, WM_SETFONT, wParam, lParam);
  if (state.edit) SendMessage(state.edit, WM_SETFONT, wParam, lParam);
  if (lParam != 0) RedrawControl(window);
  return 0;
}

std::optional<LRESULT> OnGetFont(HWND window, WPARAM, LPARAM) {
  return static_cast<LRESULT>(States().Get(window).font.value);
}

constexpr MessageHandler kHandlers[] = {
    {CB_ADDSTRING, ForwardToList<LB_ADDSTRING, ListAccess::Entries>},
    {CB_DELETESTRING, ForwardToList<LB_DELETESTRING, ListAccess::Entries>},
    {CB_GETCOUNT, ForwardToList<LB_GETCOUNT, ListAccess::Read>},
    {CB_GETCURSEL, ForwardToList<LB_GETCURSEL, ListAccess::Read>},
    {CB_GETLBTEXT, ForwardToList<LB_GETTEXT, ListAccess::Read>},
    {CB_GETLBTEXTLEN, ForwardToList<LB_GETTEXTLEN, ListAccess::Read>},
    {CB_INSERTSTRING, ForwardToList<LB_INSERTSTRING, ListAccess::Entries>},
    {CB_RESETCONTENT, ForwardToList<LB_RESETCONTENT, ListAccess::Selection>},
    {CB_FINDSTRING, ForwardToList<LB_FINDSTRING, ListAccess::Read>},
    {CB_SELECTSTRING, ForwardToList<LB_SELECTSTRING, ListAccess::Selection>},
    {CB_SETCURSEL, ForwardToList<LB_SETCURSEL, ListAccess::Selection>},
    {CB_GETITEMDATA, ForwardToList<LB_GETITEMDATA, ListAccess::Read>},
    {CB_SETITEMDATA, ForwardToList<LB_SETITEMDATA, ListAccess::Read>},
    {CB_GETEDITSEL, ForwardToEdit<EM_GETSEL>},
    {CB_SETEDITSEL, ForwardToEdit<EM_SETSEL>},
    {CB_LIMITTEXT, ForwardToEdit<EM_LIMITTEXT>},
    {WM_SETTEXT, TextOfEdit<WM_SETTEXT>},
    {WM_GETTEXT, TextOfEdit<WM_GETTEXT>},
    {WM_GETTEXTLENGTH, TextOfEdit<WM_GETTEXTLENGTH>},
    {WM_DESTROY, OnDestroy},
    {WM_COMMAND, OnCommand},
    {WM_GETDLGCODE, OnGetDlgCode},
    {WM_LBUTTONDOWN, OnLButtonDown},
    {WM_LBUTTONDBLCLK, OnLButtonDblClk},
    {WM_KEYDOWN, OnKeyDown},
    {WM_CANCELMODE, OnCancelMode},
    {WM_CHAR, OnChar},
    {CB_SHOWDROPDOWN, OnShowDropDown},
    {CB_GETDROPPEDSTATE, OnGetDroppedState},
    {CB_GETDROPPEDCONTROLRECT, OnGetDroppedControlRect},
    {WM_SETFOCUS, OnSetFocus},
    {WM_KILLFOCUS, OnKillFocus},
    {WM_SETFONT, OnSetFont},
    {WM_GETFONT, OnGetFont},
};

}  // namespace

LRESULT ComboBoxWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    Create(window);
    return 0;
  }
  if (const auto result = CommonControlMessage(States(), window, message, Paint)) return *result;
  return HandleMessage(kHandlers, window, message, wParam, lParam);
}

}  // namespace user
