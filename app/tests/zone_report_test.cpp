// The zone report's text: a blank before the AM/PM text at offsets of 0
// and below, none east of Greenwich, and band 0 before any selection.
#include "app/zone_report.h"

#include "app/tests/app_fixture.h"
#include "core/clock_state.h"
#include "data/zone_selection.h"

namespace app {

namespace {

class ZoneReportTest : public app_test::AppTest {
 protected:
  ZoneReportTest() { data::ResetZoneSelection(); }
  static void SetGmt(int hour, int minute) {
    core::ClockState& clock = core::TheClockState();
    clock.GmtDate = core::DateToDayNumber(5, 3, 1993);
    clock.GmtTime =
        core::HmsToTimeOfDay(static_cast<std::uint8_t>(hour), static_cast<std::uint8_t>(minute), 0);
  }
  static std::string Report() {
    char report[kZoneReportSize];
    FormatZoneReport(report);
    return report;
  }
};

TEST_F(ZoneReportTest, BandsWestAndEastOfGreenwich) {
  SetGmt(19, 7);
  data::SelectBandAt(13 * 26, 640);
  EXPECT_EQ(Report(), "GMT-5 U.S. Eastern  time zone. \r\nFriday, 3/5/93  2:07 PM");
  SetGmt(22, 7);
  data::SelectBandAt(3 * 26, 640);
  EXPECT_EQ(Report(), "GMT+9 Japan/Korea time zone. \r\nSaturday, 3/6/93  7:07AM");
  SetGmt(22, 7);
  data::SelectBandAt(18 * 26, 640);
  EXPECT_EQ(Report(),
            "GMT-0 Greenwich, U.K./Prime Meridian time zone. \r\nFriday, 3/5/93 10:07 PM");
}

TEST_F(ZoneReportTest, BeforeAnySelectionBandZeroIsReported) {
  SetGmt(22, 7);
  EXPECT_EQ(Report(), "GMT+6 Central Asia/ Bangladesh time zone. \r\nSaturday, 3/6/93  4:07AM");
}

}  // namespace

}  // namespace app
