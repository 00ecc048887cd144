// The Windows-named USER surface of the emulated machine: window classes and
// windows, messages and the queue, painting, timers, input, menus, cursors,
// icons, accelerators, dialogs, controls and message boxes. Values and
// behaviour follow Windows 3.1 as documented.
#pragma once

#include "platform/gdi/gdi.h"
#include "platform/kernel/windows_types.h"

using WNDPROC = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
using TIMERPROC = void (*)(HWND window, UINT message, UINT id, DWORD time);
using DLGPROC = BOOL (*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// ---- Messages ---------------------------------------------------------------

inline constexpr UINT WM_NULL = 0x0000;
inline constexpr UINT WM_CREATE = 0x0001;
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_MOVE = 0x0003;
inline constexpr UINT WM_SIZE = 0x0005;
inline constexpr UINT WM_ACTIVATE = 0x0006;
inline constexpr UINT WM_SETFOCUS = 0x0007;
inline constexpr UINT WM_KILLFOCUS = 0x0008;
inline constexpr UINT WM_ENABLE = 0x000A;
// The default procedure keeps only a drawing switch for this: turning redraw back on does not
// repaint by itself, so a caller that filled a list with drawing off follows up with
// InvalidateRect.
inline constexpr UINT WM_SETREDRAW = 0x000B;
inline constexpr UINT WM_SETTEXT = 0x000C;
inline constexpr UINT WM_GETTEXT = 0x000D;
inline constexpr UINT WM_GETTEXTLENGTH = 0x000E;
inline constexpr UINT WM_PAINT = 0x000F;
// A request, not a fact: the window may ignore it, for instance after asking about unsaved work.
// DefWindowProc answers it with DestroyWindow, and only then does WM_DESTROY arrive.
inline constexpr UINT WM_CLOSE = 0x0010;
// Belongs to no window, so no window procedure sees it. PostQuitMessage causes it, and GetMessage
// returns FALSE on it, which ends the message loop.
inline constexpr UINT WM_QUIT = 0x0012;
inline constexpr UINT WM_ERASEBKGND = 0x0014;
inline constexpr UINT WM_SHOWWINDOW = 0x0018;
inline constexpr UINT WM_ACTIVATEAPP = 0x001C;
inline constexpr UINT WM_CANCELMODE = 0x001F;
inline constexpr UINT WM_SETCURSOR = 0x0020;
inline constexpr UINT WM_MOUSEACTIVATE = 0x0021;
inline constexpr UINT WM_GETMINMAXINFO = 0x0024;
inline constexpr UINT WM_PAINTICON = 0x0026;
inline constexpr UINT WM_ICONERASEBKGND = 0x0027;
inline constexpr UINT WM_NEXTDLGCTL = 0x0028;
inline constexpr UINT WM_DRAWITEM = 0x002B;
inline constexpr UINT WM_SETFONT = 0x0030;
inline constexpr UINT WM_GETFONT = 0x0031;
inline constexpr UINT WM_QUERYDRAGICON = 0x0037;
inline constexpr UINT WM_WINDOWPOSCHANGING = 0x0046;
inline constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
// Comes before WM_CREATE, while WM_NCDESTROY comes after WM_DESTROY. Per-window data is therefore
// best released in WM_NCDESTROY, since messages can still arrive between the two.
inline constexpr UINT WM_NCCREATE = 0x0081;
inline constexpr UINT WM_NCDESTROY = 0x0082;
inline constexpr UINT WM_NCCALCSIZE = 0x0083;
inline constexpr UINT WM_NCHITTEST = 0x0084;
inline constexpr UINT WM_NCPAINT = 0x0085;
inline constexpr UINT WM_NCACTIVATE = 0x0086;
inline constexpr UINT WM_GETDLGCODE = 0x0087;
// The frame's mouse messages mirror the client ones at a distance of 0x0160: 0x00A1 + 0x0160 =
// 0x0201, WM_LBUTTONDOWN. Their wParam holds an HT code instead of MK_ bits, and their lParam
// holds screen coordinates instead of client ones.
inline constexpr UINT WM_NCMOUSEMOVE = 0x00A0;
inline constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
inline constexpr UINT WM_NCLBUTTONUP = 0x00A2;
inline constexpr UINT WM_NCLBUTTONDBLCLK = 0x00A3;
inline constexpr UINT WM_NCRBUTTONDOWN = 0x00A4;
inline constexpr UINT WM_NCRBUTTONUP = 0x00A5;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_KEYUP = 0x0101;
inline constexpr UINT WM_CHAR = 0x0102;
// Each SYS key message is its plain counterpart plus 4, so 0x0100 becomes 0x0104 and 0x0102
// becomes 0x0106. They carry keys pressed with Alt, and a procedure that swallows them without
// calling DefWindowProc loses the keyboard access to menus.
inline constexpr UINT WM_SYSKEYDOWN = 0x0104;
inline constexpr UINT WM_SYSKEYUP = 0x0105;
inline constexpr UINT WM_SYSCHAR = 0x0106;
inline constexpr UINT WM_INITDIALOG = 0x0110;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_SYSCOMMAND = 0x0112;
inline constexpr UINT WM_TIMER = 0x0113;
inline constexpr UINT WM_HSCROLL = 0x0114;
inline constexpr UINT WM_VSCROLL = 0x0115;
inline constexpr UINT WM_INITMENU = 0x0116;
inline constexpr UINT WM_INITMENUPOPUP = 0x0117;
inline constexpr UINT WM_MENUSELECT = 0x011F;
inline constexpr UINT WM_MENUCHAR = 0x0120;
inline constexpr UINT WM_ENTERIDLE = 0x0121;
// Stands out of numeric order here; its value lies between WM_SHOWWINDOW and WM_ACTIVATEAPP. One
// message serves all kinds of control, and the answer is the brush for the control's background,
// so it is not a mere notification.
inline constexpr UINT WM_CTLCOLOR = 0x0019;
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;
inline constexpr UINT WM_RBUTTONUP = 0x0205;
inline constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
inline constexpr UINT WM_MBUTTONDOWN = 0x0207;
inline constexpr UINT WM_MBUTTONUP = 0x0208;
inline constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
// The control messages below count up from here and overlap, because each control class has its
// own meanings: WM_USER + 1 is BM_SETCHECK to a button, LB_ADDSTRING to a list box, EM_SETSEL to
// an edit control and CB_LIMITTEXT to a combo box. Sending one to the wrong class does something
// else without an error.
inline constexpr UINT WM_USER = 0x0400;

// Bits that combine in the wParam of the client mouse messages: a drag with the left button and
// Ctrl held gives 0x0001 | 0x0008 = 0x0009. Test them with &, not with ==.
inline constexpr WPARAM MK_LBUTTON = 0x0001;
inline constexpr WPARAM MK_RBUTTON = 0x0002;
inline constexpr WPARAM MK_SHIFT = 0x0004;
inline constexpr WPARAM MK_CONTROL = 0x0008;
inline constexpr WPARAM MK_MBUTTON = 0x0010;

// One value out of five in the wParam of WM_SIZE, not bits: 3 is SIZE_MAXSHOW, not a mix of 1 and
// 2.
inline constexpr WPARAM SIZE_RESTORED = 0;
inline constexpr WPARAM SIZE_MINIMIZED = 1;
inline constexpr WPARAM SIZE_MAXIMIZED = 2;
inline constexpr WPARAM SIZE_MAXSHOW = 3;
inline constexpr WPARAM SIZE_MAXHIDE = 4;

inline constexpr WPARAM WA_INACTIVE = 0;
inline constexpr WPARAM WA_ACTIVE = 1;
inline constexpr WPARAM WA_CLICKACTIVE = 2;

// Windows uses the low four bits of a WM_SYSCOMMAND wParam for itself, so mask before comparing:
// 0xF012 & 0xFFF0 = 0xF010, which is SC_MOVE.
inline constexpr WPARAM SC_SIZE = 0xF000;
inline constexpr WPARAM SC_MOVE = 0xF010;
inline constexpr WPARAM SC_MINIMIZE = 0xF020;
inline constexpr WPARAM SC_MAXIMIZE = 0xF030;
inline constexpr WPARAM SC_NEXTWINDOW = 0xF040;
inline constexpr WPARAM SC_PREVWINDOW = 0xF050;
inline constexpr WPARAM SC_CLOSE = 0xF060;
inline constexpr WPARAM SC_VSCROLL = 0xF070;
inline constexpr WPARAM SC_HSCROLL = 0xF080;
inline constexpr WPARAM SC_MOUSEMENU = 0xF090;
inline constexpr WPARAM SC_KEYMENU = 0xF100;
inline constexpr WPARAM SC_ARRANGE = 0xF110;
inline constexpr WPARAM SC_RESTORE = 0xF120;
inline constexpr WPARAM SC_TASKLIST = 0xF130;

// The first two codes are negative, so a WM_NCHITTEST answer must stay signed. Squeezed into an
// unsigned 16-bit word, HTTRANSPARENT becomes 0xFFFF and no longer equals -1.
inline constexpr int HTERROR = -2;
inline constexpr int HTTRANSPARENT = -1;
inline constexpr int HTNOWHERE = 0;
inline constexpr int HTCLIENT = 1;
inline constexpr int HTCAPTION = 2;
inline constexpr int HTSYSMENU = 3;
inline constexpr int HTSIZE = 4;
inline constexpr int HTMENU = 5;
inline constexpr int HTHSCROLL = 6;
inline constexpr int HTVSCROLL = 7;
inline constexpr int HTMINBUTTON = 8;
inline constexpr int HTMAXBUTTON = 9;
// The sizing edges and corners run without a gap from 10 to 17, so a range test from HTLEFT to
// HTBOTTOMRIGHT covers them all. HTBORDER, 18, lies outside it: a border that cannot be sized.
inline constexpr int HTLEFT = 10;
inline constexpr int HTRIGHT = 11;
inline constexpr int HTTOP = 12;
inline constexpr int HTTOPLEFT = 13;
inline constexpr int HTTOPRIGHT = 14;
inline constexpr int HTBOTTOM = 15;
inline constexpr int HTBOTTOMLEFT = 16;
inline constexpr int HTBOTTOMRIGHT = 17;
inline constexpr int HTBORDER = 18;

// ---- Virtual keys -------------------------------------------------------------

inline constexpr WORD VK_LBUTTON = 0x01;
inline constexpr WORD VK_RBUTTON = 0x02;
inline constexpr WORD VK_CANCEL = 0x03;
inline constexpr WORD VK_MBUTTON = 0x04;
inline constexpr WORD VK_BACK = 0x08;
inline constexpr WORD VK_TAB = 0x09;
inline constexpr WORD VK_RETURN = 0x0D;
inline constexpr WORD VK_SHIFT = 0x10;
inline constexpr WORD VK_CONTROL = 0x11;
// The Alt key. Letters and digits have no constants here; their virtual keys equal the ASCII codes
// of the capitals and digits, so the A key is 'A' for either case.
inline constexpr WORD VK_MENU = 0x12;
inline constexpr WORD VK_PAUSE = 0x13;
inline constexpr WORD VK_CAPITAL = 0x14;
inline constexpr WORD VK_ESCAPE = 0x1B;
inline constexpr WORD VK_SPACE = 0x20;
inline constexpr WORD VK_PRIOR = 0x21;
inline constexpr WORD VK_NEXT = 0x22;
inline constexpr WORD VK_END = 0x23;
inline constexpr WORD VK_HOME = 0x24;
inline constexpr WORD VK_LEFT = 0x25;
inline constexpr WORD VK_UP = 0x26;
inline constexpr WORD VK_RIGHT = 0x27;
inline constexpr WORD VK_DOWN = 0x28;
inline constexpr WORD VK_INSERT = 0x2D;
inline constexpr WORD VK_DELETE = 0x2E;
// The function keys are consecutive, so key n is VK_F1 + n - 1: F10 is 0x70 + 9 = 0x79.
inline constexpr WORD VK_F1 = 0x70;
inline constexpr WORD VK_F2 = 0x71;
inline constexpr WORD VK_F3 = 0x72;
inline constexpr WORD VK_F4 = 0x73;
inline constexpr WORD VK_F5 = 0x74;
inline constexpr WORD VK_F6 = 0x75;
inline constexpr WORD VK_F7 = 0x76;
inline constexpr WORD VK_F8 = 0x77;
inline constexpr WORD VK_F9 = 0x78;
inline constexpr WORD VK_F10 = 0x79;
inline constexpr WORD VK_F11 = 0x7A;
inline constexpr WORD VK_F12 = 0x7B;
inline constexpr WORD VK_SUBTRACT = 0x6D;  // the hyphen of the numeric pad

// ---- Window classes and windows -------------------------------------------------

inline constexpr UINT CS_VREDRAW = 0x0001;
inline constexpr UINT CS_HREDRAW = 0x0002;
// Without this style the second press of a double click arrives as another WM_LBUTTONDOWN, and
// WM_LBUTTONDBLCLK is not sent to windows of the class.
inline constexpr UINT CS_DBLCLKS = 0x0008;
inline constexpr UINT CS_OWNDC = 0x0020;
inline constexpr UINT CS_PARENTDC = 0x0080;
inline constexpr UINT CS_SAVEBITS = 0x0800;

// Filled by the caller for RegisterClass, and by GetClassInfo in the other direction. The class
// must be registered before CreateWindow can name it. The numbers and pointers start at zero, so a
// caller sets only what it needs, but lpfnWndProc and lpszClassName have no useful default.
struct WNDCLASS {
  UINT style = 0;
  WNDPROC lpfnWndProc = nullptr;
  int cbClsExtra = 0;
  // Extra bytes for each window of the class. In Windows they are reached by offsets from 0
  // upwards, which is why the predefined GWL_ and GWW_ indexes are negative.
  int cbWndExtra = 0;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  // The added one keeps colour index 0 apart from a null brush: index 5 is stored as 6, and 0
  // means that the class erases no background.
  HBRUSH hbrBackground;  // a brush, or a system colour index plus one
  LPCSTR lpszMenuName = nullptr;
  LPCSTR lpszClassName = nullptr;
};

BOOL RegisterClass(const WNDCLASS* windowClass);
BOOL UnregisterClass(LPCSTR className, HINSTANCE instance);
BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* windowClass);

