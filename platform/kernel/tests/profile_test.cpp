// The profile functions over files of a temporary machine.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>

#include "platform/kernel/kernel.h"
#include "testing/files/files.h"
#include "testing/files/temp_machine.h"

namespace kernel {
namespace {

using telra_testing::ReadFile;
using telra_testing::TempMachine;
using telra_testing::WriteFile;

std::string ReadString(LPCSTR section, LPCSTR key, LPCSTR fallback, int size, LPCSTR file) {
  std::string buffer(static_cast<std::size_t>(size) + 8, '#');
  const int length = GetPrivateProfileString(section, key, fallback, buffer.data(), size, file);
  EXPECT_EQ(buffer[static_cast<std::size_t>(length)], '\0');
  EXPECT_EQ(buffer[static_cast<std::size_t>(size)], '#') << "wrote past the buffer";
  return buffer.substr(0, static_cast<std::size_t>(length));
}

TEST(Profile, ReadsWinIniAndPrivateFilesFromTheWindowsDirectory) {
  TempMachine machine;
  WriteFile(machine.Windows() / "zerara.ini", "[Day Names]\r\nD1 = Montag\r\n");
  EXPECT_EQ(ReadString("day names", "d1", "Monday", 16, "ZERARA.INI"), "Montag");
  EXPECT_EQ(ReadString("day names", "d2", "Tuesday   ", 16, "ZERARA.INI"), "Tuesday");
  EXPECT_EQ(ReadString("date names", "m1", "January", 16, "zerara.ini"), "January");
  EXPECT_EQ(ReadString("day names", "d1", nullptr, 16, "MISSING.INI"), "");

  char time[6] = {};
  EXPECT_EQ(GetProfileString("intl", "sTime", "x", time, sizeof time), 1);  // the fresh WIN.INI
  EXPECT_STREQ(time, ":");
}

TEST(Profile, CutsValueToBufferLessOne) {
  TempMachine machine;
  WriteFile(machine.Windows() / "A.INI", "[s]\nk=abcdefghijklmnopqrstuvwxyz\n");
  EXPECT_EQ(ReadString("s", "k", "", 6, "A.INI"), "abcde");
  EXPECT_EQ(ReadString("s", "k", "", 1, "A.INI"), "");
  EXPECT_EQ(ReadString("s", "missing", "0123456789", 4, "A.INI"), "012");
}

TEST(Profile, ListsKeysOfASection) {
  TempMachine machine;
  WriteFile(machine.Windows() / "A.INI", "[s]\nab=1\ncd=2\n");
  char list[16];
  EXPECT_EQ(GetPrivateProfileString("s", nullptr, "", list, sizeof list, "A.INI"), 6);
  EXPECT_EQ(std::string(list, 7), std::string("ab\0cd\0\0", 7));
  EXPECT_EQ(GetPrivateProfileString("s", nullptr, "", list, 6, "A.INI"), 4);
  EXPECT_EQ(std::string(list, 6), std::string("ab\0c\0\0", 6));
}

TEST(Profile, IntegersRoundTripAsTheClockWritesThem) {
  TempMachine machine;
  for (const char* text : {"  8", " -5", "-12", "  0", " 11"}) {
    ASSERT_TRUE(WritePrivateProfileString("TelraClock", "LocalZone", text, "TELRA.INI"));
    EXPECT_EQ(
        static_cast<std::int16_t>(GetPrivateProfileInt("TelraClock", "LocalZone", 8, "TELRA.INI")),
        std::stoi(text))
        << text;
  }
  EXPECT_EQ(ReadFile(machine.Windows() / "TELRA.INI"), "[TelraClock]\r\nLocalZone= 11\r\n");
}

TEST(Profile, IntegerForms) {
  TempMachine machine;
  WriteFile(machine.Windows() / "N.INI",
            "[n]\nplain=102abc\nword=abc\nempty=\nbig=70000\nquoted=\" -3\"\nplus=+4\n");
  EXPECT_EQ(GetPrivateProfileInt("n", "plain", 9, "N.INI"), 102);
  EXPECT_EQ(GetPrivateProfileInt("n", "word", 9, "N.INI"), 0);
  EXPECT_EQ(GetPrivateProfileInt("n", "empty", 9, "N.INI"), 9);
  EXPECT_EQ(GetPrivateProfileInt("n", "big", 9, "N.INI"), 70000 - 65536);
  EXPECT_EQ(static_cast<std::int16_t>(GetPrivateProfileInt("n", "quoted", 9, "N.INI")), -3);
  EXPECT_EQ(GetPrivateProfileInt("n", "plus", 9, "N.INI"), 4);
  EXPECT_EQ(GetPrivateProfileInt("n", "missing", 8, "N.INI"), 8);
  EXPECT_EQ(GetPrivateProfileInt("n", "plain", 8, "NONE.INI"), 8);
}

TEST(Profile, WriteKeepsOtherSectionsAndComments) {
  TempMachine machine;
  const std::string before =
      "; my settings\n[Fonts]\nArial=arial.fon\n\n[TelraClock]\n; chosen by "
      "hand\nLocalZone=3\nOther=x\n";
  WriteFile(machine.Windows() / "TELRA.INI", before);
  ASSERT_TRUE(WritePrivateProfileString("telraclock", "localzone", " -5", "telra.ini"));
  EXPECT_EQ(ReadFile(machine.Windows() / "TELRA.INI"),
            "; my settings\n[Fonts]\nArial=arial.fon\n\n[TelraClock]\n; chosen by hand\nLocalZone= "
            "-5\nOther=x\n");
}

TEST(Profile, WriteDeletesKeysAndSections) {
  TempMachine machine;
  WriteFile(machine.Windows() / "D.INI", "[a]\nx=1\ny=2\n[b]\nz=3\n");
  ASSERT_TRUE(WritePrivateProfileString("a", "x", nullptr, "D.INI"));
  ASSERT_TRUE(WritePrivateProfileString("b", nullptr, nullptr, "D.INI"));
  EXPECT_EQ(ReadFile(machine.Windows() / "D.INI"), "[a]\ny=2\n");
  EXPECT_TRUE(WritePrivateProfileString(nullptr, nullptr, nullptr, "D.INI"));
  EXPECT_FALSE(WritePrivateProfileString(nullptr, "x", "1", "D.INI"));
}

TEST(Profile, WriteIntoDirectoryThatIsAFileFails) {
  TempMachine machine;
  WriteFile(machine.Windows() / "NOTADIR", "just a file");
  EXPECT_FALSE(WritePrivateProfileString("s", "k", "v", "C:\\WINDOWS\\NOTADIR\\X.INI"));
  EXPECT_EQ(ReadFile(machine.Windows() / "NOTADIR"), "just a file");
}

// A disk that fills up midway: the file-size limit makes the write of the
// temporary file fail partway, as ENOSPC would, and even for root.
TEST(Profile, WriteThatCannotCompleteLeavesTheOldFileWhole) {
  TempMachine machine;
  const std::string before = "[TelraClock]\r\nLocalZone=  8\r\n; keep me\r\n";
  WriteFile(machine.Windows() / "TELRA.INI", before);

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const BOOL written =
      WritePrivateProfileString("TelraClock", "Big", std::string(5000, 'x').c_str(), "TELRA.INI");
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(ReadFile(machine.Windows() / "TELRA.INI"), before);
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(machine.Windows()))
    ++entries;
  EXPECT_EQ(entries, 3u) << "a temporary file was left behind";  // SYSTEM, WIN.INI, TELRA.INI
}

TEST(Profile, RefusesWhatIsNoFileWithoutHanging) {
  TempMachine machine;
  const auto fifo = machine.Windows() / "FIFO.INI";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(ReadString("s", "k", "dflt", 8, "FIFO.INI"), "dflt");
  EXPECT_FALSE(WritePrivateProfileString("s", "k", "v", "FIFO.INI"));
  std::filesystem::create_directories(machine.Windows() / "DIR.INI");
  EXPECT_EQ(ReadString("s", "k", "dflt", 8, "DIR.INI"), "dflt");
}

TEST(Profile, LongLinesAndGarbageAroundTheEntryStillRead) {
  TempMachine machine;
  std::string bytes = std::string(100000, 'x') + "\n";
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i == '\n' ? ' ' : i);
  bytes += "\n[s]\n" + std::string(100000, '=') + "\nk=v\n";
  WriteFile(machine.Windows() / "JUNK.INI", bytes);
  EXPECT_EQ(ReadString("s", "k", "dflt", 8, "JUNK.INI"), "v");
  ASSERT_TRUE(WritePrivateProfileString("s", "k", "w", "JUNK.INI"));
  bytes.replace(bytes.size() - 2, 1, "w");
  EXPECT_EQ(ReadFile(machine.Windows() / "JUNK.INI"), bytes);
}

