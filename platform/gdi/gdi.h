// The Windows-named GDI surface of the emulated machine: device contexts,
// bitmaps, fonts and text, brushes, system colours. The program and the
// window system draw only through these calls. Behind them: the one screen
// framebuffer of the host, regions for clipping, FreeType glyphs.
#pragma once

#include "platform/kernel/windows_types.h"

// ---- Bitmaps and DIBs -------------------------------------------------------

struct BITMAPINFOHEADER {
  // Callers put the header's own size here, 40 for this struct.
  DWORD biSize = 0;
  LONG biWidth = 0;
  // In the DIB format a positive height means the rows are stored bottom-up.
  LONG biHeight = 0;
  WORD biPlanes = 0;
  WORD biBitCount = 0;
  DWORD biCompression = 0;
  DWORD biSizeImage = 0;
  LONG biXPelsPerMeter = 0;
  LONG biYPelsPerMeter = 0;
  // In the DIB format 0 means the full table for the bit depth, 256 entries at 8 bits.
  DWORD biClrUsed = 0;
  DWORD biClrImportant = 0;
};
// Nine 4-byte and two 2-byte fields make 36 + 4 = 40 without padding. DIB data is laid out this
// way, so a Windows type of another width must stop the build.
static_assert(sizeof(BITMAPINFOHEADER) == 40);

// Blue comes first in memory, while a COLORREF holds red in its low byte, so the two cannot be
// copied across as they are.
struct RGBQUAD {
  BYTE rgbBlue = 0;
  BYTE rgbGreen = 0;
  BYTE rgbRed = 0;
  BYTE rgbReserved = 0;
};

struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  // The table runs on past this one declared entry: 256 colours take 40 + 256 * 4 = 1064 bytes,
  // far more than sizeof(BITMAPINFO).
  RGBQUAD bmiColors[1];
};

inline constexpr DWORD BI_RGB = 0;
inline constexpr DWORD BI_RLE8 = 1;
inline constexpr DWORD BI_RLE4 = 2;
inline constexpr DWORD CBM_INIT = 0x04;
inline constexpr UINT DIB_RGB_COLORS = 0;
// Under this usage the colour table holds 16-bit palette indices instead of RGBQUADs, so 256
// entries take 512 bytes, not 1024.
inline constexpr UINT DIB_PAL_COLORS = 1;

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// The last two arguments are ours: the readable sizes of `bits` and `info` in
// bytes. Windows trusts the header; the stand-in never reads past either
// buffer and refuses (0) a header that does not fit them.
HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage, DWORD bitsSize, DWORD infoSize);

// ---- Device contexts --------------------------------------------------------

HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* initData);
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
int SaveDC(HDC dc);
// By the Windows convention `saved` is the number SaveDC returned, or -1 for the latest saved
// state.
BOOL RestoreDC(HDC dc, int saved);

// Windows returns the object that was selected before. Callers keep it and select it back before
// they delete their own object.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);
HGDIOBJ GetStockObject(int index);

// Stock indices share one number space: brushes 0 to 5, pens 6 to 8, so an index alone tells the
// kind of object.
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int SYSTEM_FONT = 13;

COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

int SetStretchBltMode(HDC dc, int mode);
int GetStretchBltMode(HDC dc);
inline constexpr int BLACKONWHITE = 1;
inline constexpr int WHITEONBLACK = 2;
inline constexpr int COLORONCOLOR = 3;

// ---- Blits ------------------------------------------------------------------

inline constexpr DWORD SRCCOPY = 0x00CC0020;
// The third byte of a raster operation is its truth table, with pattern F0, source CC and
// destination AA. Here CC | AA = EE; SRCAND is CC & AA = 88, and PATINVERT is F0 ^ AA = 5A.
inline constexpr DWORD SRCPAINT = 0x00EE0086;
inline constexpr DWORD SRCAND = 0x008800C6;
inline constexpr DWORD SRCINVERT = 0x00660046;
inline constexpr DWORD PATCOPY = 0x00F00021;
inline constexpr DWORD PATINVERT = 0x005A0049;
inline constexpr DWORD DSTINVERT = 0x00550009;
inline constexpr DWORD BLACKNESS = 0x00000042;
inline constexpr DWORD WHITENESS = 0x00FF0062;

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD rop);
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop);
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);

// ---- Brushes, pens and shapes -------------------------------------------------

