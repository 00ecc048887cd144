// Buttons and layout of message boxes.
#include "platform/user/dialogs/message_box_layout.h"

#include <algorithm>

#include "platform/user/user.h"

namespace user {

namespace {

constexpr UINT kTypeMask = 0x000F;
constexpr UINT kDefaultButtonMask = 0x0F00;

// In dialog units, as a template would give them.
constexpr int kMarginX = 8;
constexpr int kMarginTop = 8;
constexpr int kTextToButtons = 8;
constexpr int kMarginBottom = 6;
constexpr int kButtonWidth = 36;
constexpr int kButtonHeight = 12;
constexpr int kButtonGap = 8;
// Room beside the caption text for the system-menu box and some air.
constexpr int kCaptionAllowance = 24;

}  // namespace

MessageBoxButtons ButtonsOfMessageBox(UINT type) {
  MessageBoxButtons result;
  switch (type & kTypeMask) {
    case MB_OKCANCEL:
      result.buttons = {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
      result.escapeId = IDCANCEL;
      break;
    case MB_ABORTRETRYIGNORE:
      result.buttons = {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
      break;
    case MB_YESNOCANCEL:
      result.buttons = {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
      result.escapeId = IDCANCEL;
      break;
    case MB_YESNO:
      result.buttons = {{IDYES, "&Yes"}, {IDNO, "&No"}};
      break;
    case MB_RETRYCANCEL:
      result.buttons = {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
      result.escapeId = IDCANCEL;
      break;
    default:
      // A lone OK button is also what Escape answers.
      result.buttons = {{IDOK, "OK"}};
      result.escapeId = IDOK;
      break;
  }
  const int requested = (type & kDefaultButtonMask) >> 8;
  result.defaultIndex = requested < static_cast<int>(result.buttons.size()) ? requested : 0;
  return result;
}

int MessageTextWidthLimit(int screenWidth) { return screenWidth * 5 / 8; }

MessageBoxLayout LayoutMessageBox(SIZE text, int captionWidth, int buttonCount,
                                  DialogBaseUnits base) {
  const int marginX = DialogXToPixels(kMarginX, base);
  const int buttonWidth = DialogXToPixels(kButtonWidth, base);
  const int buttonHeight = DialogYToPixels(kButtonHeight, base);
  const int buttonGap = DialogXToPixels(kButtonGap, base);
  const int rowWidth = buttonCount * buttonWidth + std::max(0, buttonCount - 1) * buttonGap;

  MessageBoxLayout layout;
  layout.client.cx = std::max({text.cx + 2 * marginX, rowWidth + 2 * marginX,
                               captionWidth + DialogXToPixels(kCaptionAllowance, base)});
  const int textTop = DialogYToPixels(kMarginTop, base);
  const int textLeft = (layout.client.cx - text.cx) / 2;
  layout.text = RECT{textLeft, textTop, textLeft + text.cx, textTop + text.cy};

  const int rowTop = layout.text.bottom + DialogYToPixels(kTextToButtons, base);
  int x = (layout.client.cx - rowWidth) / 2;
  for (int i = 0; i < buttonCount; ++i) {
    layout.buttons.push_back(RECT{x, rowTop, x + buttonWidth, rowTop + buttonHeight});
    x += buttonWidth + buttonGap;
  }
  layout.client.cy = rowTop + buttonHeight + DialogYToPixels(kMarginBottom, base);
  return layout;
}

}  // namespace user