TEST(Profile, HugeFileIsRefusedWhole) {
  TempMachine machine;
  std::string huge = "[s]\nk=v\n" + std::string(std::size_t{5} * 1024 * 1024, ';');
  WriteFile(machine.Windows() / "HUGE.INI", huge);
  EXPECT_EQ(ReadString("s", "k", "dflt", 8, "HUGE.INI"), "dflt");
  EXPECT_FALSE(WritePrivateProfileString("s", "k", "w", "HUGE.INI"));
  EXPECT_EQ(std::filesystem::file_size(machine.Windows() / "HUGE.INI"), huge.size());
}

TEST(Profile, FullPathsAndBadNames) {
  TempMachine machine;
  ASSERT_TRUE(WritePrivateProfileString("s", "k", "v", "C:\\WINDOWS\\SYSTEM\\P.INI"));
  EXPECT_EQ(ReadFile(machine.Windows() / "SYSTEM" / "P.INI"), "[s]\r\nk=v\r\n");
  EXPECT_EQ(ReadString("s", "k", "", 8, "c:/windows/system/p.ini"), "v");
  EXPECT_FALSE(WritePrivateProfileString("s", "k", "v", "A LONG NAME.INI"));
  EXPECT_EQ(ReadString("s", "k", "dflt", 8, nullptr), "dflt");
}

