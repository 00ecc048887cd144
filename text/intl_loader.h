// LoadIntlSettings: fills IntlSettings once at start-up from the intl
// section of WIN.INI and the optional names file ZERARA.INI, translating
// the user's long date format into the picture language on the way.
#pragma once

#include "text/intl_settings.h"

namespace text {

void LoadIntlSettings();

// The steps of the loader, for the loader and its tests.

// Cuts the next quoted literal of settings.LongDatePicture into entry slot
// (1 to 3) of DateLiterals and leaves a run of placeholder as long as the
// part kept (at most 6 characters).
void CutLiteral(IntlSettingsRecord& settings, char placeholder, int slot);
// Literals cut out, day and month name letters rewritten, a blank after
// each full stop and comma.
void PrepareLongDatePicture(IntlSettingsRecord& settings);
// Replaces slot with key of section in ZERARA.INI, cut to 15 characters;
// a missing file, section or key leaves it as it was.
void ReadNameOverride(const char* section, const char* key, ShortName& slot);

}  // namespace text
