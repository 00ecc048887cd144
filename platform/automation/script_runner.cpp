// The script's commands carried out, and the output of its print commands.
#include "platform/automation/script_runner.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/gdi/screen.h"
#include "platform/kernel/machine.h"
#include "platform/user/user.h"
#include "platform/user/window_system.h"

namespace automation {
namespace {

// Carries out parsed script commands against the running program and writes what the print
// commands ask for. The host calls Feed, which runs commands in order until one gives the program
// input or time, then returns so that the program can react before the next. Mouse and key
// commands become input events pushed to the host, while print commands read windows, menus,
// controls and pixels directly and write lines of text. ScriptRunner keeps the position in the
// list between calls, and failures go through Fail to the error callback. The free functions above
// the class's methods hold no state.
std::string TextOf(HWND window) {
  char buffer[512] = {};
  GetWindowText(window, buffer, sizeof buffer);
  return buffer;
}

// Upper-cased, so that comparisons such as the one with "STATIC" hold however the class name was
// spelled at registration.
std::string ClassOf(HWND window) {
  char buffer[64] = {};
  GetClassName(window, buffer, sizeof buffer);
  std::string name = buffer;
  for (char& c : name) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return name;
}

// The walk follows the Z order from the top down, which is what makes a caption search find the
// topmost match. Windows of class #32768, the system's popup menus, are left out.
std::vector<HWND> TopLevelWindows() {
  std::vector<HWND> windows;
  for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (ClassOf(w) != "#32768") {
      windows.push_back(w);
    }
  }
  return windows;
}

std::optional<HWND> Find(const WindowName& name) {
  switch (name.kind) {
    case WindowName::Kind::Main:
      if (const HWND main = user::MainWindow()) return main;
      return std::nullopt;
    case WindowName::Kind::Active:
      if (const HWND active = GetActiveWindow()) return active;
      return std::nullopt;
    case WindowName::Kind::Caption:
      for (const HWND w : TopLevelWindows()) {
        // rfind with position 0 tests for a prefix without searching further: Set matches Settings
        // but not Time Set. An empty caption matches the first visible window.
        if (IsWindowVisible(w) && TextOf(w).rfind(name.caption, 0) == 0) return w;
      }
      return std::nullopt;
  }
  return std::nullopt;
}

std::string Describe(const WindowName& name) {
  switch (name.kind) {
    case WindowName::Kind::Main:
      return "@main";
    case WindowName::Kind::Active:
      return "@active";
    case WindowName::Kind::Caption:
      break;
  }
  // Appended rather than "x" + string: GCC 12 at -O3 reports a false -Wrestrict there.
  return std::string("@").append(QuoteText(name.caption));
}

// The button is filled in for a plain move as well, where it is the left one by default.
host::InputEvent Mouse(host::InputKind kind, POINT at, bool right = false) {
  host::InputEvent event;
  event.kind = kind;
  event.x = at.x;
  event.y = at.y;
  event.button = right ? host::MouseButton::Right : host::MouseButton::Left;
  return event;
}

host::InputEvent Key(host::InputKind kind, unsigned key) {
  host::InputEvent event;
  event.kind = kind;
  event.virtualKey = static_cast<std::uint16_t>(key);
  return event;
}

// Modifiers go down in order and come up in reverse around the key: ctrl+shift+a pushes ctrl down,
// shift down, A down, A up, shift up, ctrl up. Without the releases a modifier would still be held
// for the next command.
void PushKey(host::ScriptTarget& host, const KeyChord& chord) {
  for (const unsigned modifier : chord.modifiers)
    host.Push(Key(host::InputKind::KeyDown, modifier));
  host.Push(Key(host::InputKind::KeyDown, chord.key));
  host.Push(Key(host::InputKind::KeyUp, chord.key));
  for (auto it = chord.modifiers.rbegin(); it != chord.modifiers.rend(); ++it) {
    host.Push(Key(host::InputKind::KeyUp, *it));
  }
}

// Gives the word that print controls shows, from the class and, for statics and buttons, the type
// in the low bits of the style. A class not listed here gives its own name in lower case, such as
// edit.
std::string ControlKind(HWND control) {
  const std::string name = ClassOf(control);
  const DWORD style = static_cast<DWORD>(GetWindowLong(control, GWL_STYLE));
  if (name == "STATIC") {
    const DWORD kind = style & 0x1F;
    // The rectangle and frame types have consecutive values, so one range test covers them all.
    return kind >= SS_BLACKRECT && kind <= SS_WHITEFRAME ? "frame" : "static";
  }
  if (name == "BUTTON") {
    const DWORD kind = style & 0x0F;
    if (kind == BS_GROUPBOX) return "group";
    // Check boxes and radio buttons share one word, because both answer BM_GETCHECK, which
    // PrintControls then asks for.
    if (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE ||
        kind == BS_AUTO3STATE || kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON) {
      return "check";
    }
    return "button";
  }
  if (name == "SCROLLBAR") return "scrollbar";
  if (name == "LISTBOX") return "listbox";
  if (name == "COMBOBOX") return "combo";
  std::string lower = name;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// One line for each direct child: id, kind, position, size and quoted text, then what its kind
// adds. The position is in the client coordinates of the window, so it can be used in a point that
// names the same window.
void PrintControls(std::ostream& out, HWND window) {
  for (HWND control = GetWindow(window, GW_CHILD); control;
       control = GetWindow(control, GW_HWNDNEXT)) {
    RECT rect;
    GetWindowRect(control, &rect);
    POINT corner{rect.left, rect.top};
    ScreenToClient(window, &corner);
    const std::string kind = ControlKind(control);
    out << GetDlgCtrlID(control) << ' ' << kind << ' ' << corner.x << ' ' << corner.y << ' '
        << rect.right - rect.left << ' ' << rect.bottom - rect.top << ' '
        << QuoteText(TextOf(control));
    // Any state but unchecked counts, so a three-state box in its indeterminate state also prints
    // checked.
    if (kind == "check" && SendMessage(control, BM_GETCHECK, 0, 0) != 0) {
      out << " checked";
    } else if (kind == "scrollbar") {
      int minimum = 0;
      int maximum = 0;
      GetScrollRange(control, SB_CTL, &minimum, &maximum);
      out << " range=" << minimum << ".." << maximum << " pos=" << GetScrollPos(control, SB_CTL);
    } else if (kind == "listbox") {
      // With no item selected the list box answers LB_ERR, which prints as sel=-1.
      out << " sel=" << SendMessage(control, LB_GETCURSEL, 0, 0);
      const LRESULT count = SendMessage(control, LB_GETCOUNT, 0, 0);
      for (LRESULT i = 0; i < count; ++i) {
        const LRESULT length = SendMessage(control, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
        // LB_GETTEXTLEN leaves out the terminating null, hence the extra byte; a failure of -1 is
        // raised to 0 so that it cannot become a huge size.
        std::string text(static_cast<std::size_t>(std::max<LRESULT>(length, 0)) + 1, '\0');
        SendMessage(control, LB_GETTEXT, static_cast<WPARAM>(i), LParamFromPointer(text.data()));
        // Cuts the string at its null, or the terminator would be printed as \x00.
        text.resize(std::strlen(text.c_str()));
        out << ' ' << QuoteText(text);
      }
    }
    out << '\n';
  }
}

void PrintWindows(std::ostream& out) {
  for (const HWND w : TopLevelWindows()) {
    RECT rect;
    RECT client;
    GetWindowRect(w, &rect);
    GetClientRect(w, &client);
    // A client rectangle starts at 0,0, so its right and bottom are the client width and height.
    out << QuoteText(TextOf(w)) << ' ' << rect.left << ' ' << rect.top << ' '
        << rect.right - rect.left << ' ' << rect.bottom - rect.top << ' ' << client.right << ' '
        << client.bottom;
    if (IsWindowVisible(w)) out << " visible";
    if (IsIconic(w)) out << " iconic";
    if (IsZoomed(w)) out << " zoomed";
    if ((static_cast<DWORD>(GetWindowLong(w, GWL_EXSTYLE)) & WS_EX_TOPMOST) != 0) out << " topmost";
    if (GetActiveWindow() == w) out << " active";
    if (!IsWindowEnabled(w)) out << " disabled";
    if (const HWND owner = GetWindow(w, GW_OWNER)) out << " owner=" << QuoteText(TextOf(owner));
    out << '\n';
  }
}

// Lists the window's system menu by position, since separators have no id of their own to ask by.
// A window without such a menu gives no lines.
void PrintMenu(std::ostream& out, HWND window) {
  const HMENU menu = GetSystemMenu(window, FALSE);
  const int count = menu ? GetMenuItemCount(menu) : 0;
  for (int i = 0; i < count; ++i) {
    const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
    if ((state & MF_SEPARATOR) != 0) {
      out << "separator\n";
      continue;
    }
    char text[256] = {};
    GetMenuString(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    out << GetMenuItemID(menu, i) << ' ' << QuoteText(text);
    if ((state & MF_CHECKED) != 0) out << " checked";
    if ((state & (MF_GRAYED | MF_DISABLED)) != 0) out << " grayed";
    out << '\n';
  }
}

void PrintFile(std::ostream& out, const std::string& name) {
  const auto path = kernel::CurrentMachine().WindowsFile(name);
  std::ifstream file;
  if (path) file.open(*path, std::ios::binary);
  if (!file) {
    out << "missing\n";
    return;
  }
  std::string line;
  while (std::getline(file, line)) {
    // The file is read in binary, so the carriage return of a CR LF line is still there and is
    // dropped by hand. A last line without a newline is printed with one.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out << line << '\n';
  }
}

// The texts drawn into client areas since the last print, menus' own left out.
void PrintDrawnTexts(std::ostream& out) {
  for (const gdi::DrawnText& text : gdi::TakeDrawnTexts()) {
    // A text drawn without a window has no caption to print it under and is skipped.
    if (text.window && ClassOf(text.window) != "#32768") {
      out << QuoteText(TextOf(text.window)) << ' ' << text.x << ' ' << text.y << ' '
          << QuoteText(text.text) << '\n';
    }
  }
}

// Looks at the low four bits alone, so a caller may pass a whole byte for its second digit.
char Hex(unsigned value) { return "0123456789ABCDEF"[value & 15]; }

}  // namespace

// The result is one line of printable ASCII, whatever the text holds: byte 0xE9 becomes \xE9 and a
// line feed becomes \n. The script's own quoted texts undo just \" and \\, so the other escapes
// cannot be used to write a caption in a script.
std::string QuoteText(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // Where char is signed, a byte above 127 would be negative; the cast makes the range test and
    // the shift below work on 0 to 255.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (c == '\r') {
      quoted += "\\r";
    } else if (c == '\n') {
      quoted += "\\n";
    } else if (byte < 32 || byte > 126) {
      quoted += "\\x";
      quoted += Hex(byte >> 4);
      quoted += Hex(byte);
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

// The stream is not copied, so it must live for as long as Feed may be called.
ScriptRunner::ScriptRunner(host::ScriptTarget& host, std::vector<ScriptCommand> commands,
                           std::ostream& out, std::function<void()> onEnd,
                           std::function<void(const std::string&)> onError)
    : m_host(host),
      m_commands(std::move(commands)),
      m_out(out),
      m_onEnd(std::move(onEnd)),
      m_onError(std::move(onError)) {}

// Commands that return false, such as prints, run one after another in the same call. True means
// that the program has something to handle now, false that the script is over; a further call
// after that would run m_onEnd again.
bool ScriptRunner::Feed() {
  while (m_next < m_commands.size()) {
    // m_next moves on before the command runs, so a command is not repeated by a later call.
    if (Run(m_commands[m_next++])) {
      return true;
    }
  }
  m_out.flush();
  m_onEnd();
  return false;
}

// The output is flushed first, because the callback may end the process, as FailScript does. With
// a callback that returns, the failed command yields false and Feed goes on with the next one.
void ScriptRunner::Fail(const ScriptCommand& command, const std::string& message) {
  m_out.flush();
  m_onError("script line " + std::to_string(command.line) + ": " + message);
}

// True when the command gave the program input or time to run.
std::optional<HWND> ScriptRunner::Resolve(const ScriptCommand& command, const WindowName& name) {
  // The name is looked up when the command runs, so @active can mean a different window from one
  // command to the next.
  const auto window = Find(name);
  if (!window) Fail(command, "no window " + Describe(name));
  return window;
}

// A point in a window is moved by the window's client origin: with the origin at 100,80 the point
// 5 6 becomes 105,86. Without a window the coordinates are the screen's already.
std::optional<POINT> ScriptRunner::ScreenPoint(const ScriptCommand& command) {
  POINT at{command.point.x, command.point.y};
  if (command.point.window) {
    const auto window = Resolve(command, *command.point.window);
    if (!window) return std::nullopt;
    ClientToScreen(*window, &at);
  }
  return at;
}

// The result tells Feed whether to stop. Returning false after pushing input would let the next
// command, perhaps a print, run before the program had seen that input.
bool ScriptRunner::Run(const ScriptCommand& command) {
  using Kind = ScriptCommand::Kind;
  switch (command.kind) {
    case Kind::Wait:
      m_host.WaitFor(command.number);
      return true;
    case Kind::Move:
    case Kind::Press:
    case Kind::Release:
    case Kind::Click:
    case Kind::DoubleClick:
      return RunMouse(command);
    case Kind::KeyDown:
      // The modifiers can be ignored here and for keyup, since the parser refuses a combination
      // for both.
      m_host.Push(Key(host::InputKind::KeyDown, command.chord.key));
      return true;
    case Kind::KeyUp:
      m_host.Push(Key(host::InputKind::KeyUp, command.chord.key));
      return true;
    case Kind::Key:
      PushKey(m_host, command.chord);
      return true;
    case Kind::Menu:
      return RunMenu(command);
    case Kind::Close:
      return RunClose(command);
    case Kind::EndSession: {
      host::InputEvent end;
      end.kind = host::InputKind::SessionEnd;
      m_host.Push(end);
      return true;
    }
    case Kind::PrintWindows:
    case Kind::PrintMenu:
    case Kind::PrintControls:
    case Kind::PrintText:
    case Kind::PrintPixel:
    case Kind::PrintCursor:
    case Kind::PrintFile:
      // A line with a single dot closes the output of a print, so a reader knows where it ends
      // even when nothing was listed. A failed print gets no dot.
      if (Print(command)) m_out << ".\n";
      return false;
    case Kind::Snapshot:
      if (!gdi::WritePng(gdi::Screen(), command.text))
        Fail(command, "cannot write " + command.text);
      return false;
  }
  return false;
}

// The pointer is moved to the point before any button event. dblclick then pushes down, up, down,
// up, while move pushes nothing more.
bool ScriptRunner::RunMouse(const ScriptCommand& command) {
  using Kind = ScriptCommand::Kind;
  const auto at = ScreenPoint(command);
  if (!at) return false;
  m_host.Push(Mouse(host::InputKind::MouseMove, *at));
  const int clicks = command.kind == Kind::DoubleClick ? 2 : command.kind == Kind::Click ? 1 : 0;
  for (int i = 0; i < clicks; ++i) {
    m_host.Push(Mouse(host::InputKind::ButtonDown, *at));
    m_host.Push(Mouse(host::InputKind::ButtonUp, *at));
  }
  // The button stays down until a release command, which lets moves in between drag.
  if (command.kind == Kind::Press)
    m_host.Push(Mouse(host::InputKind::ButtonDown, *at, command.right));
  if (command.kind == Kind::Release)
    m_host.Push(Mouse(host::InputKind::ButtonUp, *at, command.right));
  return true;
}

// Chooses the item by key presses, as a user would. The item is looked up before the first key is
// pushed, so a wrong number fails without leaving a menu open.
bool ScriptRunner::RunMenu(const ScriptCommand& command) {
  const HWND active = GetActiveWindow();
  const HMENU menu = active ? GetSystemMenu(active, FALSE) : HMENU();
  if (!menu) {
    Fail(command, "the active window has no system menu");
    return false;
  }
  // Alt+Space opens the menu on its first item; Down moves over the items.
  int steps = -1;
  bool grayed = false;
  for (int i = 0, items = 0; i < GetMenuItemCount(menu); ++i) {
    const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
    // Down skips separators, so they are not counted. With Restore, Move, a separator and Close,
    // the item Close has steps 2 and needs two Downs.
    if ((state & MF_SEPARATOR) != 0) continue;
    if (GetMenuItemID(menu, i) == command.number) {
      steps = items;
      grayed = (state & (MF_GRAYED | MF_DISABLED)) != 0;
      break;
    }
    ++items;
  }
  if (steps < 0) {
    Fail(command,
         "no item " + std::to_string(command.number) + " in the system menu of the active window");
    return false;
  }
  PushKey(m_host, KeyChord{{VK_MENU}, VK_SPACE});
  for (int i = 0; i < steps; ++i) PushKey(m_host, KeyChord{{}, VK_DOWN});
  PushKey(m_host, KeyChord{{}, VK_RETURN});
  // A greyed item does nothing; the user then leaves the menu.
  if (grayed) PushKey(m_host, KeyChord{{}, VK_ESCAPE});
  return true;
}

// The window must have a system menu, as the close is asked for through WM_SYSCOMMAND.
bool ScriptRunner::RunClose(const ScriptCommand& command) {
  const auto window = Resolve(command, command.window);
  if (!window) return false;
  if (!GetSystemMenu(*window, FALSE)) {
    Fail(command, Describe(command.window) + " has no system menu to close it with");
    return false;
  }
  // Posted rather than sent, so the call returns at once even if closing opens a dialog, and later
  // commands can answer it.
  PostMessage(*window, WM_SYSCOMMAND, SC_CLOSE, 0);
  return true;
}

// True when the output was written and Run may add the closing dot; a window or point that cannot
// be resolved gives false after Fail has been called.
bool ScriptRunner::Print(const ScriptCommand& command) {
  using Kind = ScriptCommand::Kind;
  switch (command.kind) {
    case Kind::PrintWindows:
      PrintWindows(m_out);
      return true;
    case Kind::PrintMenu:
    case Kind::PrintControls: {
      const auto window = Resolve(command, command.window);
      if (!window) return false;
      if (command.kind == Kind::PrintMenu) {
        PrintMenu(m_out, *window);
      } else {
        PrintControls(m_out, *window);
      }
      return true;
    }
    case Kind::PrintText:
      PrintDrawnTexts(m_out);
      return true;
    case Kind::PrintPixel:
      return PrintPixel(command);
    case Kind::PrintCursor: {
      POINT at;
      GetCursorPos(&at);
      m_out << user::CursorName() << ' ' << at.x << ' ' << at.y << '\n';
      return true;
    }
    case Kind::PrintFile:
      PrintFile(m_out, command.text);
      return true;
    default:
      return false;
  }
}

bool ScriptRunner::PrintPixel(const ScriptCommand& command) {
  const host::Surface& screen = gdi::Screen();
  const int x = command.point.x;
  const int y = command.point.y;
  // The parser accepts a window in any point, so print pixel with one is refused here, at run
  // time. The bounds are checked before Pixel reads: on a screen 640 wide, x may be 0 to 639.
  if (command.point.window || x < 0 || y < 0 || x >= screen.Width() || y >= screen.Height()) {
    Fail(command, "the point is not on the screen");
    return false;
  }
  const std::uint32_t pixel = screen.Pixel(x, y);
  // Room for #, six digits and the null. The mask below keeps 24 bits, so the number cannot need a
  // seventh digit: 0xFF00 prints as #00FF00.
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(pixel & 0xFFFFFFu));
  m_out << text << '\n';
  return true;
}

}  // namespace automation