// What a write killed before its rename leaves beside the file; a later
// write clears those old enough that no other writer can own them.
TEST(ProfileWrite, ClearsTemporariesThatKilledWritesLeftBehind) {
  TempMachine machine;
  const std::filesystem::path stale = machine.Windows() / ".TELRA.INI.a1b2c3";
  const std::filesystem::path fresh = machine.Windows() / ".TELRA.INI.d4e5f6";
  const std::filesystem::path other = machine.Windows() / ".WIN.INI.a1b2c3";
  for (const auto& path : {stale, fresh, other}) WriteFile(path, "[TelraClock]\nLocal");
  const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  std::filesystem::last_write_time(stale, hourAgo);
  std::filesystem::last_write_time(other, hourAgo);

  ASSERT_TRUE(WritePrivateProfileString("TelraClock", "LocalZone", " -5", "TELRA.INI"));
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(fresh)) << "another copy may still be writing it";
  EXPECT_TRUE(std::filesystem::exists(other)) << "another file's";
  EXPECT_EQ(ReadString("TelraClock", "LocalZone", "", 8, "TELRA.INI"), "-5");
}

// What the user is told on standard error: a profile that cannot be read
// once (the program reads the same file many times), a write that fails
// every time, each naming the host's file and the reason.
struct ToldCase {
  const char* name;
  const char* file;  // the name the program uses
  std::function<void(const std::filesystem::path& windows)> layOut;
  UINT localZone;            // as read
  const char* readProblem;   // "" when nothing is told on reading
  const char* writeProblem;  // "" when the write succeeds
};

