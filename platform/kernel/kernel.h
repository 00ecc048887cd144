// The Windows-named KERNEL surface of the emulated machine: profiles,
// version, directories and the module path, files of bytes, the search for a
// file along a list, dynamic libraries, global memory and ANSI case mapping.
// Each function is a short translation onto the C++ objects behind it
// (Machine, DosPathMap, IniFile, the module and memory tables); nothing
// throws across this surface, and failures come back as Windows reports them.
#pragma once

#include <cstdint>

#include "platform/kernel/windows_types.h"

// ---- Profiles (WIN.INI and private profile files) ----

int GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size);
UINT GetProfileInt(LPCSTR section, LPCSTR key, int defaultValue);
BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value);
int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size,
                            LPCSTR fileName);
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName);
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);

// ---- Version, directories, module path, environment ----

// Low word: Windows version (low byte major, high byte minor); high word:
// the DOS version (high byte major, low byte minor).
DWORD GetVersion();
UINT GetWindowsDirectory(LPSTR buffer, UINT size);
UINT GetSystemDirectory(LPSTR buffer, UINT size);
int GetModuleFileName(HINSTANCE module, LPSTR buffer, int size);
// The current drive and directory as a DOS path ("C:\TELRA"). Returns the
// length, or the size needed with the terminator when the buffer is short.
DWORD GetCurrentDirectory(DWORD size, LPSTR buffer);
// A variable of the emulated DOS environment (PATH). Returns the length, the
// size needed with the terminator when the buffer is short, 0 when unset.
DWORD GetEnvironmentVariable(LPCSTR name, LPSTR buffer, DWORD size);
// The environment block: NAME=value strings, each zero-terminated, with an
// extra zero at the end. Owned by the machine; valid until it restarts.
LPCSTR GetDOSEnvironment();

// Looks for fileName (a bare name) in the current directory, then in each
// directory of the ';'-separated list in turn. A match that is a directory
// (or a volume label, which the host has none of) does not count. On success
// the file's DOS path goes into found (cut to size less one) and its length
// is returned; 0 when no directory holds the file.
int SearchFileOnPath(LPCSTR fileName, LPCSTR directoryList, LPSTR found, int size);

// ---- Files of bytes ----

using HFILE = int;
inline constexpr HFILE HFILE_ERROR = -1;
inline constexpr int OF_READ = 0x0000;
inline constexpr int OF_WRITE = 0x0001;
inline constexpr int OF_READWRITE = 0x0002;
// Sharing modes are accepted and ignored: nothing else opens the files.
inline constexpr int OF_SHARE_COMPAT = 0x0000;
inline constexpr int OF_SHARE_EXCLUSIVE = 0x0010;
inline constexpr int OF_SHARE_DENY_WRITE = 0x0020;
inline constexpr int OF_SHARE_DENY_READ = 0x0030;
inline constexpr int OF_SHARE_DENY_NONE = 0x0040;

// Opens an existing file for reading (the only access the program needs;
// other access modes are refused with HFILE_ERROR).
HFILE _lopen(LPCSTR path, int mode);
// Bytes read (0 at the end of the file), or (UINT)HFILE_ERROR.
UINT _lread(HFILE file, void* buffer, UINT count);
// origin 0: from the start, 1: from the current position, 2: from the end.
// The new position from the start of the file, or HFILE_ERROR.
LONG _llseek(HFILE file, LONG offset, int origin);
HFILE _lclose(HFILE file);

// ---- Dynamic libraries ----

inline constexpr UINT HINSTANCE_ERROR = 32;

// A handle of 32 or more on success; below 32 an error code (2: file not
// found, 11: the file is no module this machine can run).
HINSTANCE LoadLibrary(LPCSTR libraryName);
// By name, without regard to case; NULL when the module has no such entry,
// the handle is stale, or the name is an ordinal (high word zero).
FARPROC GetProcAddress(HINSTANCE module, LPCSTR procName);
void FreeLibrary(HINSTANCE module);

// ---- Global memory ----

inline constexpr UINT GMEM_FIXED = 0x0000;
inline constexpr UINT GMEM_MOVEABLE = 0x0002;
inline constexpr UINT GMEM_ZEROINIT = 0x0040;
inline constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
void* GlobalLock(HGLOBAL memory);
// TRUE while the block stays locked, FALSE once its lock count is zero.
BOOL GlobalUnlock(HGLOBAL memory);
// NULL on success; the handle itself when it cannot be freed.
HGLOBAL GlobalFree(HGLOBAL memory);
DWORD GlobalSize(HGLOBAL memory);
// The largest block that could be had; nothing needs moving here.
DWORD GlobalCompact(DWORD minFree);

// ---- ANSI (Windows-1252) case mapping ----

// With a zero high word the low word is one character and the mapped
// character comes back in the low byte; otherwise the string is mapped in
// place and returned.
LPSTR AnsiUpper(LPSTR text);
LPSTR AnsiLower(LPSTR text);
UINT AnsiUpperBuff(LPSTR text, UINT length);
UINT AnsiLowerBuff(LPSTR text, UINT length);
