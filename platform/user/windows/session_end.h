// The end of the user's session (the host's signals, a logout): the machine
// closes as for a close request of its main window, modal loops first, and
// from then on GetSystemMetrics(SM_SHUTTINGDOWN) is nonzero, as on Windows
// while the session ends, so the program knows that nobody is left to
// answer a message box.
#pragma once

namespace user {

void EndSession();
bool SessionIsEnding();

}  // namespace user
