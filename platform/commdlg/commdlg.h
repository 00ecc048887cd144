// The types of the common dialog library COMMDLG.DLL that a program needs to
// call its font chooser. The chooser itself is reached only through
// LoadLibrary("COMMDLG.DLL") and GetProcAddress(library, "CHOOSEFONT").
#pragma once

#include "platform/gdi/gdi.h"
#include "platform/kernel/windows_types.h"

inline constexpr DWORD CF_SCREENFONTS = 0x00000001;
inline constexpr DWORD CF_PRINTERFONTS = 0x00000002;
inline constexpr DWORD CF_SHOWHELP = 0x00000004;
inline constexpr DWORD CF_ENABLEHOOK = 0x00000008;
inline constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;
inline constexpr DWORD CF_USESTYLE = 0x00000080;
inline constexpr DWORD CF_EFFECTS = 0x00000100;
inline constexpr DWORD CF_APPLY = 0x00000200;
inline constexpr DWORD CF_LIMITSIZE = 0x00002000;

// The size a Windows 3.1 program passes in lStructSize: the record's size in
// the 16-bit layout with far pointers.
inline constexpr DWORD kChooseFontStructSize = 46;

struct CHOOSEFONT {
  DWORD lStructSize = 0;
  HWND hwndOwner;
  HDC hDC;
  LOGFONT* lpLogFont = nullptr;
  int iPointSize = 0;  // tenths of a point, filled by the chooser
  DWORD Flags = 0;
  COLORREF rgbColors = 0;
  LPARAM lCustData = 0;
  FARPROC lpfnHook = nullptr;
  LPCSTR lpTemplateName = nullptr;
  HINSTANCE hInstance;
  LPSTR lpszStyle = nullptr;
  UINT nFontType = 0;
  int nSizeMin = 0;
  int nSizeMax = 0;
};

using ChooseFontProc = BOOL (*)(CHOOSEFONT* request);
