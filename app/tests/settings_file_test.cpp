// LocalZone through TELRA.INI: read as stored, also out of range, defaulted,
// added to the local time as read, and written back right-aligned in three
// characters; the RealTime and NightShade switches on for every value that
// GetPrivateProfileInt reads as 1 (its digits up to the first other
// character, kept to 16 bits) and left standing by the write.
#include "app/settings_file.h"

#include <fstream>
#include <sstream>

#include "app/main_window_values.h"
#include "app/tests/app_fixture.h"
#include "core/clock_state.h"
#include "platform/kernel/clock_source.h"

namespace app {

namespace {

class SettingsFileTest : public app_test::AppTest {
 protected:
  std::filesystem::path SettingsPath() const { return m_config.root / "WINDOWS" / "TELRA.INI"; }
  void Store(const std::string& contents) const {
    std::ofstream(SettingsPath(), std::ios::binary) << contents;
  }
  std::string Stored() const {
    std::ifstream file(SettingsPath(), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
};

TEST_F(SettingsFileTest, MissingFileSectionOrKeyGivesEight) {
  for (const char* contents : {"", "[Other]\r\nLocalZone=3\r\n", "[TelraClock]\r\nZone=3\r\n",
                               "[TelraClock]\r\nLocalZone=\r\n"}) {
    if (contents[0] != '\0') Store(contents);
    core::TheClockState().LocalZone = 0;
    ReadSettings();
    EXPECT_EQ(core::TheClockState().LocalZone, 8) << contents;
  }
}

TEST_F(SettingsFileTest, StoredValuesReadBackAndAreWrittenRightAligned) {
  struct Case {
    const char* stored;
    int localZone;
    const char* written;
  };
  const Case cases[] = {
      {"  8", 8, "  8"},
      {" -5", -5, " -5"},
      {"-5", -5, " -5"},
      {"-12", -12, "-12"},
      {"11", 11, " 11"},
      {"0", 0, "  0"},
      // Out of range: kept as the user wrote it.
      {"12", 12, " 12"},
      {"13", 13, " 13"},
      {"-13", -13, "-13"},
      {"99", 99, " 99"},
      {"-300", -300, "-300"},
      // No leading digits: 0, as Windows reads it; trailing text is ignored.
      {"abc", 0, "  0"},
      {"5abc", 5, "  5"},
  };
  for (const Case& c : cases) {
    Store(std::string("[TelraClock]\r\nLocalZone=") + c.stored + "\r\n");
    ReadSettings();
    EXPECT_EQ(core::TheClockState().LocalZone, c.localZone) << c.stored;
    WriteSettings();
    EXPECT_EQ(Stored(), std::string("[TelraClock]\r\nLocalZone=") + c.written + "\r\n") << c.stored;
  }
}

// At local 14:07 on Friday 5 March 1993 the clock adds the value as read,
// in range or not: the hours modulo 24, the date moved by one day at most.
TEST_F(SettingsFileTest, GreenwichTimeComesFromTheValueAsReadWhichIsWrittenBackUnchanged) {
  kernel::ManualClockSource clock({1993, 3, 5, 14, 7, 0, 0});
  const kernel::ScopedClock installed(clock);
  const core::DayNumber friday = core::DateToDayNumber(5, 3, 1993);
  struct Case {
    const char* stored;
    int gmtHour;
    core::DayNumber gmtDate;
  };
  const Case cases[] = {
      {"  8", 22, friday},    {"  0", 14, friday},    {" -9", 5, friday},
      {"-12", 2, friday},     {" 11", 1, friday + 1}, {" 12", 2, friday + 1},
      {" 13", 3, friday + 1}, {"-13", 1, friday},     {" 99", 17, friday},
  };
  for (const Case& c : cases) {
    const std::string file = std::string("[TelraClock]\r\nLocalZone=") + c.stored + "\r\n";
    Store(file);
    ReadSettings();
    core::UpdateClockState();
    const core::ClockState& state = core::TheClockState();
    EXPECT_EQ(state.GmtTime, core::HmsToTimeOfDay(static_cast<std::uint8_t>(c.gmtHour), 7, 0))
        << c.stored;
    EXPECT_EQ(state.GmtDate, c.gmtDate) << c.stored;
    WriteSettings();
    EXPECT_EQ(Stored(), file) << c.stored;
  }
}

TEST_F(SettingsFileTest, WritingCreatesTheFileAndKeepsOtherSections) {
  core::TheClockState().LocalZone = 8;
  WriteSettings();
  EXPECT_EQ(Stored(), "[TelraClock]\r\nLocalZone=  8\r\n");
  Store("; mine\r\n[Other]\r\nKey=1\r\n[TelraClock]\r\nLocalZone=2\r\n");
  core::TheClockState().LocalZone = -7;
  WriteSettings();
  EXPECT_EQ(Stored(), "; mine\r\n[Other]\r\nKey=1\r\n[TelraClock]\r\nLocalZone= -7\r\n");
}

TEST_F(SettingsFileTest, SwitchesAreOnForOneAloneAndNeverWritten) {
  struct Case {
    const char* lines;
    bool realTime;
    bool nightShade;
  };
  const Case cases[] = {
      {"", false, false},
      {"RealTime=1\r\n", true, false},
      {"NightShade=1\r\n", false, true},
      {"RealTime=1\r\nNightShade=1\r\n", true, true},
      {"RealTime=0\r\nNightShade=0\r\n", false, false},
      {"RealTime=2\r\nNightShade=yes\r\n", false, false},
      {"RealTime= 1\r\nNightShade=1 ; on\r\n", true, true},
      // 65537 and 1 are the same 16-bit word; "1x" stops at the x.
      {"RealTime=1x\r\nNightShade=65537\r\n", true, true},
      {"RealTime=+1\r\nNightShade=-65535\r\n", true, true},
      {"RealTime=65536\r\nNightShade=-1\r\n", false, false},
      {"RealTime=x1\r\nNightShade=\r\n", false, false},
  };
  for (const Case& c : cases) {
    const std::string file = std::string("[TelraClock]\r\nLocalZone= -5\r\n") + c.lines;
    Store(file);
    ReadSettings();
    EXPECT_EQ(core::TheClockState().RealTime, c.realTime) << c.lines;
    EXPECT_EQ(TheMainWindowValues().nightShade, c.nightShade) << c.lines;
    EXPECT_EQ(core::TheClockState().LocalZone, -5) << "kept with the switches on";
    WriteSettings();
    EXPECT_EQ(Stored(), file) << "the write leaves the switches standing";
  }
}

}  // namespace

}  // namespace app
