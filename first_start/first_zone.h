// The settings file that an installer wrote on Windows 3.1 before the
// clock's first run, written here by the real window's start-up: when the
// Windows directory has no TELRA.INI yet, one whose LocalZone is the
// computer's zone, so the first start shows the user's own time. The
// program itself reads it as any TELRA.INI; the headless host never
// writes one, so tests keep the program's default.
#pragma once

namespace first_start {

// Writes TELRA.INI, as the program writes it, when the Windows directory
// has none, with the LocalZone of a computer whose clock is
// `utcOffsetMinutes` ahead of UTC: the whole hours negated, truncated
// toward zero, so India's +5:30 and Nepal's +5:45 give -5 (the strip that
// holds them) and London's summer -1. Zones beyond -12..11 are kept as
// they are (Tonga's +13 gives -13): the program adds them to the local
// time as read, which gives the right Greenwich time. A TELRA.INI that is
// there, whatever it holds, is the user's and stays as it is. Returns
// whether it wrote one.
bool WriteFirstZone(int utcOffsetMinutes);

}  // namespace first_start
