// WinHelp and the help engine's state: the one help window, the file it
// shows and the windows that asked for it. A call finds and reads the file
// (unless the window already shows it), opens the window or brings it
// forward, and shows the topic asked for. Files that cannot be found or
// read are reported in a message box, as Windows Help does.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/help/help.h"
#include "platform/help/help_engine.h"
#include "platform/help/help_file_source.h"

namespace help {
namespace {

constexpr LPCSTR kWindowClass = "HelpWindow";
constexpr LPCSTR kDefaultTitle = "Windows Help";
constexpr LPCSTR kMessageCaption = "Help";
constexpr std::string_view kHelpOnHelpFile = "WINHELP.HLP";
constexpr RECT kWindowPlace{140, 40, 600, 440};

struct Engine {
  std::unique_ptr<HelpWindow> window;
  std::string path;                     // of the file shown, as found
  std::set<DWORD> callers;              // windows that asked and have not said HELP_QUIT
  std::unique_ptr<HelpWindow> retired;  // destroyed, freed once no message of it runs
  int depth = 0;                        // window procedure calls in progress
};

Engine& TheEngine() {
  static Engine engine;
  return engine;
}

bool SamePath(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto upper = [](char c) {
      return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    };
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}

LRESULT HelpWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Engine& engine = TheEngine();
  if (!engine.window || engine.window->Handle() != window)
    return DefWindowProc(window, message, wParam, lParam);
  ++engine.depth;
  LRESULT result = 0;
  if (message == WM_NCDESTROY) {
    // The user closed Help, or the machine shut down: forget the file and
    // the callers; the next WinHelp starts afresh.
    result = DefWindowProc(window, message, wParam, lParam);
    engine.retired = std::move(engine.window);
    engine.path.clear();
    engine.callers.clear();
  } else {
    result = engine.window->OnMessage(message, wParam, lParam);
  }
  if (--engine.depth == 0) engine.retired.reset();
  return result;
}

void RegisterHelpClass() {
  WNDCLASS windowClass;
  if (GetClassInfo(HINSTANCE(), kWindowClass, &windowClass)) return;
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = HelpWindowProcedure;
  windowClass.hIcon = LoadIcon(HINSTANCE(), IDI_APPLICATION);
  windowClass.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
  windowClass.hbrBackground = HBRUSH(static_cast<DWORD>(COLOR_WINDOW + 1));
  windowClass.lpszClassName = kWindowClass;
  RegisterClass(&windowClass);
}

void Complain(HWND caller, const std::string& text) {
  MessageBox(IsWindow(caller) ? caller : HWND(), text.c_str(), kMessageCaption,
             MB_OK | MB_ICONEXCLAMATION);
}

// The help window showing the named file, made or brought forward; null
// (after telling the user) when the file cannot be had.
HelpWindow* OpenFile(HWND caller, std::string_view name) {
  Engine& engine = TheEngine();
  if (engine.window && !IsWindow(engine.window->Handle())) {
    // Its system window went without a word (a machine shut down under it).
    engine.window.reset();
    engine.path.clear();
    engine.callers.clear();
  }
  const std::optional<std::string> path = FindHelpFile(name);
  if (engine.window && path && SamePath(*path, engine.path)) return engine.window.get();

  auto loaded = LoadHelpFile(name);
  if (auto* failure = std::get_if<HelpLoadFailure>(&loaded)) {
    const std::string file(name);
    Complain(caller, failure->error == HelpLoadError::NotFound
                         ? "Cannot find the help file " + file + "."
                         : file + " is not a valid help file.");
    return nullptr;
  }
  LoadedHelpFile& help = std::get<LoadedHelpFile>(loaded);
  engine.path = help.path;
  if (engine.window) {
    engine.window->ReplaceFile(std::move(help.file));
    SetWindowText(engine.window->Handle(), engine.window->File().title.empty()
                                               ? kDefaultTitle
                                               : engine.window->File().title.c_str());
    return engine.window.get();
  }

  RegisterHelpClass();
  const std::string title = help.file.title.empty() ? kDefaultTitle : help.file.title;
  const int width =
      std::min<int>(kWindowPlace.right - kWindowPlace.left, GetSystemMetrics(SM_CXSCREEN));
  const int height =
      std::min<int>(kWindowPlace.bottom - kWindowPlace.top, GetSystemMetrics(SM_CYSCREEN));
  const int x =
      std::max(0, std::min<int>(kWindowPlace.left, GetSystemMetrics(SM_CXSCREEN) - width));
  const int y =
      std::max(0, std::min<int>(kWindowPlace.top, GetSystemMetrics(SM_CYSCREEN) - height));
  const HWND window =
      CreateWindow(kWindowClass, title.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, x, y, width,
                   height, HWND(), HMENU(), HINSTANCE(), nullptr);
  if (!window) {
    engine.path.clear();
    return nullptr;
  }
  engine.window = std::make_unique<HelpWindow>(window, std::move(help.file));
  return engine.window.get();
}

void BringForward(HelpWindow& window) {
  const HWND handle = window.Handle();
  ShowWindow(handle, IsIconic(handle) ? SW_RESTORE : SW_SHOW);
  BringWindowToTop(handle);
  UpdateWindow(handle);
}

}  // namespace

HelpWindow* OpenHelpWindow() { return TheEngine().window.get(); }

}  // namespace help

BOOL WinHelp(HWND window, LPCSTR file, UINT command, DWORD data) {
  using namespace help;
  Engine& engine = TheEngine();
  if (command == HELP_QUIT) {
    engine.callers.erase(window.value);
    if (engine.callers.empty() && engine.window) DestroyWindow(engine.window->Handle());
    return TRUE;
  }
  if (command != HELP_CONTEXT && command != HELP_CONTENTS && command != HELP_HELPONHELP &&
      command != HELP_CONTEXTPOPUP && command != HELP_FORCEFILE) {
    return FALSE;
  }
  std::string_view name =
      command == HELP_HELPONHELP ? kHelpOnHelpFile : std::string_view(file ? file : "");
  name = name.substr(0, name.find('>'));
  if (name.empty()) return FALSE;

  const bool wasShowing = engine.window != nullptr;
  const std::string previousPath = engine.path;
  HelpWindow* help = OpenFile(window, name);
  if (help == nullptr) return FALSE;

  if (command == HELP_CONTEXT || command == HELP_CONTEXTPOPUP) {
    const auto topic = help->File().FindContext(data);
    if (!topic) {
      Complain(window, "The help topic does not exist.");
      if (!wasShowing) DestroyWindow(help->Handle());
      return FALSE;
    }
    help->ShowTopic(*topic);
  } else if (command != HELP_FORCEFILE || !wasShowing || !SamePath(previousPath, engine.path)) {
    help->ShowTopic(help->File().contents);
  }
  engine.callers.insert(window.value);
  BringForward(*help);
  return TRUE;
}
