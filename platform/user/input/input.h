// Mouse and keyboard input: host events become WM_ mouse and key messages
// for the window under the cursor (or the capture) and the focus, with the
// button and key state, double-clicks and activation on click.
#pragma once

#include "platform/host/host.h"
#include "platform/user/user.h"
#include "platform/user/windows/window.h"

namespace user {

void HandleHostEvent(const host::InputEvent& event);
// The enabled window a click on a disabled one goes to instead: the
// window it owns that is up (a modal dialog), which becomes active.
Window* EnabledPopupOf(Window& disabled);
POINT CursorPoint();
// The MK_ flags of the buttons and keys held now.
WPARAM MouseKeyFlags();
bool KeyIsDown(WORD virtualKey);
// For TranslateMessage: whether the host sends the characters of keys
// itself, and the character it made from a key until the host's copy comes.
bool HostSendsCharacters();
void RememberMadeCharacter(int character);
// A menu chose an item by this key (a letter's virtual key): the host's
// character of the same press is dropped.
void ForgetCharacterOfMenuKey(WORD key);

// Alt or F10 pressed and released with no other key or button in between:
// the release's key message carries this bit, one of the bits of a key
// message's lParam that Windows keeps for its own use.
inline constexpr DWORD kPressedAloneBit = 0x02000000;
bool PressedAlone(LPARAM keyParam);
// A menu took the press of Alt or F10 (it closed on it): its release is
// then not a press alone.
void ForgetLonePress();
// A press that ends a mode holding the mouse (a menu, the menu mode): the
// mouse is let go and the press goes again to where it was aimed.
void PressAgainWhereAimed(UINT buttonDownMessage);

}  // namespace user
