// DOS path normalisation and the mapping between DOS and host paths.
#include "platform/kernel/dos_path.h"

#include <gtest/gtest.h>

#include "testing/files/files.h"
#include "testing/files/temp_directory.h"

namespace kernel {
namespace {

using telra_testing::WriteFile;
namespace fs = std::filesystem;

struct NormalizeCase {
  const char* path;
  std::optional<std::string> expected;
};

TEST(DosPath, Normalizes) {
  const NormalizeCase cases[] = {
      {"telra.ini", "C:\\TELRA\\TELRA.INI"},
      {"\\windows\\win.ini", "C:\\WINDOWS\\WIN.INI"},
      {"c:/Windows/./System/..", "C:\\WINDOWS"},
      {"C:SYSTEM", "C:\\TELRA\\SYSTEM"},
      {"D:x.txt", "D:\\X.TXT"},
      {"..\\..\\..", "C:\\"},
      {"C:\\", "C:\\"},
      {"TOOLONGNAME.INI", std::nullopt},
      {"A.INIX", std::nullopt},
      {"SPACE NAME", std::nullopt},
      {"A.", std::nullopt},
      {"1:\\X", std::nullopt},
      {"", std::nullopt},
      {"C:"
       "\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH."
       "INI",
       std::nullopt},
      {"C:\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH.INI",
       "C:\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH.INI"},
  };
  for (const NormalizeCase& c : cases)
    EXPECT_EQ(NormalizeDosPath(c.path, "C:\\TELRA"), c.expected) << c.path;
}

TEST(DosPath, MapsBothWaysWithoutRegardToCase) {
  const telra_testing::TempDirectory directory;
  const fs::path& base = directory.Path();
  WriteFile(base / "root" / "Windows" / "win.ini", "");
  WriteFile(base / "root" / "Windows" / "Long Name.ini", "");
  DosPathMap map;
  map.Mount("C:\\", base / "root");

  EXPECT_EQ(map.ToHost("C:\\WINDOWS\\WIN.INI"), base / "root" / "Windows" / "win.ini");
  EXPECT_EQ(map.ToHost("C:\\WINDOWS\\NEW.INI"), base / "root" / "Windows" / "NEW.INI");
  EXPECT_EQ(map.ToHost("D:\\X"), std::nullopt);
  EXPECT_EQ(map.ToDos(base / "root" / "Windows" / "win.ini"), "C:\\WINDOWS\\WIN.INI");
  EXPECT_EQ(map.ToDos(base / "root"), "C:\\");
  EXPECT_EQ(map.ToDos(base / "root" / "Windows" / "Long Name.ini"), std::nullopt);
  EXPECT_EQ(map.ToDos(base / "elsewhere"), std::nullopt);
}

TEST(DosPath, ProgramDirectoryShowsUnderItsAliasFromDeepHostPath) {
  const telra_testing::TempDirectory directory;
  const fs::path& base = directory.Path();
  fs::path deep = base;
  for (int i = 0; i < 12; ++i) deep /= "a rather long directory name " + std::to_string(i);
  WriteFile(deep / "TelraVGA.bmp", "BM");
  DosPathMap map;
  map.Mount("C:\\", base);
  map.Mount("C:\\TELRA", deep);

  EXPECT_EQ(map.ToHost("C:\\TELRA\\TELRAVGA.BMP"), deep / "TelraVGA.bmp");
  EXPECT_EQ(map.ToDos(deep / "TelraVGA.bmp"), "C:\\TELRA\\TELRAVGA.BMP");
  EXPECT_EQ(map.ToHost("C:\\TELRA"), deep);
  EXPECT_EQ(map.ToHost("C:\\TELRAX\\A"), base / "TELRAX" / "A");
}

}  // namespace
}  // namespace kernel
