// The search list for COMMDLG.DLL and the library's loading on 3.1 and 3.0.
#include "app/common_dialog_library.h"

#include <cstring>
#include <string>

#include "app/tests/app_fixture.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/module_registry.h"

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

TEST_F(CommonDialogLibraryTest, FoundOnWindows31AndAbsentOn30) {
  StartMachineWith(kernel::MachineConfig{});
  EXPECT_EQ(LoadCommonDialogLibrary(), StandInChooseFont);
  EXPECT_GE(CommonDialogLibrary().value, HINSTANCE_ERROR);
  FreeCommonDialogLibrary();
  EXPECT_LT(CommonDialogLibrary().value, HINSTANCE_ERROR);

  std::filesystem::remove_all(m_config.root);
  kernel::MachineConfig old;
  old.version = kernel::WindowsVersion::k30;
  StartMachineWith(old);
  EXPECT_EQ(LoadCommonDialogLibrary(), nullptr);
  EXPECT_LT(CommonDialogLibrary().value, HINSTANCE_ERROR);
}

}  // namespace