// Zero, so it cannot be tested with &. A window is overlapped when neither WS_POPUP nor WS_CHILD
// is set.
inline constexpr DWORD WS_OVERLAPPED = 0x00000000;
inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_MINIMIZE = 0x20000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_DISABLED = 0x08000000;
inline constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
inline constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
inline constexpr DWORD WS_MAXIMIZE = 0x01000000;
// Both WS_BORDER and WS_DLGFRAME: 0x00800000 | 0x00400000. A test for a caption must compare the
// whole mask, (style & WS_CAPTION) == WS_CAPTION, or a window with a plain border passes too.
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_BORDER = 0x00800000;
inline constexpr DWORD WS_DLGFRAME = 0x00400000;
inline constexpr DWORD WS_VSCROLL = 0x00200000;
inline constexpr DWORD WS_HSCROLL = 0x00100000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_THICKFRAME = 0x00040000;
// WS_GROUP and WS_TABSTOP share their bits with WS_MINIMIZEBOX and WS_MAXIMIZEBOX below. On a
// control the bits steer keyboard movement; on a window with a caption they are the two boxes.
// Look at the kind of window before reading them.
inline constexpr DWORD WS_GROUP = 0x00020000;
inline constexpr DWORD WS_TABSTOP = 0x00010000;
inline constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
inline constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
// Adds up to 0x00CF0000. WS_VISIBLE is not part of it, so such a window stays hidden until
// ShowWindow.
inline constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
inline constexpr DWORD WS_POPUPWINDOW = WS_POPUP | WS_BORDER | WS_SYSMENU;