const ToldCase kToldCases[] = {
    {"missing", "TELRA.INI", [](const std::filesystem::path&) {}, 8, "", ""},
    {"over a megabyte", "TELRA.INI",
     [](const std::filesystem::path& windows) {
       WriteFile(windows / "TELRA.INI", "[TelraClock]\nLocalZone=3\n");
       std::filesystem::resize_file(windows / "TELRA.INI", std::size_t{1024} * 1024 + 1);
     },
     8, "larger than 1048576 bytes", "larger than 1048576 bytes"},
    {"a directory", "TELRA.INI",
     [](const std::filesystem::path& windows) {
       std::filesystem::create_directory(windows / "TELRA.INI");
     },
     8, "Is a directory", "Is a directory"},
    {"read-only", "TELRA.INI",
     [](const std::filesystem::path& windows) {
       WriteFile(windows / "TELRA.INI", "[TelraClock]\nLocalZone=3\n");
       std::filesystem::permissions(windows / "TELRA.INI", std::filesystem::perms(0444));
     },
     3, "", "the file is read-only"},
};

std::string Line(const char* verb, const std::string& file, const char* problem) {
  if (*problem == '\0') return "";
  const char* after =
      std::string(verb) == "read" ? " (its settings are not used)\n" : " (it is left as it was)\n";
  return std::string("telra: cannot ") + verb + " " + file + ": " + problem + after;
}

TEST(ProfileTold, AnUnreadableFileOnceAFailedWriteEachTime) {
  for (const ToldCase& c : kToldCases) {
    SCOPED_TRACE(c.name);
    TempMachine machine;
    c.layOut(machine.Windows());
    const std::string path = (machine.Windows() / c.file).string();

    testing::internal::CaptureStderr();
    EXPECT_EQ(GetPrivateProfileInt("TelraClock", "LocalZone", 8, c.file), c.localZone);
    GetPrivateProfileInt("TelraClock", "RealTime", 0, c.file);
    ReadString("TelraClock", "NightShade", "", 8, c.file);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), Line("read", path, c.readProblem));

    testing::internal::CaptureStderr();
    const bool expectWritten = *c.writeProblem == '\0';
    EXPECT_EQ(WritePrivateProfileString("TelraClock", "LocalZone", " -5", c.file) != FALSE,
              expectWritten);
    EXPECT_EQ(WritePrivateProfileString("TelraClock", "LocalZone", " -5", c.file) != FALSE,
              expectWritten);
    const std::string once = Line("write", path, c.writeProblem);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), once + once);
    std::error_code missing;
    std::filesystem::permissions(machine.Windows() / c.file, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, missing);
  }
}

TEST(ProfileTold, AFileToldOfIsToldAgainAfterItReadWell) {
  TempMachine machine;
  const std::filesystem::path file = machine.Windows() / "TELRA.INI";
  const std::string told = Line("read", file.string(), "Is a directory");
  testing::internal::CaptureStderr();
  std::filesystem::create_directory(file);
  GetPrivateProfileInt("TelraClock", "LocalZone", 8, "TELRA.INI");
  GetPrivateProfileInt("TelraClock", "LocalZone", 8, "TELRA.INI");
  std::filesystem::remove(file);
  GetPrivateProfileInt("TelraClock", "LocalZone", 8, "TELRA.INI");  // missing reads well
  std::filesystem::create_directory(file);
  GetPrivateProfileInt("TelraClock", "LocalZone", 8, "TELRA.INI");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), told + told);
}

TEST(ProfileTold, ANameTheMachineCannotPlaceIsToldOnWriting) {
  TempMachine machine;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(WritePrivateProfileString("s", "k", "v", "A LONG NAME.INI"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "telra: cannot write A LONG NAME.INI: no such place on the machine (it is left as it "
            "was)\n");
}

}  // namespace
}  // namespace kernel
