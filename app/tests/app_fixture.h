// A machine for the main window's unit tests: a fresh C: drive in a
// temporary directory with the program's directory beside it, a small
// screen attached to GDI, the built-in international settings and the
// clock values of a chosen moment.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/host/surface.h"
#include "platform/kernel/machine.h"
#include "testing/files/temp_directory.h"

namespace app_test {

class AppTest : public testing::Test {
 protected:
  AppTest();
  ~AppTest() override;

  // Restarts the machine with `config`, keeping this test's directories.
  void StartMachineWith(kernel::MachineConfig config);
  // Writes a file of the program's directory.
  void WriteProgramFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
  // Sets the clock values as if the last update had read this local time,
  // with LocalZone 8.
  static void SetClock(int day, int month, int year, int hour, int minute, int second);

  telra_testing::TempDirectory m_base;
  kernel::MachineConfig m_config;
  host::Surface m_screen;
};

// A device-independent bitmap file: 14-byte file header, 40-byte info
// header, a colour table of 2^bitCount entries and `imageSize` image bytes
// (the rows, each pixel index i % colours), with its fields as given.
struct BitmapFileLayout {
  std::uint32_t headerSize = 40;
  std::int32_t width = 16;
  std::int32_t height = 8;
  std::uint16_t bitCount = 4;
  std::uint32_t clrUsed = 0;
  // Bytes of the image actually written; -1: the whole image.
  long imageBytes = -1;
};
std::vector<std::uint8_t> MakeBitmapFile(const BitmapFileLayout& layout);

}  // namespace app_test