inline constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001;
inline constexpr DWORD WS_EX_TOPMOST = 0x00000008;

// The cast turns the 16-bit pattern 0x8000 into -32768, as a 16-bit int would hold it. Code that
// compares a coordinate with a plain 0x8000, which is 32768 in a wider int, does not match it.
inline constexpr int CW_USEDEFAULT = static_cast<std::int16_t>(0x8000);

// The form without an extended style. For a WS_CHILD window menuOrId is the control's number, the
// one GetDlgItem looks for and WM_COMMAND reports; for other windows it is the menu. The value of
// param comes back as lpCreateParams.
HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menuOrId, HINSTANCE instance, void* param);
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                    void* param);
// Describes the window being made to WM_NCCREATE and WM_CREATE. It travels in lParam as a token,
// so the receiver gets at it through PointerFromLParam, not with a cast. The size and position
// stand in the reverse order of the CreateWindow arguments, so filling it by position mixes them
// up.
struct CREATESTRUCT {
  void* lpCreateParams = nullptr;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy = 0;
  int cx = 0;
  int y = 0;
  int x = 0;
  // Signed, while the WS_ constants are DWORD: with WS_POPUP, the top bit, set, the value is
  // negative. Convert it to DWORD before comparing or shifting it.
  LONG style = 0;
  LPCSTR lpszName = nullptr;
  LPCSTR lpszClass = nullptr;
  DWORD dwExStyle = 0;
};
// Takes the child windows and owned windows along, so their handles are stale as well afterwards.
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
// Also depends on the parents: a child with WS_VISIBLE set under a hidden parent does not count as
// visible.
BOOL IsWindowVisible(HWND window);
BOOL IsWindowEnabled(HWND window);
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsIconic(HWND window);
BOOL IsZoomed(HWND window);
BOOL IsChild(HWND parent, HWND window);
// For an owned popup this gives the owner, not a parent; GetWindow with GW_OWNER asks for the
// owner alone.
HWND GetParent(HWND window);
HWND GetDesktopWindow();
HWND GetActiveWindow();
HWND SetActiveWindow(HWND window);
HWND GetFocus();
HWND SetFocus(HWND window);
HWND GetCapture();
// Until ReleaseCapture the mouse messages go to this window even when the pointer is elsewhere, so
// client coordinates can be negative or beyond the client area. Drag code must read them as
// signed.
HWND SetCapture(HWND window);
void ReleaseCapture();
HWND WindowFromPoint(POINT point);

inline constexpr int GW_HWNDFIRST = 0;
inline constexpr int GW_HWNDLAST = 1;
inline constexpr int GW_HWNDNEXT = 2;
inline constexpr int GW_HWNDPREV = 3;
inline constexpr int GW_OWNER = 4;
inline constexpr int GW_CHILD = 5;
HWND GetWindow(HWND window, UINT relation);