HBRUSH CreateSolidBrush(COLORREF color);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL InvertRect(HDC dc, const RECT* rect);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC dc, int x, int y);

// ---- Fonts and text -----------------------------------------------------------

inline constexpr int LF_FACESIZE = 32;
struct LOGFONT {
  // FontFace::Realize takes a negative height as the em size in pixels, a positive one as the cell
  // height to fit, and 0 as the System font's 16-pixel cell.
  std::int16_t lfHeight = 0;
  // Above 0 this is the wanted average character width, reached by scaling the em horizontally. It
  // has no effect when the font states no average, or for the System font at height 0.
  std::int16_t lfWidth = 0;
  std::int16_t lfEscapement = 0;
  std::int16_t lfOrientation = 0;
  // From 600 up the mapper asks for a bold face; 0 is reported as FW_NORMAL in the metrics.
  std::int16_t lfWeight = 0;
  BYTE lfItalic = 0;
  BYTE lfUnderline = 0;
  BYTE lfStrikeOut = 0;
  BYTE lfCharSet = 0;
  BYTE lfOutPrecision = 0;
  BYTE lfClipPrecision = 0;
  BYTE lfQuality = 0;
  BYTE lfPitchAndFamily = 0;
  // A name may fill all 32 bytes with no terminating null, so readers must bound its length.
  char lfFaceName[LF_FACESIZE] = {};
};

inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;

struct TEXTMETRIC {
  // FontFace keeps this equal to tmAscent + tmDescent.
  int tmHeight = 0;
  int tmAscent = 0;
  int tmDescent = 0;
  // Cell height less em height, never below 0: a 16-pixel cell around a 14-pixel em gives 2.
  int tmInternalLeading = 0;
  int tmExternalLeading = 0;
  int tmAveCharWidth = 0;
  // Taken over characters 0x20 to 0xFF, not the whole font.
  int tmMaxCharWidth = 0;
  int tmWeight = 0;
  BYTE tmItalic = 0;
  BYTE tmUnderlined = 0;
  BYTE tmStruckOut = 0;
};

HFONT CreateFontIndirect(const LOGFONT* font);
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);

BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count);
inline constexpr UINT ETO_OPAQUE = 0x0002;
inline constexpr UINT ETO_CLIPPED = 0x0004;
BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                const int* spacing);
// Width in the low word, height in the high word, as Windows 3.x returns it.
DWORD GetTextExtent(HDC dc, LPCSTR text, int count);

// Being 0, this cannot be tested with &; left alignment is the absence of DT_CENTER and DT_RIGHT.
inline constexpr UINT DT_LEFT = 0x0000;
inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_RIGHT = 0x0002;
inline constexpr UINT DT_VCENTER = 0x0004;
inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_WORDBREAK = 0x0010;
inline constexpr UINT DT_EXPANDTABS = 0x0040;
inline constexpr UINT DT_NOCLIP = 0x0100;
// In Windows this measures the text into `rect` and draws nothing, which is why DrawText takes a
// writable rectangle.
inline constexpr UINT DT_CALCRECT = 0x0400;
inline constexpr UINT DT_NOPREFIX = 0x0800;
int DrawText(HDC dc, LPCSTR text, int count, RECT* rect, UINT format);

// ---- System colours -----------------------------------------------------------

inline constexpr int COLOR_SCROLLBAR = 0;
inline constexpr int COLOR_BACKGROUND = 1;
inline constexpr int COLOR_ACTIVECAPTION = 2;
inline constexpr int COLOR_INACTIVECAPTION = 3;
inline constexpr int COLOR_MENU = 4;
inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWFRAME = 6;
inline constexpr int COLOR_MENUTEXT = 7;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_CAPTIONTEXT = 9;
inline constexpr int COLOR_ACTIVEBORDER = 10;
inline constexpr int COLOR_INACTIVEBORDER = 11;
inline constexpr int COLOR_APPWORKSPACE = 12;
inline constexpr int COLOR_HIGHLIGHT = 13;
inline constexpr int COLOR_HIGHLIGHTTEXT = 14;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_GRAYTEXT = 17;
inline constexpr int COLOR_BTNTEXT = 18;
inline constexpr int COLOR_INACTIVECAPTIONTEXT = 19;
inline constexpr int COLOR_BTNHIGHLIGHT = 20;

COLORREF GetSysColor(int index);
