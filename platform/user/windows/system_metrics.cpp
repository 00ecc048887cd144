// GetSystemMetrics: the 3.1 VGA values, with the screen size of the host,
// and whether the session is ending.
#include "platform/gdi/screen.h"
#include "platform/user/user.h"
#include "platform/user/windows/metrics.h"
#include "platform/user/windows/session_end.h"

int GetSystemMetrics(int index) {
  const host::Surface& screen = gdi::Screen();
  switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
      return screen.Width();
    case SM_CYSCREEN:
      return screen.Height();
    case SM_CYFULLSCREEN:
      return screen.Height() - user::kCaption;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
      return user::kScrollBar;
    case SM_CYCAPTION:
      return user::kCaption;
    case SM_CXBORDER:
    case SM_CYBORDER:
      return user::kBorder;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
      return user::kDialogFrame;
    case SM_CXICON:
    case SM_CYICON:
      return user::kIcon;
    case SM_CXCURSOR:
    case SM_CYCURSOR:
      return user::kCursor;
    case SM_CYMENU:
      return user::kMenuBar;
    case SM_CXMIN:
      return user::kMinTrackWidth;
    case SM_CYMIN:
      return user::kMinTrackHeight;
    case SM_CXSIZE:
    case SM_CYSIZE:
      return user::kCaptionButton;
    case SM_CXFRAME:
    case SM_CYFRAME:
      return user::kThickFrame;
    case SM_CXDOUBLECLK:
      return user::kDoubleClickWidth;
    case SM_CYDOUBLECLK:
      return user::kDoubleClickHeight;
    case SM_SHUTTINGDOWN:
      return user::SessionIsEnding() ? 1 : 0;
    default:
      return 0;
  }
}
