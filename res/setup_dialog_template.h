// The setup dialog "MESSAGEDLG": ticker speed and local time zone, and the
// ids of the controls the program talks to.
#pragma once

namespace res {

inline constexpr int kSpeedScrollBarId = 9;
inline constexpr int kLocalZoneNameId = 1016;
inline constexpr int kZoneListId = 1017;

void RegisterSetupDialogTemplate();

}  // namespace res
