// The search list for COMMDLG.DLL and the library's loading on 3.1 and 3.0.
#include "app/common_dialog_library.h"

#include <cstring>
#include <fstream>
#include <string>

#include "app/tests/app_fixture.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/module_registry.h"

namespace app {

namespace {

void StandInChooseFont() {}

class CommonDialogLibraryTest : public app_test::AppTest {
 protected:
  CommonDialogLibraryTest() {
    kernel::RegisterBuiltinModule("COMMDLG.DLL", {{"ChooseFont", StandInChooseFont}});
  }
  ~CommonDialogLibraryTest() override { FreeCommonDialogLibrary(); }
};

TEST_F(CommonDialogLibraryTest, ListRunsCurrentDirectoryPathWindowsAndSystem) {
  kernel::MachineConfig config;
  config.path = "C:\\DOS;D:\\UTILS";
  config.currentDirectory = "C:\\WORK";
  StartMachineWith(config);
  char list[kSearchListLimit + 1];
  BuildLibrarySearchList(list);
  EXPECT_STREQ(list, "C:\\WORK;C:\\DOS;D:\\UTILS;C:\\WINDOWS;C:\\WINDOWS\\SYSTEM");
}

TEST_F(CommonDialogLibraryTest, LongPathIsCutAtTheLimit) {
  kernel::MachineConfig config;
  config.path.clear();
  for (int i = 0; i < 40; ++i) config.path += "C:\\DIR" + std::to_string(i) + ";";
  StartMachineWith(config);
  char list[kSearchListLimit + 1];
  std::memset(list, 'x', sizeof list);
  BuildLibrarySearchList(list);
  EXPECT_EQ(std::strlen(list), kSearchListLimit);
  EXPECT_EQ(std::string(list).rfind("C:\\TELRA;C:\\DIR0;", 0), 0u);
}

// The library file in each directory of the search list, or nowhere, on
// both versions: 3.1 has its own in the system directory, 3.0 only a file
// that lies there. LoadLibrary's own search decides which file is loaded.
TEST_F(CommonDialogLibraryTest, FoundWhereverAFileLiesAndOnWindows31WithoutOne) {
  struct Case {
    kernel::WindowsVersion version;
    const char* directory;  // under the root; "program" for the current directory
    const char* loaded;     // the loaded module's file; null: not loaded
  };
  using enum kernel::WindowsVersion;
  const Case cases[] = {
      {Win31, nullptr, "C:\\WINDOWS\\SYSTEM\\COMMDLG.DLL"},
      {Win31, "program", "C:\\TELRA\\COMMDLG.DLL"},
      {Win31, "DOS", "C:\\WINDOWS\\SYSTEM\\COMMDLG.DLL"},
      {Win31, "WINDOWS", "C:\\WINDOWS\\COMMDLG.DLL"},
      {Win31, "WINDOWS/SYSTEM", "C:\\WINDOWS\\SYSTEM\\COMMDLG.DLL"},
      {Win30, nullptr, nullptr},
      {Win30, "program", "C:\\TELRA\\COMMDLG.DLL"},
      {Win30, "DOS", "C:\\DOS\\COMMDLG.DLL"},
      {Win30, "WINDOWS", "C:\\WINDOWS\\COMMDLG.DLL"},
      {Win30, "WINDOWS/SYSTEM", "C:\\WINDOWS\\SYSTEM\\COMMDLG.DLL"},
  };
  for (const Case& c : cases) {
    const std::string label = std::string(c.version == Win31 ? "3.1, " : "3.0, ") +
                              (c.directory != nullptr ? c.directory : "no file");
    std::filesystem::remove_all(m_config.root);
    std::filesystem::remove(m_config.programDirectory / "COMMDLG.DLL");
    kernel::MachineConfig config;  // PATH C:\WINDOWS;C:\DOS, current directory C:\TELRA
    config.version = c.version;
    StartMachineWith(config);
    if (c.directory != nullptr) {
      const std::filesystem::path directory = std::string(c.directory) == "program"
                                                  ? m_config.programDirectory
                                                  : m_config.root / c.directory;
      std::filesystem::create_directories(directory);
      std::ofstream(directory / "COMMDLG.DLL") << "MZ";
    }
    if (c.loaded == nullptr) {
      EXPECT_EQ(LoadCommonDialogLibrary(), nullptr) << label;
      EXPECT_LT(CommonDialogLibrary().value, HINSTANCE_ERROR) << label;
      continue;
    }
    EXPECT_EQ(LoadCommonDialogLibrary(), StandInChooseFont) << label;
    char path[64] = {};
    GetModuleFileName(CommonDialogLibrary(), path, sizeof path);
    EXPECT_STREQ(path, c.loaded) << label;
    FreeCommonDialogLibrary();
    EXPECT_LT(CommonDialogLibrary().value, HINSTANCE_ERROR) << label;
  }
}

}  // namespace

}  // namespace app
