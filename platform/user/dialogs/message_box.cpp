// MessageBox: a dialog laid out from its text and buttons, centred on its
// owner's monitor and run modally on the common queue, so timers keep running.
#include <algorithm>
#include <unordered_map>

#include "platform/kernel/machine_context.h"
#include "platform/user/controls/static_control_text.h"
#include "platform/user/dialogs/dialog.h"
#include "platform/user/dialogs/dialog_paint.h"
#include "platform/user/dialogs/dialog_state.h"
#include "platform/user/dialogs/message_box_layout.h"
#include "platform/user/windows/monitors.h"

namespace user {

namespace {

constexpr int kTextId = 0xFFFF;

// What the box's procedure needs to answer: the button ids and Escape's.
struct MessageBoxAnswers {
  std::vector<int> ids;
  int escapeId = 0;
  int defaultId = IDOK;
};

// Long texts wrap to fit the monitor the box goes to.
int MonitorWidth(HWND owner) {
  const RECT monitor = MonitorForOwned(owner).monitor;
  return monitor.right - monitor.left;
}

struct OpenBoxesTag;
std::unordered_map<DWORD, const MessageBoxAnswers*>& OpenBoxes() {
  return kernel::MachineState<std::unordered_map<DWORD, const MessageBoxAnswers*>, OpenBoxesTag>();
}

BOOL MessageBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    const auto* answers = static_cast<const MessageBoxAnswers*>(PointerFromLParam(lParam));
    OpenBoxes()[box.value] = answers;
    // The focus goes to the default button, whichever it is.
    if (DialogState* state = DialogStates().Find(box)) {
      state->lastFocus = GetDlgItem(box, answers->defaultId);
    }
    return FALSE;
  }
  if (message != WM_COMMAND) return FALSE;
  const auto found = OpenBoxes().find(box.value);
  if (found == OpenBoxes().end()) return FALSE;
  const MessageBoxAnswers& answers = *found->second;
  const int id = static_cast<int>(wParam);
  if (id == IDCANCEL && answers.escapeId != 0) {
    EndDialog(box, answers.escapeId);
  } else if (std::find(answers.ids.begin(), answers.ids.end(), id) != answers.ids.end()) {
    EndDialog(box, id);
  }
  return TRUE;
}

// MB_TASKMODAL: every enabled top-level window of the program is disabled
// while the box is up, not only its owner. The ones disabled here.
std::vector<HWND> DisableTopLevelWindows() {
  std::vector<HWND> disabled;
  for (HWND window = GetWindow(GetDesktopWindow(), GW_CHILD); window;
       window = GetWindow(window, GW_HWNDNEXT)) {
    if (IsWindowEnabled(window)) disabled.push_back(window);
  }
  for (const HWND window : disabled) EnableWindow(window, FALSE);
  return disabled;
}

}  // namespace

}  // namespace user

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  using namespace user;
  const std::string message = text != nullptr ? text : "";
  const std::string title = caption != nullptr ? caption : "Error";
  const MessageBoxButtons buttons = ButtonsOfMessageBox(type);

  const HDC dc = GetDC(HWND());
  const TextMeasure measure = [dc](std::string_view part) { return TextWidth(dc, part); };
  const std::vector<TextLine> lines =
      WrapText(message, MessageTextWidthLimit(MonitorWidth(owner)), measure);
  const SIZE textSize{WidestLine(message, lines, measure),
                      static_cast<int>(lines.size()) * FontHeight(dc)};
  const int captionWidth = TextWidth(dc, title);
  ReleaseDC(HWND(), dc);

  DialogLayout layout;
  layout.caption = title;
  layout.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  layout.centred = true;
  layout.base = SystemBaseUnits();
  const MessageBoxLayout placed = LayoutMessageBox(
      textSize, captionWidth, static_cast<int>(buttons.buttons.size()), layout.base);
  layout.client = placed.client;
  layout.controls.push_back(DialogControlLayout{ControlKind::Static, kTextId, message, placed.text,
                                                SS_CENTER | SS_NOPREFIX});
  MessageBoxAnswers answers;
  answers.escapeId = buttons.escapeId;
  answers.defaultId = buttons.buttons[static_cast<std::size_t>(buttons.defaultIndex)].id;
  for (std::size_t i = 0; i < buttons.buttons.size(); ++i) {
    const bool isDefault = static_cast<int>(i) == buttons.defaultIndex;
    layout.controls.push_back(DialogControlLayout{
        ControlKind::Button, buttons.buttons[i].id, buttons.buttons[i].text, placed.buttons[i],
        (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP | (i == 0 ? WS_GROUP : 0)});
    answers.ids.push_back(buttons.buttons[i].id);
  }

  const HWND previousFocus = GetFocus();
  const std::vector<HWND> disabled =
      (type & MB_TASKMODAL) != 0 ? DisableTopLevelWindows() : std::vector<HWND>();
  const HWND box =
      CreateDialogFromLayout(layout, owner, MessageBoxProc, LParamFromPointer(&answers));
  const int result = box ? RunModalDialog(box, owner) : 0;
  OpenBoxes().erase(box.value);
  for (const HWND window : disabled) {
    if (IsWindow(window)) EnableWindow(window, TRUE);
  }
  if (IsWindow(previousFocus)) SetFocus(previousFocus);
  return result < 0 ? 0 : result;
}
