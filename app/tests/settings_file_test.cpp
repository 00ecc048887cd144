// LocalZone through TELRA.INI: read as stored, defaulted, folded when out of
// range, and written back right-aligned in three characters.
#include "app/settings_file.h"

#include <fstream>
#include <sstream>

#include "app/tests/app_fixture.h"
#include "core/clock_state.h"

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
      {"  8", 8, "  8"},   {" -5", -5, " -5"}, {"-5", -5, " -5"}, {"-12", -12, "-12"},
      {"11", 11, " 11"},   {"0", 0, "  0"},
      // Out of range: folded onto the zone whose clocks read the same hour.
      {"12", -12, "-12"},  {"13", -11, "-11"}, {"-13", 11, " 11"}, {"99", 3, "  3"},
      // No leading digits: 0, as Windows reads it; trailing text is ignored.
      {"abc", 0, "  0"},   {"5abc", 5, "  5"},
  };
  for (const Case& c : cases) {
    Store(std::string("[TelraClock]\r\nLocalZone=") + c.stored + "\r\n");
    ReadSettings();
    EXPECT_EQ(core::TheClockState().LocalZone, c.localZone) << c.stored;
    WriteSettings();
    EXPECT_EQ(Stored(), std::string("[TelraClock]\r\nLocalZone=") + c.written + "\r\n") << c.stored;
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

}  // namespace