inline constexpr int GWL_WNDPROC = -4;
inline constexpr int GWL_STYLE = -16;
inline constexpr int GWL_EXSTYLE = -20;
// Read with GetWindowWord, hence GWW_ instead of GWL_. GetDlgCtrlID gives the same number.
inline constexpr int GWW_ID = -12;
// Ours: one LONG per window for the framework's object, free for any use.
inline constexpr int GWL_USERDATA = -21;
// A GWL_WNDPROC value is a token, since a procedure does not fit a LONG;
// these convert, and SubclassWindow (spelled as windowsx.h spells it) sets
// a new procedure and returns the one it replaces.
LONG LongFromProcedure(WNDPROC procedure);
WNDPROC ProcedureFromLong(LONG value);
// The replaced procedure must be kept and called through CallWindowProc for whatever the new one
// does not handle; otherwise the control loses its own behaviour.
WNDPROC SubclassWindow(HWND window, WNDPROC procedure);
LONG GetWindowLong(HWND window, int index);
// Returns the earlier value, so 0 may be a valid answer as well as a failure. With GWL_WNDPROC,
// value has to come from LongFromProcedure. After changing a style bit that alters the frame, call
// SetWindowPos with SWP_FRAMECHANGED, or the old frame stays.
LONG SetWindowLong(HWND window, int index, LONG value);
WORD GetWindowWord(HWND window, int index);
int GetDlgCtrlID(HWND window);
int GetClassName(HWND window, LPSTR buffer, int size);

inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_NORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_MAXIMIZE = 3;
inline constexpr int SW_SHOWNOACTIVATE = 4;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_SHOWMINNOACTIVE = 7;
inline constexpr int SW_SHOWNA = 8;
inline constexpr int SW_RESTORE = 9;
// The result tells whether the window was visible before, not whether the call succeeded.
BOOL ShowWindow(HWND window, int command);

// These four are special values for the insertAfter argument of SetWindowPos, not windows.
// HWND_TOP equals a null handle, so leaving insertAfter null raises the window unless SWP_NOZORDER
// is given.
inline const HWND HWND_TOP = HWND(0);
inline const HWND HWND_BOTTOM = HWND(1);
inline const HWND HWND_TOPMOST = HWND(0xFFFFFFFFu);
inline const HWND HWND_NOTOPMOST = HWND(0xFFFFFFFEu);
// Most of these bits switch something off, so flags of 0 move, size, reorder and activate the
// window. To refresh only the frame, pass 0x0001 | 0x0002 | 0x0004 | 0x0010 | 0x0020 = 0x0037; the
// position and size arguments are then ignored.
inline constexpr UINT SWP_NOSIZE = 0x0001;
inline constexpr UINT SWP_NOMOVE = 0x0002;
inline constexpr UINT SWP_NOZORDER = 0x0004;
inline constexpr UINT SWP_NOREDRAW = 0x0008;
inline constexpr UINT SWP_NOACTIVATE = 0x0010;
inline constexpr UINT SWP_FRAMECHANGED = 0x0020;
inline constexpr UINT SWP_DRAWFRAME = SWP_FRAMECHANGED;
inline constexpr UINT SWP_SHOWWINDOW = 0x0040;
inline constexpr UINT SWP_HIDEWINDOW = 0x0080;
inline constexpr UINT SWP_NOCOPYBITS = 0x0100;
inline constexpr UINT SWP_NOOWNERZORDER = 0x0200;
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);
// For a child, x and y count from the parent's client area; for a top-level window, from the
// screen. A rectangle from GetWindowRect must go through ScreenToClient of the parent before it
// can move a child.
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL BringWindowToTop(HWND window);
// Lines up the desktop's icons along the bottom of the screen, closing the
// gaps; the height of a row of icons (0 when there are none).
UINT ArrangeIconicWindows(HWND parent);

// Left and top are 0, so right and bottom are the width and height. GetWindowRect gives screen
// coordinates and includes the frame, so the two rectangles cannot be compared directly.
void GetClientRect(HWND window, RECT* rect);
void GetWindowRect(HWND window, RECT* rect);
void ClientToScreen(HWND window, POINT* point);
void ScreenToClient(HWND window, POINT* point);

void SetWindowText(HWND window, LPCSTR text);
// The size counts the closing zero, while GetWindowTextLength does not: for "Open" the length is 4
// and the buffer needs 5. Longer text is cut off.
int GetWindowText(HWND window, LPSTR buffer, int size);
int GetWindowTextLength(HWND window);

inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CXVSCROLL = 2;
inline constexpr int SM_CYHSCROLL = 3;
inline constexpr int SM_CYCAPTION = 4;
inline constexpr int SM_CXBORDER = 5;
inline constexpr int SM_CYBORDER = 6;
inline constexpr int SM_CXDLGFRAME = 7;
inline constexpr int SM_CYDLGFRAME = 8;
inline constexpr int SM_CYVTHUMB = 9;
inline constexpr int SM_CXHTHUMB = 10;
inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;
inline constexpr int SM_CXCURSOR = 13;
inline constexpr int SM_CYCURSOR = 14;
inline constexpr int SM_CYMENU = 15;
inline constexpr int SM_CXFULLSCREEN = 16;
inline constexpr int SM_CYFULLSCREEN = 17;
inline constexpr int SM_CXMIN = 28;
inline constexpr int SM_CYMIN = 29;
inline constexpr int SM_CXSIZE = 30;
inline constexpr int SM_CYSIZE = 31;
inline constexpr int SM_CXFRAME = 32;
inline constexpr int SM_CYFRAME = 33;
inline constexpr int SM_CXDOUBLECLK = 36;
inline constexpr int SM_CYDOUBLECLK = 37;
// Later Windows: nonzero while the user's session ends.
inline constexpr int SM_SHUTTINGDOWN = 0x2000;
int GetSystemMetrics(int index);

// ---- Messages and the queue -------------------------------------------------------

struct MSG {
  // Null for messages that belong to no window, such as WM_QUIT.
  HWND hwnd;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  // The time and pt are those of the moment the message was made, not of its retrieval. A slow
  // program can so still tell a double click from two separate ones.
  DWORD time = 0;
  POINT pt;
};

