// DefWindowProc: what Windows does with a message the window procedure
// leaves alone. The frame's mouse actions, the system commands, closing,
// text, background erasing, icons and cursors.
#include <algorithm>
#include <cstring>

#include "platform/user/dialogs/task_list.h"
#include "platform/user/input/cursor.h"
#include "platform/user/input/input.h"
#include "platform/user/input/menu_mode.h"
#include "platform/user/input/move_size.h"
#include "platform/user/input/popup_menu.h"
#include "platform/user/painting/frame.h"
#include "platform/user/painting/icon_title.h"
#include "platform/user/painting/painting.h"
#include "platform/user/painting/system_colors.h"
#include "platform/user/resources.h"
#include "platform/user/window_system.h"
#include "platform/user/windows/activation.h"
#include "platform/user/windows/close_request.h"
#include "platform/user/windows/geometry.h"
#include "platform/user/windows/window.h"

namespace user {
namespace {

POINT PointOf(LPARAM lParam) {
  return POINT{static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(lParam))),
               static_cast<std::int16_t>(HIWORD(static_cast<DWORD>(lParam)))};
}

void ChooseFromSystemMenu(Window& window, MenuOpenedBy openedBy) {
  const HWND handle = window.handle;
  if (const auto command = TrackSystemMenu(window, openedBy).command; command && IsWindow(handle)) {
    SendMessage(handle, WM_SYSCOMMAND, *command, 0);
  }
}

void SystemCommand(Window& window, WPARAM command, LPARAM lParam) {
  const HWND handle = window.handle;
  switch (command & 0xFFF0) {
    case SC_MOVE:
    case SC_SIZE:
      RunMoveSize(window, command & 0xFFF0, HTNOWHERE, false);
      break;
    case SC_MINIMIZE:
      ShowWindow(handle, SW_MINIMIZE);
      break;
    case SC_MAXIMIZE:
      ShowWindow(handle, SW_SHOWMAXIMIZED);
      break;
    case SC_RESTORE:
      ShowWindow(handle, SW_RESTORE);
      break;
    case SC_CLOSE:
      // The boxes and dialogs the window owns end first; the Close comes again then.
      if (!CloseAfterOwnedLoops(handle)) {
        SendMessage(handle, WM_CLOSE, 0, 0);
      }
      break;
    case SC_TASKLIST:
      RunTaskList();
      break;
    case SC_KEYMENU:
      // Alt+Space opens the menu; no character (Alt or F10 alone) is the
      // menu mode; a character of no menu item beeps.
      if (LOWORD(static_cast<DWORD>(lParam)) == ' ') {
        ChooseFromSystemMenu(window, MenuOpenedBy::Keyboard);
      } else if (LOWORD(static_cast<DWORD>(lParam)) == 0) {
        RunMenuMode(window);
      } else {
        MessageBeep(0);
      }
      break;
    case SC_MOUSEMENU:
      ChooseFromSystemMenu(window, MenuOpenedBy::Mouse);
      break;
    default:
      break;
  }
}

void NonClientPress(Window& window, int hit) {
  const HWND handle = window.handle;
  switch (hit) {
    case HTCAPTION:
      // A click on an icon that does not drag it opens its system menu.
      if (!RunMoveSize(window, SC_MOVE, HTCAPTION, true) && IsIconic(handle)) {
        ChooseFromSystemMenu(*LookUp(handle), MenuOpenedBy::Keyboard);
      }
      break;
    case HTSYSMENU:
      SendMessage(handle, WM_SYSCOMMAND, SC_MOUSEMENU, 0);
      break;
    case HTMINBUTTON:
      if (TrackCaptionButton(window, hit)) {
        SendMessage(handle, WM_SYSCOMMAND, SC_MINIMIZE, 0);
      }
      break;
    case HTMAXBUTTON:
      // The loop may have seen the window go: ask by handle afterwards.
      if (TrackCaptionButton(window, hit)) {
        SendMessage(handle, WM_SYSCOMMAND, IsZoomed(handle) ? SC_RESTORE : SC_MAXIMIZE, 0);
      }
      break;
    case HTLEFT:
    case HTRIGHT:
    case HTTOP:
    case HTBOTTOM:
    case HTTOPLEFT:
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
    case HTBOTTOMRIGHT:
      RunMoveSize(window, SC_SIZE, hit, true);
      break;
    default:
      break;
  }
}

void NonClientDoubleClick(Window& window, int hit) {
  const HWND handle = window.handle;
  if (hit == HTSYSMENU) {
    SendMessage(handle, WM_SYSCOMMAND, SC_CLOSE, 0);
  } else if (hit == HTCAPTION) {
    if (window.Iconic()) {
      SendMessage(handle, WM_SYSCOMMAND, SC_RESTORE, 0);
    } else if ((window.style & WS_MAXIMIZEBOX) != 0) {
      SendMessage(handle, WM_SYSCOMMAND, window.Zoomed() ? SC_RESTORE : SC_MAXIMIZE, 0);
    }
  }
}

