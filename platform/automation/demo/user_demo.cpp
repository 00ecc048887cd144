// A small program for the window system's scenario tests: an overlapped
// main window that double-clicks and paints a label, and a captioned popup
// it owns. Run with the host options of telra (--headless --script ...).
#include "platform/automation/run_headless.h"
#include "platform/user/user.h"

namespace {

// Registers two window classes, opens a main window and a popup owned by it, and runs the message
// loop until the main window is destroyed. RunHeadlessDemo reads the command line and calls
// RunDemo with the show command; messages then reach MainProcedure through DispatchMessage.
// WM_DESTROY posts the quit message that ends the loop, and its zero becomes the exit code.
LRESULT MainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(window, &paint);
      TextOut(dc, 10, 10, "Demo label", 10);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_LBUTTONDBLCLK: {
      // This text is drawn outside WM_PAINT and not remembered, so a repaint of that area brings
      // back only the label.
      const HDC dc = GetDC(window);
      TextOut(dc, LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)), "double",
              6);
      ReleaseDC(window, dc);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}

int RunDemo(int showCommand) {
  WNDCLASS mainClass;
  mainClass.style = CS_DBLCLKS;
  mainClass.lpfnWndProc = MainProcedure;
  mainClass.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
  mainClass.hIcon = LoadIcon(HINSTANCE(), IDI_APPLICATION);
  // The added one keeps a colour index of 0 distinct from a null brush.
  mainClass.hbrBackground = HBRUSH(static_cast<DWORD>(COLOR_WINDOW + 1));
  mainClass.lpszClassName = "DemoMain";
  RegisterClass(&mainClass);
  // The copy keeps the cursor, icon and background; without CS_DBLCLKS a popup of this class gets
  // no double-click messages.
  WNDCLASS popupClass = mainClass;
  popupClass.style = 0;
  popupClass.lpfnWndProc = DefWindowProc;
  popupClass.lpszClassName = "DemoPopup";
  RegisterClass(&popupClass);

  const HWND main = CreateWindow("DemoMain", "Demo Window", WS_OVERLAPPEDWINDOW, 40, 30, 320, 220,
                                 HWND(), HMENU(), HINSTANCE(), nullptr);
  const HMENU systemMenu = GetSystemMenu(main, FALSE);
  AppendMenu(systemMenu, MF_SEPARATOR, 0, nullptr);
  AppendMenu(systemMenu, MF_STRING, 150, "&Demo item");
  CheckMenuItem(systemMenu, 150, MF_CHECKED);
  CreateWindow("DemoPopup", "Demo Popup", WS_POPUP | WS_CAPTION | WS_VISIBLE, 440, 20, 160, 100,
               main, HMENU(), HINSTANCE(), nullptr);
  ShowWindow(main, showCommand);
  UpdateWindow(main);

  MSG message;
  while (GetMessage(&message, HWND(), 0, 0)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  return message.wParam;
}

}  // namespace

int main(int argc, char** argv) { return automation::RunHeadlessDemo(argc, argv, RunDemo); }