// Waits until a message is there, and returns FALSE only for WM_QUIT. With first and last both 0
// nothing is filtered out; a null window takes the messages of all the caller's windows.
BOOL GetMessage(MSG* message, HWND window, UINT first, UINT last);
inline constexpr UINT PM_NOREMOVE = 0x0000;
inline constexpr UINT PM_REMOVE = 0x0001;
// Returns at once, with FALSE when nothing waits. It also returns TRUE for WM_QUIT, so a loop
// built on it has to check the message for that itself. With PM_NOREMOVE the same message is found
// again next time.
BOOL PeekMessage(MSG* message, HWND window, UINT first, UINT last, UINT remove);
// Queues the message and returns before it is handled, whereas SendMessage runs the window
// procedure and brings back its answer. A pointer token that is posted needs care: the object must
// still exist, and the token must not have expired, when the message is read.
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LONG DispatchMessage(const MSG* message);
// Must come before DispatchMessage in the loop: it turns a WM_KEYDOWN into a posted WM_CHAR and
// leaves the message itself unchanged. Without it no characters reach the edit controls.
BOOL TranslateMessage(const MSG* message);
// Only asks for the end: it returns at once, and the loop stops when it gets to WM_QUIT. The exit
// code arrives there as wParam.
void PostQuitMessage(int exitCode);
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL WaitMessage();
DWORD GetMessageTime();
// The x is in the low word and y in the high word, in screen pixels, for the message last fetched.
// GetCursorPos gives the position now, which may have moved on.
DWORD GetMessagePos();

// Win16 passes far pointers in the 32-bit lParam (WM_CREATE's CREATESTRUCT,
// WM_SETTEXT, WM_GETTEXT, LB_ADDSTRING, ...). Our pointers are wider, so such
// a pointer travels as a token: LParamFromPointer registers it and
// PointerFromLParam gives it back (null for a value that is no token). A
// token stays valid for the next 4095 registrations, far longer than the
// message that carries it; after that it has expired and gives null, like
// a stale handle.
LPARAM LParamFromPointer(const void* pointer);
// The token carries only the address: neither the type nor const survives, so the message number
// must tell what to cast to. It does not keep the object alive either. Check for null before use,
// since an expired token gives that too.
void* PointerFromLParam(LPARAM lParam);

inline constexpr int MA_ACTIVATE = 1;
inline constexpr int MA_ACTIVATEANDEAT = 2;
inline constexpr int MA_NOACTIVATE = 3;

// ---- Painting -------------------------------------------------------------------

struct PAINTSTRUCT {
  HDC hdc;
  // TRUE means that the background still has to be erased by the painter, because WM_ERASEBKGND
  // was not handled.
  BOOL fErase = FALSE;
  // The rectangle around the part to be redrawn, in client coordinates; drawing outside it is
  // clipped away.
  RECT rcPaint;
  BOOL fRestore = FALSE;
  BOOL fIncUpdate = FALSE;
  BYTE rgbReserved[16] = {};
};

// Marks the invalid area as valid, besides giving the DC. A WM_PAINT handler that leaves it out
// gets WM_PAINT again without end. Use it only while handling WM_PAINT, and pair it with EndPaint;
// at other times use GetDC.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
void EndPaint(HWND window, const PAINTSTRUCT* paint);
HDC GetDC(HWND window);  // a null window: the whole screen
HDC GetWindowDC(HWND window);
// Pairs with GetDC and GetWindowDC. A DC from BeginPaint goes back through EndPaint instead.
int ReleaseDC(HWND window, HDC dc);
// Draws nothing now: it adds to the invalid area, and WM_PAINT follows once the queue is otherwise
// empty, so several calls lead to one repaint. A null rect means the whole client area.
void InvalidateRect(HWND window, const RECT* rect, BOOL erase);
void ValidateRect(HWND window, const RECT* rect);
// Sends WM_PAINT straight to the window procedure, past the queue, and only when some area is
// invalid. Used after InvalidateRect when the change must show before a long piece of work.
void UpdateWindow(HWND window);
BOOL GetUpdateRect(HWND window, RECT* rect, BOOL erase);

// ---- Timers ---------------------------------------------------------------------

UINT SetTimer(HWND window, UINT id, UINT elapse, TIMERPROC procedure);
// Takes the same window and id as SetTimer; for a timer without a window the id is the one
// SetTimer returned. A WM_TIMER already in the queue may still arrive afterwards.
BOOL KillTimer(HWND window, UINT id);

// The caret: one for the whole system, owned by the window that made it,
// an inverted rectangle that blinks while shown. ShowCaret and HideCaret
// nest; a new caret starts hidden.
BOOL CreateCaret(HWND window, HBITMAP bitmap, int width, int height);  // bitmap: null only
BOOL DestroyCaret();
BOOL SetCaretPos(int x, int y);
BOOL GetCaretPos(POINT* point);
BOOL ShowCaret(HWND window);
// Two calls need two ShowCaret calls before the caret is seen again. Drawing outside WM_PAINT
// should be enclosed in such a pair, because the caret is drawn by inversion and would leave
// traces on changed pixels.
BOOL HideCaret(HWND window);
UINT GetCaretBlinkTime();
BOOL SetCaretBlinkTime(UINT milliseconds);
DWORD GetCurrentTime();
// Milliseconds in 32 bits, so it wraps after about 49.7 days. Compare by unsigned subtraction, now
// - start: 0x00000010 - 0xFFFFFFF0 = 0x20, or 32 ms, even across the wrap; now > start fails
// there.
DWORD GetTickCount();

// ---- Keyboard -------------------------------------------------------------------

int GetKeyState(int virtualKey);
// Tells the state at this moment, while GetKeyState tells it as of the last message fetched. When
// handling a key message use GetKeyState, or a Shift released meanwhile is missed.
int GetAsyncKeyState(int virtualKey);

// ---- Menus ------------------------------------------------------------------------

inline constexpr UINT MF_BYCOMMAND = 0x0000;
// Says how the item argument is meant. MF_BYCOMMAND is 0, so leaving this bit out means a command
// number; the bit is combined with the state, as in 0x0400 | 0x0001 = 0x0401 to gray an item by
// position.
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT MF_ENABLED = 0x0000;
// Grayed items look dim and cannot be chosen; MF_DISABLED ones cannot be chosen but look normal.
// MF_ENABLED is 0, so an item is enabled when both bits are clear.
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010;

HMENU GetSystemMenu(HWND window, BOOL revert);
BOOL AppendMenu(HMENU menu, UINT flags, UINT idNewItem, LPCSTR text);
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT idNewItem, LPCSTR text);
// Later items move up by one after a deletion, so delete by position from the highest down:
// deleting 2 and then 3 removes the items that were at 2 and 4.
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
int CheckMenuItem(HMENU menu, UINT item, UINT check);
BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable);
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position);
int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags);

