// The built-in module COMMDLG.DLL: its entries registered with the kernel,
// so that LoadLibrary("COMMDLG.DLL") and GetProcAddress reach them: on
// Windows 3.1 from its system directory, and on either version wherever a
// COMMDLG.DLL file lies on the search.
#pragma once

namespace commdlg {

// Once at start-up, after the machine is set up; again: the same entries.
void RegisterCommonDialogModule();

}  // namespace commdlg
