// The window classes of the dialog manager and its controls: "#32770" for
// dialogs and "STATIC", "BUTTON", "SCROLLBAR", "LISTBOX", "COMBOBOX".
// Registered once by the window system at start-up (and again after a
// reset), before any dialog or control is created.
#pragma once

namespace user {

void RegisterControlClasses();

}  // namespace user
