// COMMDLG.DLL's table of entries.
#include "platform/commdlg/common_dialog_module.h"

#include "platform/commdlg/choose_font.h"
#include "platform/kernel/module_registry.h"

namespace commdlg {

void RegisterCommonDialogModule() {
  // Every entry travels as a FARPROC, as GetProcAddress hands it out; the
  // caller turns it back into ChooseFontProc.
  const ChooseFontProc chooseFont = &ChooseFont;
  kernel::RegisterBuiltinModule("COMMDLG.DLL",
                                {{"CHOOSEFONT", reinterpret_cast<FARPROC>(chooseFont)}});
}

}  // namespace commdlg
