// The help engine behind WinHelp: a help window, separate from the
// program's windows, that shows the topics of a help file and follows the
// links between them. One help window serves every caller; it stays until
// the last window that asked for help says HELP_QUIT.
#pragma once

#include "platform/kernel/windows_types.h"
#include "platform/user/user.h"

inline constexpr UINT HELP_CONTEXT = 0x0001;   // dwData: the topic's context number
inline constexpr UINT HELP_QUIT = 0x0002;      // the caller needs help no more
inline constexpr UINT HELP_INDEX = 0x0003;     // the contents topic (the 3.0 name)
inline constexpr UINT HELP_CONTENTS = 0x0003;  // the contents topic (the 3.1 name)
inline constexpr UINT HELP_HELPONHELP =
    0x0004;  // the contents of WINHELP.HLP, found as any help file
inline constexpr UINT HELP_CONTEXTPOPUP = 0x0008;  // shown in the help window, not in a popup
inline constexpr UINT HELP_FORCEFILE = 0x0009;     // make sure the file is the one shown
// Refused (WinHelp returns FALSE): nothing here asks for them.
inline constexpr UINT HELP_SETCONTENTS = 0x0005;
inline constexpr UINT HELP_KEY = 0x0101;
inline constexpr UINT HELP_COMMAND = 0x0102;
inline constexpr UINT HELP_PARTIALKEY = 0x0105;

// file: a help file name, with or without a directory; a ">window" suffix
// is accepted and ignored. Nonzero when the help window shows what was asked
// (or, for HELP_QUIT, when the caller has been let go).
BOOL WinHelp(HWND window, LPCSTR file, UINT command, DWORD data);
