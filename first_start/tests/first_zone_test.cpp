// The first TELRA.INI from the computer's offset: the value written for
// whole-hour, half-hour and three-quarter zones on both sides of Greenwich
// and beyond -12..11, what the program then reads from it, the Greenwich
// time it shows and the zone its setup dialog names; and a TELRA.INI that
// is there already, which is the user's.
#include "first_start/first_zone.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/settings_file.h"
#include "core/clock_state.h"
#include "data/zone_table.h"
#include "platform/kernel/clock_source.h"
#include "testing/files/files.h"
#include "testing/files/temp_machine.h"

namespace first_start {
namespace {

using telra_testing::ReadFile;
using telra_testing::TempMachine;
using telra_testing::WriteFile;

// "HH:MM:SS on D March" of the clock's Greenwich time.
std::string GreenwichTime() {
  const core::ClockState& clock = core::TheClockState();
  std::int16_t day = 0;
  std::int16_t month = 0;
  std::int16_t year = 0;
  core::DayNumberToDate(clock.GmtDate, day, month, year);
  char text[64];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d on %d.%d.%d", clock.GmtTime / 3600,
                clock.GmtTime / 60 % 60, clock.GmtTime % 60, day, month, year);
  return text;
}

TEST(FirstZoneTest, TheComputersOffsetBecomesLocalZone) {
  struct Case {
    const char* place;
    int utcOffsetMinutes;
    const char* stored;  // the value in TELRA.INI
    std::int16_t localZone;
    const char* greenwich;  // at 14:07:09 local on 5 March 1993
    const char* zoneName;   // as the setup dialog shows it
  };
  const Case cases[] = {
      {"Tokyo", 9 * 60, " -9", -9, "05:07:09 on 5.3.1993", "GMT+9 Japan/Korea"},
      {"London in summer", 60, " -1", -1, "13:07:09 on 5.3.1993", "GMT+1 Western/Central Europe"},
      {"Greenwich", 0, "  0", 0, "14:07:09 on 5.3.1993", "GMT-0 Greenwich, U.K./Prime Meridian"},
      {"New York in winter", -5 * 60, "  5", 5, "19:07:09 on 5.3.1993", "GMT-5 U.S. Eastern "},
      {"Los Angeles in summer", -7 * 60, "  7", 7, "21:07:09 on 5.3.1993", "GMT-7 U.S. Mountain "},
      {"Kolkata", 5 * 60 + 30, " -5", -5, "09:07:09 on 5.3.1993", "GMT+5 Central Asia/ Pakistan"},
      {"Kathmandu", 5 * 60 + 45, " -5", -5, "09:07:09 on 5.3.1993", "GMT+5 Central Asia/ Pakistan"},
      {"St. John's", -(3 * 60 + 30), "  3", 3, "17:07:09 on 5.3.1993",
       "GMT-3 Central Greenland/Argentina"},
      {"the Marquesas", -(9 * 60 + 30), "  9", 9, "23:07:09 on 5.3.1993", "GMT-9 U.S. Alaskan  "},
      {"Auckland in winter, the date line", 12 * 60, "-12", -12, "02:07:09 on 5.3.1993",
       "GMT-12/+12 International Date Line"},
      {"the Chatham Islands", 12 * 60 + 45, "-12", -12, "02:07:09 on 5.3.1993",
       "GMT-12/+12 International Date Line"},
      {"Tonga", 13 * 60, "-13", -13, "01:07:09 on 5.3.1993", "GMT-11 Bering Sea/Midway Island"},
      {"Kiritimati", 14 * 60, "-14", -14, "00:07:09 on 5.3.1993",
       "GMT-10 W. Aleutian/Hawaiian Islands"},
      {"Baker Island", -12 * 60, " 12", 12, "02:07:09 on 6.3.1993",
       "GMT-12/+12 International Date Line"},
  };
  kernel::ManualClockSource clock({1993, 3, 5, 14, 7, 9, 0});
  const kernel::ScopedClock installed(clock);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    TempMachine machine;
    ASSERT_TRUE(WriteFirstZone(c.utcOffsetMinutes));
    EXPECT_EQ(ReadFile(machine.Windows() / "TELRA.INI"),
              std::string("[TelraClock]\r\nLocalZone=") + c.stored + "\r\n");

    core::InitialiseClockState();
    app::ReadSettings();
    EXPECT_EQ(core::TheClockState().LocalZone, c.localZone);
    core::UpdateClockState();
    EXPECT_EQ(GreenwichTime(), c.greenwich);
    EXPECT_STREQ(data::ZoneName(data::ZoneOfLocalZone(core::TheClockState().LocalZone)),
                 c.zoneName);
  }
}

TEST(FirstZoneTest, ATelraIniThatIsThereIsTheUsers) {
  for (const std::string& text : {std::string("[TelraClock]\r\nLocalZone=  3\r\n"),
                                  std::string("; mine\n[Other]\nKey=1\n"), std::string()}) {
    TempMachine machine;
    WriteFile(machine.Windows() / "TELRA.INI", text);
    EXPECT_FALSE(WriteFirstZone(9 * 60));
    EXPECT_EQ(ReadFile(machine.Windows() / "TELRA.INI"), text);
  }
}

}  // namespace
}  // namespace first_start
