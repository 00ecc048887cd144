// The Task List: a popup of its own, owned by no program window, centred on
// the pointer's monitor and above the topmost windows. It closes when it loses the
// activation, as 3.1's does, and acts on the window chosen only after it
// has gone, so that window takes the activation from nothing in the way.
#include "platform/user/dialogs/task_list.h"

#include <unordered_map>
#include <vector>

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

// One Task List's entries and what the user did with it. A Task List that
// lost the activation may still be waiting for a loop above it to end when
// the next one opens, so each keeps its own.
struct TaskListRun {
  std::vector<HWND> windows;  // the list's entries, in its order
  HWND active;                // the window active when it opened
  HWND chosen;
  bool answered = false;     // a button or the list's double-click ended it
  bool deactivated = false;  // another window took the activation first
};

struct OpenListsTag;
std::unordered_map<DWORD, TaskListRun*>& OpenLists() {
  return kernel::MachineState<std::unordered_map<DWORD, TaskListRun*>, OpenListsTag>();
}

TaskListRun* RunOf(HWND dialog) {
  const auto found = OpenLists().find(dialog.value);
  return found != OpenLists().end() ? found->second : nullptr;
}

HWND SelectedWindow(HWND dialog, const TaskListRun& run) {
  const auto index = SendDlgItemMessage(dialog, kListId, LB_GETCURSEL, 0, 0);
  return index >= 0 && static_cast<std::size_t>(index) < run.windows.size()
             ? run.windows[static_cast<std::size_t>(index)]
             : HWND();
}

void FillList(HWND dialog, const TaskListRun& run) {
  int selected = 0;
  for (std::size_t i = 0; i < run.windows.size(); ++i) {
    char caption[256];
    GetWindowText(run.windows[i], caption, static_cast<int>(sizeof caption));
    SendDlgItemMessage(dialog, kListId, LB_ADDSTRING, 0, LParamFromPointer(caption));
    if (run.windows[i] == run.active) selected = static_cast<int>(i);
  }
  SendDlgItemMessage(dialog, kListId, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

BOOL TaskListProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* run = static_cast<TaskListRun*>(PointerFromLParam(lParam));
    OpenLists()[dialog.value] = run;
    FillList(dialog, *run);
    return TRUE;
  }
  TaskListRun* run = RunOf(dialog);
  if (run == nullptr) return FALSE;
  switch (message) {
    case WM_ACTIVATE:
      // Hidden at once: what took the activation may run a loop of its own
      // (a click that opens a dialog) before this one can end.
      if (wParam == WA_INACTIVE && !run->answered) {
        run->deactivated = true;
        EndDialog(dialog, IDCANCEL);
        ShowWindow(dialog, SW_HIDE);
      }
      return FALSE;
    case WM_COMMAND: {
      const int id = static_cast<int>(wParam);
      const bool doubleClick = id == kListId && HIWORD(static_cast<DWORD>(lParam)) == LBN_DBLCLK;
      if (id == kListId && !doubleClick) return TRUE;
      run->chosen = SelectedWindow(dialog, *run);
      run->answered = true;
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
  for (const auto& entry : OpenLists()) {
    const HWND open = HWND(entry.first);
    if (IsWindowVisible(open)) {
      SetActiveWindow(open);
      return;
    }
  }
  TaskListRun run;
  run.windows = SwitchableWindows();
  run.active = GetActiveWindow();
  const HWND dialog =
      CreateDialogFromLayout(TaskListLayout(), HWND(), TaskListProc, LParamFromPointer(&run));
  if (!dialog) return;
  SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  const int result = RunModalDialog(dialog, HWND());
  OpenLists().erase(dialog.value);
  const HWND chosen = run.chosen;
  // Whatever else it does, a Task List closed from itself gives the
  // activation back to the window that had it.
  if (!run.deactivated && result != kSwitchToId && IsWindow(run.active)) {
    SetActiveWindow(run.active);
  }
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
