// What a message box shows and where: its buttons from the MB_ type, and
// the placement of the wrapped text and the button row in the client area,
// sized to the text and the caption. Pixels, from the System font's base
// units; the box itself is centred on its monitor by the caller.
#pragma once

#include <string>
#include <vector>

#include "platform/kernel/windows_types.h"
#include "platform/user/dialogs/dialog_units.h"

namespace user {

struct MessageBoxButton {
  int id = 0;
  std::string text;
};

struct MessageBoxButtons {
  std::vector<MessageBoxButton> buttons;
  int defaultIndex = 0;
  int escapeId = 0;  // what Escape answers; 0: Escape does nothing
};
MessageBoxButtons ButtonsOfMessageBox(UINT type);

struct MessageBoxLayout {
  SIZE client;
  RECT text;
  std::vector<RECT> buttons;
};

// The widest a line of message text may be on a screen this wide.
int MessageTextWidthLimit(int screenWidth);

MessageBoxLayout LayoutMessageBox(SIZE text, int captionWidth, int buttonCount,
                                  DialogBaseUnits base);

}  // namespace user
