// The unit tests' machine and bitmap files.
#include "app/tests/app_fixture.h"

#include <fstream>

#include "core/clock_state.h"
#include "platform/gdi/screen.h"
#include "text/intl_settings.h"

namespace app_test {

// Builds the world each test runs in and the input files it reads. The constructor makes the
// program directory before it starts the machine on it, then attaches the screen and sets the
// international settings; the destructor stops the machine. In between, a test may restart the
// machine with another configuration, set the clock values directly, or pass the bytes from
// MakeBitmapFile to WriteProgramFile.
AppTest::AppTest() : m_base("telra-app"), m_screen(320, 240) {
  std::filesystem::create_directories(m_base.Path() / "program");
  m_config.root = m_base.Path() / "root";
  m_config.programDirectory = m_base.Path() / "program";
  kernel::StartMachine(m_config);
  gdi::AttachScreen(m_screen);
  text::SetIntlSettings(text::BuiltinIntlSettings());
}

// Runs before the members are destroyed, so the machine stops while its screen and temporary
// directory still exist.
AppTest::~AppTest() { kernel::StopMachine(); }

// Both directories in the caller's `config` are overwritten, so files written earlier stay in
// reach.
void AppTest::StartMachineWith(kernel::MachineConfig config) {
  config.root = m_config.root;
  config.programDirectory = m_config.programDirectory;
  m_config = config;
  kernel::StartMachine(m_config);
}

void AppTest::WriteProgramFile(const std::string& name,
                               const std::vector<std::uint8_t>& bytes) const {
  std::ofstream file(m_config.programDirectory / name, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

void AppTest::SetClock(int day, int month, int year, int hour, int minute, int second) {
  core::ClockState& clock = core::TheClockState();
  clock.LocalZone = 8;
  clock.Today =
      core::DateToDayNumber(static_cast<std::int16_t>(day), static_cast<std::int16_t>(month),
                            static_cast<std::int16_t>(year));
  clock.Now =
      core::HmsToTimeOfDay(static_cast<std::uint8_t>(hour), static_cast<std::uint8_t>(minute),
                           static_cast<std::uint8_t>(second));
  // The shift can cross midnight, so the date is taken from it too: 20:00 with zone 8 is 04:00 the
  // next day in Greenwich.
  const core::ZonedTime gmt = core::ShiftByHours(clock.Now, clock.Today, clock.LocalZone);
  clock.GmtTime = gmt.time;
  clock.GmtDate = gmt.date;
}

std::vector<std::uint8_t> MakeBitmapFile(const BitmapFileLayout& layout) {
  std::vector<std::uint8_t> file;
  // Low byte first, as the bitmap format stores its numbers.
  const auto put16 = [&](std::uint32_t value) {
    file.push_back(static_cast<std::uint8_t>(value));
    file.push_back(static_cast<std::uint8_t>(value >> 8));
  };
  const auto put32 = [&](std::uint32_t value) {
    put16(value & 0xFFFFu);
    put16(value >> 16);
  };
  // Sized from bitCount alone, so clrUsed can disagree with the table really written.
  const std::uint32_t colours = layout.bitCount <= 8 ? 1u << layout.bitCount : 0u;
  // Rows are padded to four bytes: 16 pixels of 4 bits give 95 / 32 * 4 = 8.
  const std::uint32_t row =
      (static_cast<std::uint32_t>(layout.width) * layout.bitCount + 31) / 32 * 4;
  // Taken in 64 bits so that large dimensions don't wrap.
  const std::uint64_t image =
      static_cast<std::uint64_t>(row) * static_cast<std::uint32_t>(layout.height);
  put16('B' | 'M' << 8);
  put32(0);
  put32(0);
  put32(54 + 4 * colours);
  put32(layout.headerSize);
  put32(static_cast<std::uint32_t>(layout.width));
  put32(static_cast<std::uint32_t>(layout.height));
  put16(1);
  put16(layout.bitCount);
  put32(0);
  put32(0);
  put32(2835);
  put32(2835);
  put32(layout.clrUsed);
  put32(0);
  // Entry i: red i * 16, green 255 - i, blue 7.
  for (std::uint32_t i = 0; i < colours; ++i) {
    file.push_back(7);
    file.push_back(static_cast<std::uint8_t>(255 - i));
    file.push_back(static_cast<std::uint8_t>(i * 16));
    file.push_back(0);
  }
  // A smaller imageBytes cuts the file short while the header still claims the full size.
  const std::uint64_t written =
      layout.imageBytes < 0 ? image : static_cast<std::uint64_t>(layout.imageBytes);
  for (std::uint64_t i = 0; i < written; ++i)
    file.push_back(static_cast<std::uint8_t>(0x11 * (1 + i % 3)));
  return file;
}

}  // namespace app_test