// ---- Resources: cursors, icons, accelerators ------------------------------------------

// A resource name is a text or a small number made with MAKEINTRESOURCE.
inline LPCSTR MAKEINTRESOURCE(WORD id) {
  // Puts the number itself in the pointer, so the result must not be read as text. Widening to
  // uintptr_t first fills the upper bits with zero, which IS_INTRESOURCE relies on.
  return reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(id));
}
// True for pointer values up to 0xFFFF, on the ground that no real text lies at so low an address:
// 32512 counts as a number. A null name counts as the number 0, so test for null first where it
// means something else. Ask this before any string function touches a name.
inline bool IS_INTRESOURCE(LPCSTR name) {
  return reinterpret_cast<std::uintptr_t>(name) <= 0xFFFFu;
}
inline const LPCSTR IDC_ARROW = MAKEINTRESOURCE(32512);
inline const LPCSTR IDC_IBEAM = MAKEINTRESOURCE(32513);
inline const LPCSTR IDC_WAIT = MAKEINTRESOURCE(32514);
inline const LPCSTR IDC_CROSS = MAKEINTRESOURCE(32515);
inline const LPCSTR IDC_SIZE = MAKEINTRESOURCE(32640);
inline const LPCSTR IDC_SIZENWSE = MAKEINTRESOURCE(32642);
inline const LPCSTR IDC_SIZENESW = MAKEINTRESOURCE(32643);
inline const LPCSTR IDC_SIZEWE = MAKEINTRESOURCE(32644);
inline const LPCSTR IDC_SIZENS = MAKEINTRESOURCE(32645);
// The same number as IDC_ARROW. What it stands for depends on whether LoadIcon or LoadCursor gets
// it.
inline const LPCSTR IDI_APPLICATION = MAKEINTRESOURCE(32512);

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
// Lasts only until the next mouse movement if the window leaves WM_SETCURSOR to DefWindowProc,
// which puts the class cursor back. Returns the earlier cursor for restoring; a null cursor hides
// the pointer.
HCURSOR SetCursor(HCURSOR cursor);
BOOL GetCursorPos(POINT* point);
// Puts the pointer at a screen point, kept on the screen.
void SetCursorPos(int x, int y);
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);

inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FNOINVERT = 0x02;
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;
// One entry of an accelerator table. With FVIRTKEY set, key is a virtual key, otherwise a
// character code; the shift flags apply to virtual keys. Ctrl+F4 is fVirt 0x01 | 0x08 = 0x09 with
// key 0x73. The cmd value is what WM_COMMAND reports.
struct ACCEL {
  BYTE fVirt = 0;
  WORD key = 0;
  WORD cmd = 0;
};
HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name);
// Nonzero means that the key has been turned into a command and handled. The loop must then skip
// TranslateMessage and DispatchMessage, or the key acts twice.
int TranslateAccelerator(HWND window, HACCEL table, const MSG* message);

// ---- Dialogs ------------------------------------------------------------------------

inline constexpr DWORD DS_MODALFRAME = 0x80;
inline constexpr DWORD DS_SETFONT = 0x40;
inline constexpr DWORD DS_SYSMODAL = 0x02;

// The numbers start at 1, which leaves 0 for failure. In a dialog, Enter and Esc arrive as
// WM_COMMAND with IDOK and IDCANCEL even when no such buttons exist.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Runs its own message loop with the owner disabled, and returns only after EndDialog, with the
// result given there.
int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure);
// The param arrives as the lParam of WM_INITDIALOG. A pointer has to go through LParamFromPointer
// here and PointerFromLParam there.
int DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure,
                   LPARAM param);
// Returns at once and leaves the dialog to the caller's message loop, which must offer its
// messages to IsDialogMessage for Tab, Enter and Esc to work. Such a dialog is closed with
// DestroyWindow; EndDialog is for the modal ones.
HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure);
void EndDialog(HWND dialog, int result);
HWND GetDlgItem(HWND dialog, int id);
void SetDlgItemText(HWND dialog, int id, LPCSTR text);
int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
// When this returns nonzero the message has already been translated and dispatched, so the loop
// must not pass it on again.
BOOL IsDialogMessage(HWND dialog, MSG* message);
void CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
// Turns dialog units into pixels: a quarter of the average character width across and an eighth of
// its height down. With 8 by 16 characters, 40 across gives 40 * 8 / 4 = 80 and 14 down gives 14 *
// 16 / 8 = 28.
void MapDialogRect(HWND dialog, RECT* rect);
LONG GetDialogBaseUnits();
// Stops at controls with WS_TABSTOP and goes round at the end. GetNextDlgGroupItem stays within
// the controls from one WS_GROUP to the next, as the arrow keys do.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

inline constexpr LRESULT DLGC_WANTARROWS = 0x0001;
inline constexpr LRESULT DLGC_WANTTAB = 0x0002;
inline constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
// The same bit as DLGC_WANTALLKEYS. These bits answer WM_GETDLGCODE and tell the dialog which keys
// to leave to the control, or what kind of control it is.
inline constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;
inline constexpr LRESULT DLGC_HASSETSEL = 0x0008;
inline constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
inline constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
inline constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
inline constexpr LRESULT DLGC_WANTCHARS = 0x0080;
inline constexpr LRESULT DLGC_STATIC = 0x0100;
inline constexpr LRESULT DLGC_BUTTON = 0x2000;

// ---- Controls -------------------------------------------------------------------------

// Static
inline constexpr DWORD SS_LEFT = 0x00;
inline constexpr DWORD SS_CENTER = 0x01;
inline constexpr DWORD SS_RIGHT = 0x02;
// The low SS_ values are numbers, not bits: 3 is an icon, not centred plus right. Mask and compare
// them as a whole. SS_NOPREFIX is a true flag; it shows & as it is instead of underlining the next
// letter.
inline constexpr DWORD SS_ICON = 0x03;
inline constexpr DWORD SS_BLACKRECT = 0x04;
inline constexpr DWORD SS_GRAYRECT = 0x05;
inline constexpr DWORD SS_WHITERECT = 0x06;
inline constexpr DWORD SS_BLACKFRAME = 0x07;
inline constexpr DWORD SS_GRAYFRAME = 0x08;
inline constexpr DWORD SS_WHITEFRAME = 0x09;
inline constexpr DWORD SS_SIMPLE = 0x0B;
inline constexpr DWORD SS_LEFTNOWORDWRAP = 0x0C;
inline constexpr DWORD SS_NOPREFIX = 0x80;

