// WM_GETMINMAXINFO: a window's own maximised size and place and the least
// and greatest size the user may give it. The window system offers the
// defaults of Windows (the work area filled with the sizing border just
// outside it; no smaller than SM_CXMIN x SM_CYMIN, no larger than the
// screen and its border) and the window procedure may change them.
#pragma once

#include "platform/user/user.h"
#include "platform/user/windows/window.h"

namespace user {

// Asks the window for its answer (offered the defaults for `workArea`) and keeps its track sizes in
// the window (the procedure may destroy it meanwhile: look it up again after).
MINMAXINFO AskMinMaxInfo(Window& window, const RECT& workArea);
// Where a window maximised into `workArea` goes.
RECT MaximizedRect(const MINMAXINFO& info, const RECT& workArea);
// A size kept within the track sizes.
SIZE TrackedSize(const MINMAXINFO& info, SIZE size);

}  // namespace user
