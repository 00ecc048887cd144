// The Windows 3.1 VGA metrics of the frame, icons and input that the window
// system draws and measures with; GetSystemMetrics reports the same values.
#pragma once

namespace user {

inline constexpr int kBorder = 1;          // SM_CXBORDER
inline constexpr int kThickFrame = 4;      // SM_CXFRAME: sizing border with its lines
inline constexpr int kDialogFrame = 4;     // SM_CXDLGFRAME
inline constexpr int kCaption = 20;        // SM_CYCAPTION: the bar and the line below it
inline constexpr int kCaptionButton = 18;  // SM_CXSIZE: a caption button without its line
inline constexpr int kScrollBar = 17;      // SM_CXVSCROLL
inline constexpr int kIcon = 32;           // SM_CXICON
inline constexpr int kCursor = 32;
inline constexpr int kMenuBar = 18;         // SM_CYMENU
inline constexpr int kMinTrackWidth = 100;  // SM_CXMIN
inline constexpr int kMinTrackHeight = 27;  // SM_CYMIN
inline constexpr int kIconSpacing = 77;     // WIN.INI IconSpacing
inline constexpr int kIconTitleLines = 3;   // WIN.INI IconTitleWrap wraps onto this many
inline constexpr int kIconTitleWidth = kIconSpacing - 4;
inline constexpr int kIconRowHeight = kIcon + kIconTitleLines * 16 + 6;
inline constexpr int kDoubleClickTime = 452;  // ms, WIN.INI DoubleClickSpeed
inline constexpr int kDoubleClickWidth = 4;   // the rectangle the second click must fall in
inline constexpr int kDoubleClickHeight = 4;
inline constexpr int kMaxTimers = 32;  // system-wide on 3.1

}  // namespace user
