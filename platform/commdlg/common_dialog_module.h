// The built-in module COMMDLG.DLL: its entries registered with the kernel,
// so that LoadLibrary("COMMDLG.DLL") and GetProcAddress reach them on a
// machine whose disk has the library (Windows 3.1).
#pragma once

namespace commdlg {

// Once at start-up, after the machine is set up; again: the same entries.
void RegisterCommonDialogModule();

}  // namespace commdlg
