// The readers of outside files on the malformed inputs of
// tests/data/malformed/, one folder per reader: every file there is fed to
// the real reader, which must refuse it (map pictures, help files) or fall
// back as documented (INI files keep their bytes and still find the entry
// after the damage; a names file that overrides nothing leaves the built-in
// names). A new bad file is a test by being dropped into its folder.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "app/map_file.h"
#include "platform/gdi/screen.h"
#include "platform/help/help_file.h"
#include "platform/host/surface.h"
#include "platform/kernel/ini_file.h"
#include "platform/kernel/machine.h"
#include "text/intl_loader.h"
#include "text/intl_settings.h"

namespace {

namespace fs = std::filesystem;

const fs::path kMalformed = fs::path(TELRA_SOURCE_DIR) / "tests/data/malformed";

std::string ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The files of one reader's folder, sorted; a folder without any fails.
std::vector<fs::path> FilesOf(const std::string& reader) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(kMalformed / reader)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  EXPECT_FALSE(files.empty()) << "no files in " << (kMalformed / reader);
  return files;
}

// A fresh C: drive and program directory, and a screen for GDI.
class MalformedFilesTest : public testing::Test {
 protected:
  MalformedFilesTest() : m_screen(64, 48) {
    std::string pattern = (fs::temp_directory_path() / "telra-malformed-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary directory";
    m_base = pattern;
    fs::create_directories(m_base / "program");
    kernel::MachineConfig config;
    config.root = m_base / "root";
    config.programDirectory = m_base / "program";
    kernel::StartMachine(config);
    gdi::AttachScreen(m_screen);
  }
  ~MalformedFilesTest() override {
    kernel::StopMachine();
    std::error_code error;
    fs::remove_all(m_base, error);
  }

  fs::path m_base;
  host::Surface m_screen;
};

TEST_F(MalformedFilesTest, MapPicturesAreRefused) {
  for (const fs::path& path : FilesOf("bmp")) {
    SCOPED_TRACE(path.filename().string());
    fs::copy_file(path, m_base / "program" / "MAP.BMP", fs::copy_options::overwrite_existing);
    const HFILE file = _lopen("C:\\TELRA\\MAP.BMP", OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    // The program tells a header of another size apart; one of the right
    // size must then give no picture.
    if (app::ReadInfoHeaderSize(file) == app::kInfoHeaderSize) {
      const auto picture = app::CreateMapFromFile(file);
      EXPECT_FALSE(picture.has_value());
      if (picture) DeleteObject(picture->bitmap);
    }
    _lclose(file);
  }
}

TEST_F(MalformedFilesTest, HelpFilesAreRefusedWithAReason) {
  for (const fs::path& path : FilesOf("hlp")) {
    SCOPED_TRACE(path.filename().string());
    const std::string bytes = ReadBytes(path);
    const auto parsed = help::ParseHelpFile(bytes);
    const auto* problem = std::get_if<help::HelpFileProblem>(&parsed);
    ASSERT_NE(problem, nullptr);
    EXPECT_FALSE(help::DescribeHelpFileError(problem->error).empty());
    // The line named is one of the file's (0: the file as a whole).
    EXPECT_LE(problem->line,
              static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
  }
}

TEST_F(MalformedFilesTest, IniFilesKeepTheirBytesAndTheEntryAfterTheDamage) {
  for (const fs::path& path : FilesOf("ini")) {
    SCOPED_TRACE(path.filename().string());
    const std::string bytes = ReadBytes(path);
    const kernel::IniFile file = kernel::IniFile::Parse(bytes);
    EXPECT_EQ(file.Serialize(), bytes);
    EXPECT_EQ(file.Find("probe", "key"), "found");
  }
}

TEST_F(MalformedFilesTest, NamesFilesThatOverrideNothingLeaveTheBuiltInNames) {
  const text::IntlSettingsRecord builtin = text::BuiltinIntlSettings();
  for (const fs::path& path : FilesOf("names")) {
    SCOPED_TRACE(path.filename().string());
    fs::copy_file(path, m_base / "root" / "WINDOWS" / "ZERARA.INI",
                  fs::copy_options::overwrite_existing);
    text::LoadIntlSettings();
    const text::IntlSettingsRecord& loaded = text::IntlSettings();
    for (std::size_t day = 0; day < builtin.DayNames.size(); ++day)
      EXPECT_EQ(loaded.DayNames[day].View(), builtin.DayNames[day].View()) << "day " << day;
    for (std::size_t month = 0; month < builtin.MonthNames.size(); ++month)
      EXPECT_EQ(loaded.MonthNames[month].View(), builtin.MonthNames[month].View())
          << "month " << month;
  }
  text::SetIntlSettings(builtin);
}

}  // namespace
