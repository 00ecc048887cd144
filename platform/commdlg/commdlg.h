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
inline constexpr DWORD CF_ENABLETEMPLATE = 0x00000010;
inline constexpr DWORD CF_ENABLETEMPLATEHANDLE = 0x00000020;
inline constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;
inline constexpr DWORD CF_USESTYLE = 0x00000080;
inline constexpr DWORD CF_EFFECTS = 0x00000100;
inline constexpr DWORD CF_APPLY = 0x00000200;
inline constexpr DWORD CF_LIMITSIZE = 0x00002000;

// nFontType: what the chosen font is, in the high byte.
inline constexpr UINT BOLD_FONTTYPE = 0x0100;
inline constexpr UINT ITALIC_FONTTYPE = 0x0200;
inline constexpr UINT REGULAR_FONTTYPE = 0x0400;
inline constexpr UINT SCREEN_FONTTYPE = 0x2000;
inline constexpr UINT PRINTER_FONTTYPE = 0x4000;
inline constexpr UINT SIMULATED_FONTTYPE = 0x8000;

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