// Buttons
inline constexpr DWORD BS_PUSHBUTTON = 0x00;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x01;
inline constexpr DWORD BS_CHECKBOX = 0x02;
// The AUTO kinds change their own check mark when clicked. The others only notify the parent,
// which must set it with BM_SETCHECK or CheckDlgButton. As with SS_, the kind is a number in the
// low bits, with BS_LEFTTEXT as a separate flag.
inline constexpr DWORD BS_AUTOCHECKBOX = 0x03;
inline constexpr DWORD BS_RADIOBUTTON = 0x04;
inline constexpr DWORD BS_3STATE = 0x05;
inline constexpr DWORD BS_AUTO3STATE = 0x06;
inline constexpr DWORD BS_GROUPBOX = 0x07;
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x09;
inline constexpr DWORD BS_LEFTTEXT = 0x20;
inline constexpr UINT BM_GETCHECK = WM_USER + 0;
inline constexpr UINT BM_SETCHECK = WM_USER + 1;
inline constexpr UINT BM_GETSTATE = WM_USER + 2;
inline constexpr UINT BM_SETSTATE = WM_USER + 3;
inline constexpr UINT BM_SETSTYLE = WM_USER + 4;
inline constexpr WORD BN_CLICKED = 0;
inline constexpr WORD BN_DOUBLECLICKED = 5;
inline constexpr UINT BST_UNCHECKED = 0;
inline constexpr UINT BST_CHECKED = 1;

// Scroll bars
inline constexpr DWORD SBS_HORZ = 0x0000;
inline constexpr DWORD SBS_VERT = 0x0001;
inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;
// For a window that is itself a scroll bar control; SB_HORZ and SB_VERT mean the bars in a
// window's own frame.
inline constexpr int SB_CTL = 2;
inline constexpr int SB_BOTH = 3;
inline constexpr WPARAM SB_LINEUP = 0;
inline constexpr WPARAM SB_LINELEFT = 0;
inline constexpr WPARAM SB_LINEDOWN = 1;
inline constexpr WPARAM SB_LINERIGHT = 1;
inline constexpr WPARAM SB_PAGEUP = 2;
inline constexpr WPARAM SB_PAGELEFT = 2;
inline constexpr WPARAM SB_PAGEDOWN = 3;
inline constexpr WPARAM SB_PAGERIGHT = 3;
inline constexpr WPARAM SB_THUMBPOSITION = 4;
// Arrives repeatedly during a drag, while SB_THUMBPOSITION arrives once on release. Windows that
// are slow to redraw may follow only the latter.
inline constexpr WPARAM SB_THUMBTRACK = 5;
inline constexpr WPARAM SB_TOP = 6;
inline constexpr WPARAM SB_LEFT = 6;
inline constexpr WPARAM SB_BOTTOM = 7;
inline constexpr WPARAM SB_RIGHT = 7;
inline constexpr WPARAM SB_ENDSCROLL = 8;
// Returns the earlier position. The thumb does not stay where the user drags it: the window
// handling WM_HSCROLL or WM_VSCROLL has to call this, or it jumps back.
int SetScrollPos(HWND window, int bar, int position, BOOL redraw);
int GetScrollPos(HWND window, int bar);
void SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL redraw);
void GetScrollRange(HWND window, int bar, int* minimum, int* maximum);

// List boxes
inline constexpr DWORD LBS_NOTIFY = 0x0001;
inline constexpr DWORD LBS_SORT = 0x0002;
inline constexpr DWORD LBS_NOREDRAW = 0x0004;
// Such a list is read and set item by item with LB_GETSEL and LB_SETSEL; the CURSEL messages are
// for lists with a single selection.
inline constexpr DWORD LBS_MULTIPLESEL = 0x0008;
inline constexpr DWORD LBS_HASSTRINGS = 0x0040;
inline constexpr DWORD LBS_USETABSTOPS = 0x0080;
inline constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
// Works out to 0x00A00003. It mixes LBS_ bits in the low word with WS_ bits in the high word of
// the same style value.
inline constexpr DWORD LBS_STANDARD = LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER;
inline constexpr UINT LB_ADDSTRING = WM_USER + 1;
// Puts the text at the index given even in an LBS_SORT list, so mixing it with LB_ADDSTRING upsets
// the order.
inline constexpr UINT LB_INSERTSTRING = WM_USER + 2;
inline constexpr UINT LB_DELETESTRING = WM_USER + 3;
inline constexpr UINT LB_RESETCONTENT = WM_USER + 5;
inline constexpr UINT LB_SETSEL = WM_USER + 6;
inline constexpr UINT LB_SETCURSEL = WM_USER + 7;
inline constexpr UINT LB_GETSEL = WM_USER + 8;
inline constexpr UINT LB_GETCURSEL = WM_USER + 9;
// Has no room for a buffer size. Ask LB_GETTEXTLEN first and add one for the closing zero; the
// buffer itself goes in as a pointer token.
inline constexpr UINT LB_GETTEXT = WM_USER + 10;
inline constexpr UINT LB_GETTEXTLEN = WM_USER + 11;
inline constexpr UINT LB_GETCOUNT = WM_USER + 12;
inline constexpr UINT LB_SELECTSTRING = WM_USER + 13;
inline constexpr UINT LB_GETTOPINDEX = WM_USER + 15;
inline constexpr UINT LB_FINDSTRING = WM_USER + 16;
inline constexpr UINT LB_SETTABSTOPS = WM_USER + 19;
inline constexpr UINT LB_SETTOPINDEX = WM_USER + 24;
inline constexpr UINT LB_GETITEMDATA = WM_USER + 26;
inline constexpr UINT LB_SETITEMDATA = WM_USER + 27;
inline constexpr LRESULT LB_OKAY = 0;
// Signed, so check for a negative answer before using it as an index. After LB_GETITEMDATA it is
// ambiguous, since an item may itself hold -1.
inline constexpr LRESULT LB_ERR = -1;
inline constexpr LRESULT LB_ERRSPACE = -2;
// Becomes 0xFFFE as a WORD. Compare it with a WORD: against LB_ERRSPACE or a plain -2 it is
// widened to 65534 and does not match.
inline constexpr WORD LBN_ERRSPACE = static_cast<WORD>(-2);
inline constexpr WORD LBN_SELCHANGE = 1;
inline constexpr WORD LBN_DBLCLK = 2;
inline constexpr WORD LBN_SELCANCEL = 3;
inline constexpr WORD LBN_SETFOCUS = 4;
inline constexpr WORD LBN_KILLFOCUS = 5;

