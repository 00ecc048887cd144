// The map path beside the executable, and the name no file has once the
// directory is too long for it.
#include "app/map_path.h"

#include "app/tests/app_fixture.h"
#include "platform/kernel/kernel.h"

namespace app {

namespace {

class MapPathTest : public app_test::AppTest {};

TEST_F(MapPathTest, DirectoryOfTheExecutableAndTheMapName) {
  struct Case {
    std::string directory;
    std::string expected;
  };
  // DOS names of at most eight characters: "C:" and "\\ABCDEFGH" five times
  // makes 47; "\\XY\\" makes it 51, "\\XYZ\\" 52.
  std::string deep = "C:";
  for (int i = 0; i < 5; ++i) deep += "\\ABCDEFGH";
  const std::string dir51 = deep + "\\XY\\";
  const std::string dir52 = deep + "\\XYZ\\";
  const std::string dir59 = deep + "\\ABCDEFGH\\CD\\";
  const Case cases[] = {
      {"C:\\TELRA", "C:\\TELRA\\TELRAVGA.BMP"},
      {dir51.substr(0, 50), dir51 + "TELRAVGA.BMP"},
      {dir52.substr(0, 51), dir52 + "?"},
      {dir59.substr(0, 59), dir59 + "?"},
  };
  for (const Case& c : cases) {
    kernel::MachineConfig config;
    config.programDosDirectory = c.directory;
    StartMachineWith(config);
    char path[kMapPathSize];
    BuildMapPath(kernel::ProgramInstance(), path);
    EXPECT_EQ(std::string(path), c.expected) << c.directory;
  }
}

TEST_F(MapPathTest, ModulePathCutAtSixtyThreeStillEndsInTheMarker) {
  kernel::MachineConfig config;
  config.programDosDirectory = "C:";
  for (int i = 0; i < 6; ++i) config.programDosDirectory += "\\ABCDEFGH";
  config.executableName = "TELRA.EXE";  // 54 + 10 characters: cut at 63
  StartMachineWith(config);
  char module[kMapPathSize];
  const int length = GetModuleFileName(kernel::ProgramInstance(), module, sizeof module);
  ASSERT_EQ(length, 63) << "the module path is cut by the platform";
  char path[kMapPathSize];
  BuildMapPath(kernel::ProgramInstance(), path);
  EXPECT_EQ(std::string(path).back(), '?');
  EXPECT_LT(std::string(path).size(), kMapPathSize);
}

}  // namespace

}  // namespace app
