// The Task List: a popup of its own, owned by no program window, centred on
// the screen and above the topmost windows. It closes when it loses the
// activation, as 3.1's does, and acts on the window chosen only after it
// has gone, so that window takes the activation from nothing in the way.
#include "platform/user/dialogs/task_list.h"

#include "platform/kernel/machine_context.h"
#include "platform/user/dialogs/dialog.h"
#include "platform/user/input/task_switch.h"
#include "platform/user/windows/arrangement.h"

namespace user {
namespace {

constexpr int kListId = 100;
constexpr int kSwitchToId = IDOK;
constexpr int kEndTaskId = 101;
constexpr int kCascadeId = 102;
constexpr int kTileId = 103;
constexpr int kArrangeIconsId = 104;

// What the open Task List lists and what the user chose from it.
struct TaskListState {
  HWND dialog;
  std::vector<HWND> windows;  // the list's entries, in its order
  HWND chosen;
  bool answered = false;     // a button or the list's double-click ended it
  bool deactivated = false;  // another window took the activation first
};

TaskListState& State() { return kernel::MachineState<TaskListState>(); }

HWND SelectedWindow(HWND dialog) {
  const auto index = SendDlgItemMessage(dialog, kListId, LB_GETCURSEL, 0, 0);
  const std::vector<HWND>& windows = State().windows;
  return index >= 0 && static_cast<std::size_t>(index) < windows.size()
             ? windows[static_cast<std::size_t>(index)]
             : HWND();
}

BOOL TaskListProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  TaskListState& state = State();
  switch (message) {
    case WM_INITDIALOG: {
      const HWND active = GetActiveWindow();
      int selected = 0;
      for (std::size_t i = 0; i < state.windows.size(); ++i) {
        char caption[256];
        GetWindowText(state.windows[i], caption, static_cast<int>(sizeof caption));
        SendDlgItemMessage(dialog, kListId, LB_ADDSTRING, 0, LParamFromPointer(caption));
        if (state.windows[i] == active) selected = static_cast<int>(i);
      }
      SendDlgItemMessage(dialog, kListId, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
      return TRUE;
    }
    case WM_ACTIVATE:
      // Hidden at once: what took the activation may run a loop of its own
      // (a click that opens a dialog) before this one can end.
      if (wParam == WA_INACTIVE && !state.answered) {
        state.deactivated = true;
        EndDialog(dialog, IDCANCEL);
        ShowWindow(dialog, SW_HIDE);
      }
      return FALSE;
    case WM_COMMAND: {
      const int id = static_cast<int>(wParam);
      const bool doubleClick = id == kListId && HIWORD(static_cast<DWORD>(lParam)) == LBN_DBLCLK;
      if (id == kListId && !doubleClick) return TRUE;
      state.chosen = SelectedWindow(dialog);
      state.answered = true;
      EndDialog(dialog, doubleClick ? kSwitchToId : id);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

DialogLayout TaskListLayout() {
  DialogLayout layout;
  layout.caption = "Task List";
  layout.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  layout.centred = true;
  layout.base = SystemBaseUnits();
  // Dialog units: the list over the width, then two rows of three buttons.
  layout.client = SIZE{DialogXToPixels(184, layout.base), DialogYToPixels(102, layout.base)};
  const auto add = [&](ControlKind kind, int id, const char* text, RECT units, DWORD style) {
    layout.controls.push_back(
        DialogControlLayout{kind, id, text, DialogRectToPixels(units, layout.base), style});
  };
  add(ControlKind::ListBox, kListId, "", RECT{6, 6, 178, 60},
      LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP);
  struct Button {
    int id;
    const char* text;
  };
  static constexpr Button kButtons[] = {
      {kSwitchToId, "&Switch To"}, {kEndTaskId, "&End Task"}, {IDCANCEL, "Cancel"},
      {kCascadeId, "&Cascade"},    {kTileId, "&Tile"},        {kArrangeIconsId, "&Arrange Icons"},
  };
  for (int i = 0; i < 6; ++i) {
    const int left = 6 + (i % 3) * 59;
    const int top = 66 + (i / 3) * 18;
    const Button& button = kButtons[i];
    const DWORD kind = button.id == kSwitchToId ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    add(ControlKind::Button, button.id, button.text, RECT{left, top, left + 54, top + 14},
        kind | WS_TABSTOP | (i == 0 ? WS_GROUP : 0));
  }
  return layout;
}

}  // namespace

void RunTaskList() {
  TaskListState& state = State();
  if (IsWindowVisible(state.dialog)) {
    SetActiveWindow(state.dialog);
    return;
  }
  state.windows = SwitchableWindows();
  state.chosen = HWND();
  state.answered = false;
  state.deactivated = false;
  const HWND previous = GetActiveWindow();
  const HWND dialog = CreateDialogFromLayout(TaskListLayout(), HWND(), TaskListProc, 0);
  if (!dialog) return;
  state.dialog = dialog;
  SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  const int result = RunModalDialog(dialog, HWND());
  const HWND chosen = State().chosen;
  const bool deactivated = State().deactivated;
  State() = TaskListState{};
  // Whatever else it does, a Task List closed from itself gives the
  // activation back to the window that had it.
  if (!deactivated && result != kSwitchToId && IsWindow(previous)) SetActiveWindow(previous);
  switch (result) {
    case kSwitchToId:
      if (IsWindow(chosen)) SwitchToWindow(chosen, true);
      break;
    case kEndTaskId:
      // As the window's own Close does it.
      if (IsWindow(chosen)) PostMessage(chosen, WM_SYSCOMMAND, SC_CLOSE, 0);
      break;
    case kCascadeId:
      CascadeWindows();
      break;
    case kTileId:
      TileWindows();
      break;
    case kArrangeIconsId:
      ArrangeIconicWindows(GetDesktopWindow());
      break;
    default:
      break;
  }
}

}  // namespace user
