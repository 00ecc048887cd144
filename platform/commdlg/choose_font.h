// ChooseFont, the entry "CHOOSEFONT" of the built-in COMMDLG.DLL: checks the
// request, opens the Font dialog on what it asks for and, on OK, writes the
// choice back into it.
#pragma once

#include "platform/commdlg/commdlg.h"

namespace commdlg {

// TRUE when the user chose a font with OK. FALSE, with the request left as
// it was, after Cancel, Escape or Close, and for a request this chooser
// cannot serve: a size other than the Win16 record's, no LOGFONT, no screen
// fonts asked for, a size limit upside down, or a hook or template of the
// caller's, which it has no means to run.
BOOL ChooseFont(CHOOSEFONT* request);

}  // namespace commdlg