LRESULT SetCursorFor(Window& window, WPARAM wParam, LPARAM lParam) {
  if (window.IsChild() && window.parent != nullptr &&
      SendMessage(window.parent->handle, WM_SETCURSOR, wParam, lParam) != 0) {
    return TRUE;
  }
  const int hit = static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(lParam)));
  if (hit == HTCLIENT) {
    if (window.windowClass && window.windowClass->cursor) {
      SetCursor(window.windowClass->cursor);
      return TRUE;
    }
    return FALSE;
  }
  if (hit == HTERROR) {
    SetCursor(ArrowCursor());
    return TRUE;
  }
  SetCursor(CursorForHit(hit));
  return window.IsChild() ? FALSE : TRUE;
}

LRESULT Erase(const Window& window, WPARAM wParam, bool iconic) {
  const HDC dc = DCFromWParam(wParam);
  const RECT client{0, 0, window.client.right - window.client.left,
                    window.client.bottom - window.client.top};
  if (iconic) {
    FillRect(dc, &client, SysColorBrush(COLOR_BACKGROUND));
    if (window.windowClass && window.windowClass->icon) {
      DrawIcon(dc, 0, 0, window.windowClass->icon);
    }
    return 1;
  }
  const HBRUSH brush = window.windowClass ? BackgroundBrush(*window.windowClass) : HBRUSH();
  if (!brush) {
    return 0;
  }
  FillRect(dc, &client, brush);
  return 1;
}

LRESULT CopyText(const Window& window, WPARAM size, LPARAM lParam) {
  auto* buffer = static_cast<char*>(PointerFromLParam(lParam));
  if (buffer == nullptr || size == 0) {
    return 0;
  }
  const std::size_t count = std::min<std::size_t>(window.text.size(), size - 1u);
  std::memcpy(buffer, window.text.data(), count);
  buffer[count] = '\0';
  return static_cast<LRESULT>(count);
}

}  // namespace
}  // namespace user

LRESULT DefWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace user;
  Window* window = LookUp(handle);
  if (window == nullptr) {
    return 0;
  }
  switch (message) {
    case WM_NCCREATE:
      return TRUE;
    case WM_NCHITTEST:
      return FrameHitTest(*window, PointOf(lParam));
    case WM_NCLBUTTONDOWN:
      NonClientPress(*window, static_cast<std::int16_t>(wParam));
      return 0;
    case WM_NCLBUTTONDBLCLK:
      NonClientDoubleClick(*window, static_cast<std::int16_t>(wParam));
      return 0;
    case WM_SYSCOMMAND:
      SystemCommand(*window, wParam, lParam);
      return 0;
    case WM_CLOSE:
      DestroyWindow(handle);
      return 0;
    case WM_SYSKEYDOWN:
      if (wParam == VK_F4 && (static_cast<DWORD>(lParam) & 0x20000000u) != 0) {
        SendMessage(TopLevelOf(*window).handle, WM_SYSCOMMAND, SC_CLOSE, 0);
      }
      return 0;
    case WM_SYSKEYUP:
      if ((wParam == VK_MENU || wParam == VK_F10) && PressedAlone(lParam)) {
        Window& top = TopLevelOf(*window);
        if ((top.style & WS_SYSMENU) != 0) {
          SendMessage(top.handle, WM_SYSCOMMAND, SC_KEYMENU, 0);
        }
      }
      return 0;
    case WM_SYSCHAR:
      if (wParam == ' ') {
        Window& top = TopLevelOf(*window);
        if ((top.style & WS_SYSMENU) != 0) {
          SendMessage(top.handle, WM_SYSCOMMAND, SC_KEYMENU, ' ');
        }
      } else {
        MessageBeep(0);
      }
      return 0;
    case WM_ERASEBKGND:
      return Erase(*window, wParam, false);
    case WM_ICONERASEBKGND:
      return Erase(*window, wParam, true);
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(handle, &paint);
      EndPaint(handle, &paint);
      return 0;
    }
    case WM_SETTEXT: {
      const auto* text = static_cast<const char*>(PointerFromLParam(lParam));
      if (window->Iconic() && IsTopLevel(*window)) {
        // The title under the icon may now cover more or less of the screen.
        ExposeScope scope;
        window->text = text != nullptr ? text : "";
        LayOutIconTitle(*window);
      } else {
        window->text = text != nullptr ? text : "";
      }
      PaintFrame(*window);
      MainWindowTextChanged(*window);
      return TRUE;
    }
    case WM_GETTEXT:
      return CopyText(*window, wParam, lParam);
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(window->text.size());
    case WM_SETCURSOR:
      return SetCursorFor(*window, wParam, lParam);
    case WM_NCACTIVATE:
      window->activeFrame = wParam != 0;
      PaintFrame(*window);
      return TRUE;
    case WM_ACTIVATE:
      if (wParam != WA_INACTIVE && !window->Iconic()) {
        SetFocus(handle);
      }
      return 0;
    case WM_MOUSEACTIVATE:
      if (window->IsChild() && window->parent != nullptr) {
        if (const LRESULT answer = SendMessage(window->parent->handle, message, wParam, lParam)) {
          return answer;
        }
      }
      return MA_ACTIVATE;
    default:
      return 0;
  }
}
