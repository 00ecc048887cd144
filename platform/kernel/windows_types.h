// The Win16 basic types, handles and helper functions that every part of the
// emulated machine and the program share. Widths follow Windows 3.x where the
// program relies on them: WPARAM and UINT are 16 bits, LPARAM 32 bits.
// Handles are distinct types over an opaque number; 0 is the null handle.
#pragma once

#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using UINT = std::uint16_t;
using BOOL = int;
using WPARAM = std::uint16_t;
using LPARAM = std::int32_t;
using LRESULT = std::int32_t;
using COLORREF = std::uint32_t;  // 0x00BBGGRR
using LPSTR = char*;
using LPCSTR = const char*;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

constexpr WORD LOWORD(DWORD value) { return static_cast<WORD>(value & 0xFFFFu); }
constexpr WORD HIWORD(DWORD value) { return static_cast<WORD>((value >> 16) & 0xFFFFu); }
constexpr BYTE LOBYTE(WORD value) { return static_cast<BYTE>(value & 0xFFu); }
constexpr BYTE HIBYTE(WORD value) { return static_cast<BYTE>((value >> 8) & 0xFFu); }
constexpr LONG MAKELONG(WORD low, WORD high) {
  return static_cast<LONG>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16));
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high) { return MAKELONG(low, high); }
constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue) {
  return static_cast<COLORREF>(red) | (static_cast<COLORREF>(green) << 8) |
         (static_cast<COLORREF>(blue) << 16);
}
constexpr BYTE GetRValue(COLORREF color) { return static_cast<BYTE>(color & 0xFFu); }
constexpr BYTE GetGValue(COLORREF color) { return static_cast<BYTE>((color >> 8) & 0xFFu); }
constexpr BYTE GetBValue(COLORREF color) { return static_cast<BYTE>((color >> 16) & 0xFFu); }

// A typed handle: an opaque number into a table that the platform owns.
// Different kinds do not convert into each other by accident.
template <class Kind>
struct Handle {
  DWORD value = 0;
  constexpr Handle() = default;
  constexpr explicit Handle(DWORD raw) : value(raw) {}
  constexpr explicit operator bool() const { return value != 0; }
  friend constexpr bool operator==(Handle, Handle) = default;
};

struct WindowKind;
struct DeviceContextKind;
struct GdiObjectKind;
struct MenuKind;
struct InstanceKind;
struct IconKind;
struct CursorKind;
struct AcceleratorKind;
struct GlobalKind;

using HWND = Handle<WindowKind>;
using HDC = Handle<DeviceContextKind>;
using HMENU = Handle<MenuKind>;
using HINSTANCE = Handle<InstanceKind>;  // LoadLibrary: below 32 means failure
using HMODULE = HINSTANCE;
using HICON = Handle<IconKind>;
using HCURSOR = Handle<CursorKind>;
using HACCEL = Handle<AcceleratorKind>;
using HGLOBAL = Handle<GlobalKind>;

// GDI objects share one table: a bitmap, font, brush or region handle turns
// into the generic HGDIOBJ implicitly, and back only explicitly.
using HGDIOBJ = Handle<GdiObjectKind>;
template <class Kind>
struct GdiHandle {
  DWORD value = 0;
  constexpr GdiHandle() = default;
  constexpr explicit GdiHandle(DWORD raw) : value(raw) {}
  constexpr explicit GdiHandle(HGDIOBJ object) : value(object.value) {}
  constexpr operator HGDIOBJ() const { return HGDIOBJ(value); }
  constexpr explicit operator bool() const { return value != 0; }
  friend constexpr bool operator==(GdiHandle, GdiHandle) = default;
};
struct BitmapKind;
struct FontKind;
struct BrushKind;
struct RegionKind;
using HBITMAP = GdiHandle<BitmapKind>;
using HFONT = GdiHandle<FontKind>;
using HBRUSH = GdiHandle<BrushKind>;
using HRGN = GdiHandle<RegionKind>;

using FARPROC = void (*)();

struct POINT {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(const POINT&, const POINT&) = default;
};

struct RECT {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend constexpr bool operator==(const RECT&, const RECT&) = default;
};

struct SIZE {
  int cx = 0;
  int cy = 0;
};