// Edit controls (single-line)
inline constexpr DWORD ES_LEFT = 0x0000;
inline constexpr DWORD ES_AUTOHSCROLL = 0x0080;
inline constexpr DWORD ES_NOHIDESEL = 0x0100;
// EM_GETSEL answers MAKELONG(start, end); EM_SETSEL takes them in lParam
// (end -1: the end of the text; start -1: no selection).
inline constexpr UINT EM_GETSEL = WM_USER + 0;
// Selecting characters 2 up to but not including 5 takes lParam MAKELONG(2, 5) = 0x00050002.
inline constexpr UINT EM_SETSEL = WM_USER + 1;
inline constexpr UINT EM_GETMODIFY = WM_USER + 8;
inline constexpr UINT EM_SETMODIFY = WM_USER + 9;
inline constexpr UINT EM_REPLACESEL = WM_USER + 18;
inline constexpr UINT EM_LIMITTEXT = WM_USER + 21;  // wParam: the most characters; 0: no limit
inline constexpr WORD EN_SETFOCUS = 0x0100;
inline constexpr WORD EN_KILLFOCUS = 0x0200;
inline constexpr WORD EN_CHANGE = 0x0300;
// Sent before the changed text is drawn, while EN_CHANGE comes after. Setting the text from either
// one triggers it again, so guard against recursion.
inline constexpr WORD EN_UPDATE = 0x0400;
inline constexpr WORD EN_MAXTEXT = 0x0501;

// Combo boxes
inline constexpr DWORD CBS_SIMPLE = 0x0001;
inline constexpr DWORD CBS_DROPDOWN = 0x0002;
// The kind is a two-bit number: 3 is a drop-down list, although it also equals CBS_SIMPLE |
// CBS_DROPDOWN. Compare the two bits together.
inline constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
inline constexpr DWORD CBS_SORT = 0x0100;
inline constexpr DWORD CBS_HASSTRINGS = 0x0200;
inline constexpr UINT CB_GETEDITSEL = WM_USER + 0;
inline constexpr UINT CB_LIMITTEXT = WM_USER + 1;
inline constexpr UINT CB_SETEDITSEL = WM_USER + 2;
// The CB_ numbers do not line up with the LB_ ones: WM_USER + 3 adds a string here but is
// LB_DELETESTRING to a list box.
inline constexpr UINT CB_ADDSTRING = WM_USER + 3;
inline constexpr UINT CB_DELETESTRING = WM_USER + 4;
inline constexpr UINT CB_GETCOUNT = WM_USER + 6;
inline constexpr UINT CB_GETCURSEL = WM_USER + 7;
inline constexpr UINT CB_GETLBTEXT = WM_USER + 8;
inline constexpr UINT CB_GETLBTEXTLEN = WM_USER + 9;
inline constexpr UINT CB_INSERTSTRING = WM_USER + 10;
inline constexpr UINT CB_RESETCONTENT = WM_USER + 11;
inline constexpr UINT CB_FINDSTRING = WM_USER + 12;
inline constexpr UINT CB_SELECTSTRING = WM_USER + 13;
inline constexpr UINT CB_SETCURSEL = WM_USER + 14;
inline constexpr UINT CB_SHOWDROPDOWN = WM_USER + 15;
inline constexpr UINT CB_GETITEMDATA = WM_USER + 16;
inline constexpr UINT CB_SETITEMDATA = WM_USER + 17;
inline constexpr UINT CB_GETDROPPEDCONTROLRECT = WM_USER + 18;  // lParam: RECT*, screen pixels
inline constexpr UINT CB_GETDROPPEDSTATE = WM_USER + 23;
inline constexpr LRESULT CB_OKAY = 0;
inline constexpr LRESULT CB_ERR = -1;
inline constexpr WORD CBN_SELCHANGE = 1;
inline constexpr WORD CBN_DBLCLK = 2;
// Differs from LBN_SETFOCUS, which is 4; here 4 is the loss of focus. Only SELCHANGE and DBLCLK
// have the same codes in both families.
inline constexpr WORD CBN_SETFOCUS = 3;
inline constexpr WORD CBN_KILLFOCUS = 4;
inline constexpr WORD CBN_EDITCHANGE = 5;
inline constexpr WORD CBN_EDITUPDATE = 6;
inline constexpr WORD CBN_DROPDOWN = 7;

// ---- Message boxes ----------------------------------------------------------------------

inline constexpr UINT MB_OK = 0x0000;
// The type is built of one number from each hex digit: buttons, icon, default button, modality.
// MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 is 0x0004 + 0x0020 + 0x0100 = 0x0124. Mask a digit
// before comparing, since MB_ICONEXCLAMATION, 0x30, contains the bits of both 0x10 and 0x20.
inline constexpr UINT MB_OKCANCEL = 0x0001;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
inline constexpr UINT MB_YESNOCANCEL = 0x0003;
inline constexpr UINT MB_YESNO = 0x0004;
inline constexpr UINT MB_RETRYCANCEL = 0x0005;
inline constexpr UINT MB_ICONHAND = 0x0010;
inline constexpr UINT MB_ICONSTOP = MB_ICONHAND;
inline constexpr UINT MB_ICONQUESTION = 0x0020;
inline constexpr UINT MB_ICONEXCLAMATION = 0x0030;
inline constexpr UINT MB_ICONASTERISK = 0x0040;
inline constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr UINT MB_DEFBUTTON1 = 0x0000;
inline constexpr UINT MB_DEFBUTTON2 = 0x0100;
inline constexpr UINT MB_DEFBUTTON3 = 0x0200;
inline constexpr UINT MB_APPLMODAL = 0x0000;
inline constexpr UINT MB_SYSTEMMODAL = 0x1000;
inline constexpr UINT MB_TASKMODAL = 0x2000;
// Returns the ID of the button chosen, from IDOK to IDNO, or 0 on failure. Messages go on being
// dispatched while the box is up, so the caller's windows may be painted or get timers before this
// returns.
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
void MessageBeep(UINT type);
