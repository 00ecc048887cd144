// The list box control: its messages, painting, mouse and keyboard, over
// the list box model.
#include "platform/user/controls/list_box.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/kernel/machine_context.h"
#include "platform/user/controls/list_box_model.h"
#include "platform/user/controls/message_handlers.h"
#include "platform/user/controls/scroll_bar.h"
#include "platform/user/dialogs/dialog.h"
#include "platform/user/dialogs/dialog_control.h"
#include "platform/user/dialogs/dialog_paint.h"
#include "platform/user/dialogs/dialog_units.h"
#include "platform/user/dialogs/dialog_window_state.h"
#include "platform/user/windows/metrics.h"

namespace user {

namespace {

// Runs the list box window over a ListBoxModel, which holds the entries, the selection and the top
// row, while a ListBoxState per window adds the font, the scroll bar and the mouse tracking.
// ListBoxWindowProc makes the state on WM_CREATE and offers later messages to
// CommonControlMessage, then to the handler table. Handlers change the model first, then call
// UpdateScrolling to bring the bar into line and Redraw to invalidate the window, and Paint draws
// from the state. Keys and the mouse select through UserSelect; the LB_ messages change the model
// directly and send no notification.
constexpr int kTextMargin = 2;
// Without LB_SETTABSTOPS, a stop every two dialog units, as documented.
constexpr int kDefaultTabStop = 2;

struct ListBoxState {
  ListBoxModel model;
  HFONT font;
  // Null without WS_VSCROLL; otherwise a child window that is hidden while the entries fit.
  HWND scrollBar;
  std::vector<int> tabStops;  // dialog units; empty: every kDefaultTabStop
  bool focused = false;
  // True from the button's press to its release, and the only time mouse moves select.
  bool tracking = false;
  // The selection before the press, compared at the release so that a whole drag reports at most
  // one change.
  int selectionAtPress = ListBoxModel::kNone;
  HWND combo;  // the combo box this list belongs to, which hears its notifications
  // Cleared by LBS_NOREDRAW or WM_SETREDRAW: the model still changes, but Redraw invalidates
  // nothing.
  bool redraw = true;
  int askedHeight = 0;  // the window's height as created, before whole rows cut it
};

WindowStateTable<ListBoxState>& States() {
  return kernel::MachineState<WindowStateTable<ListBoxState>>();
}

int ItemHeight(HWND window, const ListBoxState& state) {
  // At least 1, because UpdateScrolling, IndexAt and FitWholeRows divide by it.
  return std::max(1, ControlFontHeight(window, state.font));
}

RECT ClientOf(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return client;
}

bool BarShown(const ListBoxState& state) {
  return state.scrollBar && IsWindowVisible(state.scrollBar);
}

// The client area less the scroll bar when it shows.
RECT ItemsArea(HWND window, const ListBoxState& state) {
  RECT area = ClientOf(window);
  // CreateScrollBar puts the bar's left edge at client.right - kScrollBar + 1, so the entries end
  // exactly where the bar begins.
  if (BarShown(state)) area.right -= kScrollBar - 1;
  return area;
}

void Redraw(HWND window, const ListBoxState& state) {
  // No erasing is asked for, since Paint fills the whole items area itself.
  if (state.redraw) InvalidateRect(window, nullptr, FALSE);
}

// Rows shown, the scroll bar shown or hidden as the entries need, its
// range and position kept to the top entry.
void UpdateScrolling(HWND window, ListBoxState& state) {
  const RECT client = ClientOf(window);
  // The rows come first: SetVisibleRows may pull the top entry back, and the range and position
  // below are taken from the result. With 10 entries and 4 rows, maxTop is 6.
  state.model.SetVisibleRows((client.bottom - client.top) / ItemHeight(window, state));
  if (!state.scrollBar) return;
  const int maxTop = std::max(0, state.model.Count() - state.model.VisibleRows());
  const bool needed = maxTop > 0;
  if (needed != IsWindowVisible(state.scrollBar)) {
    // SW_SHOWNA shows the bar without activating it. The width left for the entries changes with
    // the bar, so the whole list is redrawn.
    ShowWindow(state.scrollBar, needed ? SW_SHOWNA : SW_HIDE);
    Redraw(window, state);
  }
  SetScrollRange(state.scrollBar, SB_CTL, 0, maxTop, FALSE);
  // The bar's own repainting obeys the redraw flag too, so a list being filled with redraw off
  // does not flicker there.
  SetScrollPos(state.scrollBar, SB_CTL, state.model.Top(), state.redraw);
}

void CreateScrollBar(HWND window, ListBoxState& state) {
  // Inside the client area, its outer edges on the list's own border.
  const RECT client = ClientOf(window);
  // Created without WS_VISIBLE, so it stays hidden until UpdateScrolling finds more entries than
  // rows. It reaches one pixel past the client area at the top, right and bottom.
  state.scrollBar =
      CreateWindow("SCROLLBAR", "", WS_CHILD | SBS_VERT, client.right - kScrollBar + 1, -1,
                   kScrollBar, client.bottom + 2, window, HMENU(), HINSTANCE(), nullptr);
}

bool Notifies(HWND window) { return (StyleOf(window) & LBS_NOTIFY) != 0; }

// To the parent, or to the combo box of a dropped-down list (whose parent
// is the dialog that owns the popup).
void NotifyOwner(HWND window, WORD code) {
  const HWND combo = States().Get(window).combo;
  if (!combo) {
    NotifyParent(window, code);
    return;
  }
  // Packed as a 16-bit WM_COMMAND: the control's id in wParam, the window in the low word of
  // lParam and the code in the high word.
  SendMessage(combo, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(window)),
              MAKELPARAM(WordOfWindow(window), code));
}

void Notify(HWND window, WORD code) {
  if (Notifies(window)) NotifyOwner(window, code);
}

int IndexAt(HWND window, const ListBoxState& state, int y) {
  // Takes y from the top of the items area and does not check the result against the count;
  // SelectAtMouse clamps it.
  return state.model.Top() + y / ItemHeight(window, state);
}

// The x of each tab stop in pixels.
std::vector<int> TabStopPixels(const ListBoxState& state, int width) {
  const DialogBaseUnits base = SystemBaseUnits();
  std::vector<int> stops;
  for (const int stop : state.tabStops) stops.push_back(DialogXToPixels(stop, base));
  // Two or more stops are used as given. A single stop repeats across the width, and none means a
  // repeat of kDefaultTabStop: one stop that comes to 40 pixels gives 40, 80, 120 and on while
  // below the width.
  const int every =
      DialogXToPixels(state.tabStops.size() == 1 ? state.tabStops[0] : kDefaultTabStop, base);
  if (state.tabStops.size() <= 1) {
    stops.clear();
    // The test of `every` keeps a stop of zero or less from looping without end.
    for (int x = every; every > 0 && x < width; x += every) stops.push_back(x);
  }
  return stops;
}

void PaintItemText(HDC dc, const ListBoxState& state, bool expandTabs, const std::string& text,
                   int x, int y, int width, int colorIndex) {
  if (!expandTabs || text.find('\t') == std::string::npos) {
    DrawTextLine(dc, x, y, text, std::string::npos, colorIndex);
    return;
  }
  // The stops are measured from the start of the text, not from the window's edge, hence the `penX
  // - x` and `x + *next` below.
  const std::vector<int> stops = TabStopPixels(state, width);
  int penX = x;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = text.find('\t', start);
    const std::string_view piece = std::string_view(text).substr(
        start, tab == std::string::npos ? std::string::npos : tab - start);
    DrawTextLine(dc, penX, y, piece, std::string::npos, colorIndex);
    if (tab == std::string::npos) break;
    penX += TextWidth(dc, piece);
    // The first stop strictly beyond the pen: with stops at 40 and 80, text ending at 40 goes on
    // at 80, so a tab always moves forward. The search relies on the stops being in ascending
    // order.
    const auto next = std::upper_bound(stops.begin(), stops.end(), penX - x);
    // Past the last stop a tab counts as one space.
    penX = next == stops.end() ? penX + TextWidth(dc, " ") : x + *next;
    start = tab + 1;
  }
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  ListBoxState& state = States().Get(window);
  FontSelection font(dc, state.font);
  const RECT area = ItemsArea(window, state);
  FillSysColor(dc, area, COLOR_WINDOW);
  const int height = FontHeight(dc);
  const bool expandTabs = (StyleOf(window) & LBS_USETABSTOPS) != 0;
  const int count = state.model.Count();
  // With nothing selected the focus frame goes on the first entry, so a focused list still shows
  // where the keyboard is.
  const int caret = state.model.Selection() != ListBoxModel::kNone ? state.model.Selection() : 0;
  for (int index = state.model.Top(); index < count; ++index) {
    const int y = area.top + (index - state.model.Top()) * height;
    // Stops only when a row would start below the area, so a row cut by the bottom edge is still
    // drawn, as can happen with LBS_NOINTEGRALHEIGHT.
    if (y >= area.bottom) break;
    const RECT row{area.left, y, area.right, y + height};
    const bool selected = index == state.model.Selection();
    if (selected) FillSysColor(dc, row, COLOR_HIGHLIGHT);
    PaintItemText(dc, state, expandTabs, state.model.Item(index)->text, area.left + kTextMargin, y,
                  area.right - area.left, selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    if (state.focused && index == caret) {
      DrawFocusFrame(dc, row, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    }
  }
  EndPaint(window, &paint);
}

// A selection made by the user: shown, scrolled into view, and reported.
void UserSelect(HWND window, int index, bool notify) {
  ListBoxState& state = States().Get(window);
  const bool changed = index != state.model.Selection();
  if (changed) state.model.Select(index);
  // The top is compared as well as the selection, because an entry already selected may have been
  // scrolled out of sight and still has to be brought back.
  const int top = state.model.Top();
  state.model.ScrollIntoView(index);
  if (changed || top != state.model.Top()) {
    UpdateScrolling(window, state);
    Redraw(window, state);
  }
  // Sent last: the owner may do anything on hearing it, even destroy the window, and `state` is
  // not touched afterwards. The mouse passes false for `notify` and reports at the release.
  if (changed && notify) Notify(window, LBN_SELCHANGE);
}

void Scroll(HWND window, WPARAM code, int position) {
  ListBoxState& state = States().Get(window);
  // A page is one row less than shows, so a row of the old view stays in sight: 8 rows move by 7.
  const int page = std::max(1, state.model.VisibleRows() - 1);
  const int top = state.model.Top();
  switch (code) {
    case SB_LINEUP:
      // The cases pass positions that may lie outside the list, since SetTop clamps them between 0
      // and the last full view.
      state.model.SetTop(top - 1);
      break;
    case SB_LINEDOWN:
      state.model.SetTop(top + 1);
      break;
    case SB_PAGEUP:
      state.model.SetTop(top - page);
      break;
    case SB_PAGEDOWN:
      state.model.SetTop(top + page);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      state.model.SetTop(position);
      break;
    case SB_TOP:
      state.model.SetTop(0);
      break;
    case SB_BOTTOM:
      state.model.SetTop(state.model.Count());
      break;
    default:
      // SB_ENDSCROLL ends here as well, since it moves nothing; OnVScroll deals with it for a
      // combo box.
      return;
  }
  if (state.model.Top() != top) {
    UpdateScrolling(window, state);
    Redraw(window, state);
  }
}

// The entry under the mouse while the button is held; above or below the
// list, the one beyond the edge, so dragging out scrolls.
void SelectAtMouse(HWND window, POINT point) {
  ListBoxState& state = States().Get(window);
  const int count = state.model.Count();
  if (count == 0) return;
  const RECT area = ItemsArea(window, state);
  int index = 0;
  if (point.y < area.top) {
    // One entry beyond the edge makes ScrollIntoView move by a single row for each mouse message.
    // With top 3 and 5 rows, a point below the list gives 8, and the top becomes 4.
    index = state.model.Top() - 1;
  } else if (point.y >= area.bottom) {
    index = state.model.Top() + state.model.VisibleRows();
  } else {
    index = IndexAt(window, state, point.y - area.top);
  }
  // Clamped because the area may have blank rows under the last entry; a press there selects the
  // last one.
  UserSelect(window, std::clamp(index, 0, count - 1), false);
}

const char* TextParameter(LPARAM lParam) {
  const char* text = static_cast<const char*>(PointerFromLParam(lParam));
  // A null pointer reads as the empty string, so the model is given valid text in either case.
  return text != nullptr ? text : "";
}

// The signed index a 16-bit wParam carries (-1 arrives as 0xFFFF).
int IndexParameter(WPARAM wParam) { return static_cast<std::int16_t>(wParam); }

// Hands `result` back unchanged, so a handler can finish the edit and return its answer in one
// step.
LRESULT AfterEdit(HWND window, ListBoxState& state, LRESULT result) {
  UpdateScrolling(window, state);
  Redraw(window, state);
  return result;
}

ListBoxModel& ModelOf(HWND window) { return States().Get(window).model; }

// The list's own messages, LB_ADDSTRING and on. Those that change the
// entries or the top one rescroll and redraw through AfterEdit.

std::optional<LRESULT> OnAddString(HWND window, WPARAM, LPARAM lParam) {
  ListBoxState& state = States().Get(window);
  return AfterEdit(window, state, state.model.Add(TextParameter(lParam)));
}

std::optional<LRESULT> OnInsertString(HWND window, WPARAM wParam, LPARAM lParam) {
  ListBoxState& state = States().Get(window);
  // The index is taken as given even with LBS_SORT; only LB_ADDSTRING looks for the sorted place.
  // An index of -1 appends.
  const int index = state.model.Insert(IndexParameter(wParam), TextParameter(lParam));
  return index == ListBoxModel::kNone ? LB_ERR : AfterEdit(window, state, index);
}

std::optional<LRESULT> OnDeleteString(HWND window, WPARAM wParam, LPARAM) {
  ListBoxState& state = States().Get(window);
  // The answer is the number of entries left, so 0 is a success that emptied the list and differs
  // from LB_ERR.
  const int left = state.model.Delete(IndexParameter(wParam));
  return left == ListBoxModel::kNone ? LB_ERR : AfterEdit(window, state, left);
}

std::optional<LRESULT> OnResetContent(HWND window, WPARAM, LPARAM) {
  ListBoxState& state = States().Get(window);
  state.model.Reset();
  return AfterEdit(window, state, LB_OKAY);
}

std::optional<LRESULT> OnSetCurSel(HWND window, WPARAM wParam, LPARAM) {
  ListBoxState& state = States().Get(window);
  const int index = IndexParameter(wParam);
  if (!state.model.Select(index)) return LB_ERR;
  state.model.ScrollIntoView(index);
  AfterEdit(window, state, 0);
  // Index -1 clears the selection and still answers LB_ERR, as Windows does, so that answer does
  // not by itself mean failure.
  return index == ListBoxModel::kNone ? LB_ERR : index;
}

std::optional<LRESULT> OnGetCurSel(HWND window, WPARAM, LPARAM) {
  const ListBoxModel& model = ModelOf(window);
  return model.Selection() == ListBoxModel::kNone ? LB_ERR : model.Selection();
}

std::optional<LRESULT> OnGetSel(HWND window, WPARAM wParam, LPARAM) {
  const ListBoxModel& model = ModelOf(window);
  const int index = IndexParameter(wParam);
  // Checked first so that a missing entry answers LB_ERR and not the 0 of an unselected one.
  if (model.Item(index) == nullptr) return LB_ERR;
  return index == model.Selection() ? 1 : 0;
}

std::optional<LRESULT> OnGetText(HWND window, WPARAM wParam, LPARAM lParam) {
  const ListBoxItem* item = ModelOf(window).Item(IndexParameter(wParam));
  char* buffer = static_cast<char*>(PointerFromLParam(lParam));
  if (item == nullptr || buffer == nullptr) return LB_ERR;
  // Copies the terminating zero too, so the caller's buffer must hold the length from
  // LB_GETTEXTLEN plus one; the length returned leaves the zero out.
  std::memcpy(buffer, item->text.c_str(), item->text.size() + 1);
  return static_cast<LRESULT>(item->text.size());
}

std::optional<LRESULT> OnGetTextLen(HWND window, WPARAM wParam, LPARAM) {
  const ListBoxItem* item = ModelOf(window).Item(IndexParameter(wParam));
  return item == nullptr ? LB_ERR : static_cast<LRESULT>(item->text.size());
}

std::optional<LRESULT> OnGetCount(HWND window, WPARAM, LPARAM) { return ModelOf(window).Count(); }

std::optional<LRESULT> OnFindString(HWND window, WPARAM wParam, LPARAM lParam) {
  // The search begins after the entry in wParam and wraps round; -1 searches from the first entry.
  const int found = ModelOf(window).FindPrefix(IndexParameter(wParam), TextParameter(lParam));
  return found == ListBoxModel::kNone ? LB_ERR : found;
}

std::optional<LRESULT> OnSelectString(HWND window, WPARAM wParam, LPARAM lParam) {
  ListBoxState& state = States().Get(window);
  const int found = state.model.FindPrefix(IndexParameter(wParam), TextParameter(lParam));
  if (found == ListBoxModel::kNone) return LB_ERR;
  // Select cannot fail here, since `found` came from the same entries just before.
  state.model.Select(found);
  state.model.ScrollIntoView(found);
  return AfterEdit(window, state, found);
}

std::optional<LRESULT> OnGetTopIndex(HWND window, WPARAM, LPARAM) { return ModelOf(window).Top(); }

std::optional<LRESULT> OnSetTopIndex(HWND window, WPARAM wParam, LPARAM) {
  ListBoxState& state = States().Get(window);
  const int top = IndexParameter(wParam);
  // The maximum with 1 lets index 0 pass on an empty list. A valid index may still land higher up:
  // with 10 entries and 4 rows, 9 is accepted and SetTop makes it 6.
  if (top < 0 || top >= std::max(1, state.model.Count())) return LB_ERR;
  state.model.SetTop(top);
  return AfterEdit(window, state, LB_OKAY);
}

std::optional<LRESULT> OnGetItemData(HWND window, WPARAM wParam, LPARAM) {
  const ListBoxItem* item = ModelOf(window).Item(IndexParameter(wParam));
  return item == nullptr ? LB_ERR : static_cast<LRESULT>(item->data);
}

std::optional<LRESULT> OnSetItemData(HWND window, WPARAM wParam, LPARAM lParam) {
  const bool set = ModelOf(window).SetData(IndexParameter(wParam), static_cast<DWORD>(lParam));
  return set ? LB_OKAY : LB_ERR;
}

std::optional<LRESULT> OnSetTabStops(HWND window, WPARAM wParam, LPARAM lParam) {
  ListBoxState& state = States().Get(window);
  const int* stops = static_cast<const int*>(PointerFromLParam(lParam));
  // The stops are copied, so the caller's array need not outlive the message. A null pointer or a
  // count of zero brings back the default stops.
  state.tabStops.clear();
  if (stops != nullptr) state.tabStops.assign(stops, stops + wParam);
  Redraw(window, state);
  return TRUE;
}

// Whole rows of the font in the height asked for, as list boxes are unless
// LBS_NOINTEGRALHEIGHT; done again when the font changes, so no part of a
// row shows below the last whole one.
void FitWholeRows(HWND window, const ListBoxState& state) {
  if ((StyleOf(window) & LBS_NOINTEGRALHEIGHT) != 0) return;
  RECT rect;
  GetWindowRect(window, &rect);
  // What the window has beyond its client area, such as borders; only the client part has to be a
  // multiple of the row height.
  const int frame = rect.bottom - rect.top - ClientOf(window).bottom;
  // Works from the height asked for, not the present one, so that a change of font can give back
  // rows an earlier fit cut off.
  const int askedClient = state.askedHeight - frame;
  const int rowHeight = ItemHeight(window, state);
  // Too low for even one row: left as it is, since cutting the remainder would leave no client
  // area.
  if (askedClient < rowHeight) return;
  // With 100 asked for, a frame of 2 and rows of 16, the client part is 98, the remainder 2 and
  // the new height 98: six rows and the frame.
  const int height = state.askedHeight - askedClient % rowHeight;
  if (height == rect.bottom - rect.top) return;
  // A child is placed in its parent's pixels, a combo box's dropped list
  // (a popup) on the screen.
  POINT topLeft{rect.left, rect.top};
  if (const HWND parent = GetParent(window); parent && (StyleOf(window) & WS_CHILD) != 0) {
    ScreenToClient(parent, &topLeft);
  }
  MoveWindow(window, topLeft.x, topLeft.y, rect.right - rect.left, height, FALSE);
}

void Create(HWND window) {
  // The state must exist before anything below, which reads or fills it. The bar is created before
  // FitWholeRows so that a resize there moves it along, and askedHeight is set before FitWholeRows
  // reads it.
  ListBoxState& state = States().Create(window);
  const DWORD style = StyleOf(window);
  state.model = ListBoxModel((style & LBS_SORT) != 0);
  state.redraw = (style & LBS_NOREDRAW) == 0;
  if ((style & WS_VSCROLL) != 0) CreateScrollBar(window, state);
  // Bar or none, so that no bar of a window gone before with this handle stays named.
  AttachWindowScrollBar(window, SB_VERT, state.scrollBar);
  RECT rect;
  GetWindowRect(window, &rect);
  state.askedHeight = rect.bottom - rect.top;
  FitWholeRows(window, state);
  UpdateScrolling(window, state);
}

// The window's messages.

std::optional<LRESULT> OnSize(HWND window, WPARAM, LPARAM) {
  // Find and its null test let a WM_SIZE that meets no state pass without effect.
  if (ListBoxState* state = States().Find(window)) {
    if (state->scrollBar) {
      const RECT client = ClientOf(window);
      // The same placing as in CreateScrollBar; the two and ItemsArea must agree, or the bar and
      // the entries overlap or leave a gap.
      MoveWindow(state->scrollBar, client.right - kScrollBar + 1, -1, kScrollBar, client.bottom + 2,
                 TRUE);
    }
    UpdateScrolling(window, *state);
  }
  return 0;
}

std::optional<LRESULT> OnGetDlgCode(HWND, WPARAM, LPARAM) {
  // Asks the dialog's keyboard handling to leave the arrows and characters to the list, where
  // OnKeyDown and OnChar use them.
  return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

std::optional<LRESULT> OnVScroll(HWND window, WPARAM wParam, LPARAM lParam) {
  // The thumb's position comes as a signed 16-bit number in the low word of lParam.
  Scroll(window, wParam, static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(lParam))));
  if (wParam == SB_ENDSCROLL && States().Get(window).combo) {
    // Goes straight to NotifyOwner, because the combo box needs this whether or not the list has
    // LBS_NOTIFY.
    NotifyOwner(window, kListBoxScrollDone);
  }
  return 0;
}

std::optional<LRESULT> OnLButtonDown(HWND window, WPARAM, LPARAM lParam) {
  if (!States().Get(window).combo) SetFocus(window);
  // Looked up only after SetFocus, whose notifications run the owner's code; the window and its
  // state may be gone by then.
  ListBoxState* state = States().Find(window);
  if (state == nullptr) return 0;
  state->tracking = true;
  // Recorded before SelectAtMouse changes the selection, or the release would miss the change made
  // by the press.
  state->selectionAtPress = state->model.Selection();
  // With the capture, moves outside the window still arrive, which lets a drag beyond the edge
  // scroll.
  SetCapture(window);
  SelectAtMouse(window, PointOfLParam(lParam));
  return 0;
}

std::optional<LRESULT> OnMouseMove(HWND window, WPARAM, LPARAM lParam) {
  if (States().Get(window).tracking) SelectAtMouse(window, PointOfLParam(lParam));
  return 0;
}

std::optional<LRESULT> OnLButtonUp(HWND window, WPARAM, LPARAM) {
  ListBoxState& state = States().Get(window);
  if (!state.tracking) return 0;
  state.tracking = false;
  // Pressing with entry 2 selected, dragging to 5 and coming back to 2 reports nothing; letting go
  // on 5 reports once. Both values are copied now because the state may not outlast the
  // notifications.
  const bool changed = state.model.Selection() != state.selectionAtPress;
  const bool inCombo = static_cast<bool>(state.combo);
  // The capture goes before the parent hears, so that what it opens gets the mouse.
  ReleaseCapture();
  if (changed) Notify(window, LBN_SELCHANGE);
  // The handler of LBN_SELCHANGE may have destroyed the list, hence the IsWindow test. It is sent
  // even without a change, so the combo box learns of each finished click.
  if (inCombo && IsWindow(window)) NotifyOwner(window, kListBoxClickDone);
  return 0;
}

std::optional<LRESULT> OnLButtonDblClk(HWND window, WPARAM, LPARAM) {
  Notify(window, LBN_DBLCLK);
  return 0;
}

std::optional<LRESULT> OnMouseActivate(HWND window, WPARAM, LPARAM) {
  // A click in a combo box's list leaves the focus in the combo box.
  if (States().Get(window).combo) return MA_NOACTIVATE;
  return std::nullopt;
}

// The arrows and paging keys move the selection; other keys go on.
std::optional<LRESULT> OnKeyDown(HWND window, WPARAM wParam, LPARAM) {
  const int target = ModelOf(window).NavigationTarget(wParam);
  if (target == ListBoxModel::kNone) return std::nullopt;
  UserSelect(window, target, true);
  return 0;
}

std::optional<LRESULT> OnChar(HWND window, WPARAM wParam, LPARAM) {
  const int target = ModelOf(window).CharacterTarget(static_cast<char>(wParam));
  // A character that matches no entry is swallowed without a change.
  if (target != ListBoxModel::kNone) UserSelect(window, target, true);
  return 0;
}

std::optional<LRESULT> OnSetFocus(HWND window, WPARAM, LPARAM) {
  ListBoxState& state = States().Get(window);
  // Set before the redraw, since Paint draws the focus frame only while this flag is true.
  state.focused = true;
  Redraw(window, state);
  DialogControlFocused(GetParent(window), window);
  Notify(window, LBN_SETFOCUS);
  return 0;
}

std::optional<LRESULT> OnKillFocus(HWND window, WPARAM, LPARAM) {
  ListBoxState& state = States().Get(window);
  state.focused = false;
  Redraw(window, state);
  Notify(window, LBN_KILLFOCUS);
  return 0;
}

std::optional<LRESULT> OnSetRedraw(HWND window, WPARAM wParam, LPARAM) {
  ListBoxState& state = States().Get(window);
  state.redraw = wParam != 0;
  if (state.redraw) {
    // Brings the bar and the picture up to date in one go after changes made with redraw off; the
    // flag is already set, so neither call is suppressed.
    UpdateScrolling(window, state);
    Redraw(window, state);
  }
  return 0;
}

std::optional<LRESULT> OnSetFont(HWND window, WPARAM wParam, LPARAM lParam) {
  ListBoxState& state = States().Get(window);
  state.font = HFONT(wParam);
  // The row height follows the font, so the window is refitted first and the rows are then counted
  // in its new height.
  FitWholeRows(window, state);
  UpdateScrolling(window, state);
  if (lParam != 0) Redraw(window, state);
  return 0;
}

std::optional<LRESULT> OnGetFont(HWND window, WPARAM, LPARAM) {
  return static_cast<LRESULT>(States().Get(window).font.value);
}

// A message handled here needs its row in this table; WM_CREATE and WM_NCDESTROY are treated in
// ListBoxWindowProc before the table is reached.
constexpr MessageHandler kHandlers[] = {
    {WM_SIZE, OnSize},
    {WM_GETDLGCODE, OnGetDlgCode},
    {WM_VSCROLL, OnVScroll},
    {WM_LBUTTONDOWN, OnLButtonDown},
    {WM_MOUSEMOVE, OnMouseMove},
    {WM_LBUTTONUP, OnLButtonUp},
    {WM_LBUTTONDBLCLK, OnLButtonDblClk},
    {WM_MOUSEACTIVATE, OnMouseActivate},
    {WM_KEYDOWN, OnKeyDown},
    {WM_CHAR, OnChar},
    {WM_SETFOCUS, OnSetFocus},
    {WM_KILLFOCUS, OnKillFocus},
    {WM_SETREDRAW, OnSetRedraw},
    {WM_SETFONT, OnSetFont},
    {WM_GETFONT, OnGetFont},
    {LB_ADDSTRING, OnAddString},
    {LB_INSERTSTRING, OnInsertString},
    {LB_DELETESTRING, OnDeleteString},
    {LB_RESETCONTENT, OnResetContent},
    {LB_SETCURSEL, OnSetCurSel},
    {LB_GETCURSEL, OnGetCurSel},
    {LB_GETSEL, OnGetSel},
    {LB_GETTEXT, OnGetText},
    {LB_GETTEXTLEN, OnGetTextLen},
    {LB_GETCOUNT, OnGetCount},
    {LB_FINDSTRING, OnFindString},
    {LB_SELECTSTRING, OnSelectString},
    {LB_GETTOPINDEX, OnGetTopIndex},
    {LB_SETTOPINDEX, OnSetTopIndex},
    {LB_GETITEMDATA, OnGetItemData},
    {LB_SETITEMDATA, OnSetItemData},
    {LB_SETTABSTOPS, OnSetTabStops},
};

}  // namespace

// Needs the state made by WM_CREATE, so it is called once the list window exists.
void MarkListBoxInCombo(HWND listBox, HWND combo) { States().Get(listBox).combo = combo; }

LRESULT ListBoxWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    Create(window);
    return 0;
  }
  // Takes the bar's name off the window and lets the message go on to CommonControlMessage.
  if (message == WM_NCDESTROY) AttachWindowScrollBar(window, SB_VERT, HWND());
  if (const auto result = CommonControlMessage(States(), window, message, Paint)) return *result;
  return HandleMessage(kHandlers, window, message, wParam, lParam);
}

}  // namespace user
