// The host file layer under the profiles: what a replacement writes when
// the name is a symbolic link, a read-only file or no file at all, and the
// reason a read or a write gives when it will not.
#include "platform/kernel/host_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "testing/files/files.h"
#include "testing/files/temp_directory.h"

namespace kernel {
namespace {

namespace fs = std::filesystem;
using telra_testing::ReadFile;
using telra_testing::WriteFile;

constexpr const char* kOld = "[TelraClock]\r\nLocalZone= -5\r\n";
constexpr const char* kNew = "[TelraClock]\r\nLocalZone=  3\r\n";

// The names of the temporaries a write left in a directory.
std::string Temporaries(const fs::path& directory) {
  std::string names;
  for (const auto& entry : fs::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(".TELRA.INI.", 0) == 0) names += name + " ";
  }
  return names;
}

struct ReplaceCase {
  const char* name;
  // Lays out `home` (the directory of the name written) and `dotfiles`
  // (another directory a link may point into).
  std::function<void(const fs::path& home, const fs::path& dotfiles)> layOut;
  bool written;
  const char* problem;  // "" when written
  // The file that holds the new text (or keeps the old one) afterwards,
  // relative to the test's directory; null when it is no file to read.
  const char* file;
  const char* contentAfter;
  bool linkStays;  // home/TELRA.INI is still a symbolic link
};

const ReplaceCase kReplaceCases[] = {
    {"a new file", [](const fs::path&, const fs::path&) {}, true, "", "home/TELRA.INI", kNew,
     false},
    {"an old file",
     [](const fs::path& home, const fs::path&) { WriteFile(home / "TELRA.INI", kOld); }, true, "",
     "home/TELRA.INI", kNew, false},
    // A dotfile manager's link: the file it points to is written, the link stays.
    {"a relative link",
     [](const fs::path& home, const fs::path& dotfiles) {
       WriteFile(dotfiles / "TELRA.INI", kOld);
       fs::create_symlink("../dotfiles/TELRA.INI", home / "TELRA.INI");
     },
     true, "", "dotfiles/TELRA.INI", kNew, true},
    {"an absolute link",
     [](const fs::path& home, const fs::path& dotfiles) {
       WriteFile(dotfiles / "TELRA.INI", kOld);
       fs::create_symlink(dotfiles / "TELRA.INI", home / "TELRA.INI");
     },
     true, "", "dotfiles/TELRA.INI", kNew, true},
    {"a link to a link",
     [](const fs::path& home, const fs::path& dotfiles) {
       WriteFile(dotfiles / "real.ini", kOld);
       fs::create_symlink("real.ini", dotfiles / "TELRA.INI");
       fs::create_symlink(dotfiles / "TELRA.INI", home / "TELRA.INI");
     },
     true, "", "dotfiles/real.ini", kNew, true},
    // Dangling: the file is made where the link points, as opening it would.
    {"a dangling link",
     [](const fs::path& home, const fs::path& dotfiles) {
       fs::create_symlink(dotfiles / "TELRA.INI", home / "TELRA.INI");
     },
     true, "", "dotfiles/TELRA.INI", kNew, true},
    {"a looping link",
     [](const fs::path& home, const fs::path&) {
       fs::create_symlink("LOOP.INI", home / "TELRA.INI");
       fs::create_symlink("TELRA.INI", home / "LOOP.INI");
     },
     false, "Too many levels of symbolic links", "home/TELRA.INI", "", true},
    // Read-only for root as well, as the read-only attribute is on Windows.
    {"a read-only file",
     [](const fs::path& home, const fs::path&) {
       WriteFile(home / "TELRA.INI", kOld);
       fs::permissions(home / "TELRA.INI", fs::perms(0444));
     },
     false, "the file is read-only", "home/TELRA.INI", kOld, false},
    {"a link to a read-only file",
     [](const fs::path& home, const fs::path& dotfiles) {
       WriteFile(dotfiles / "TELRA.INI", kOld);
       fs::permissions(dotfiles / "TELRA.INI", fs::perms(0400));
       fs::create_symlink(dotfiles / "TELRA.INI", home / "TELRA.INI");
     },
     false, "the file is read-only", "dotfiles/TELRA.INI", kOld, true},
    {"a directory",
     [](const fs::path& home, const fs::path&) { fs::create_directory(home / "TELRA.INI"); }, false,
     "Is a directory", nullptr, "", false},
    {"a FIFO",
     [](const fs::path& home, const fs::path&) {
       EXPECT_EQ(::mkfifo((home / "TELRA.INI").c_str(), 0600), 0);
     },
     false, "not a regular file", nullptr, "", false},
    {"a link into a missing directory",
     [](const fs::path& home, const fs::path& dotfiles) {
       fs::create_symlink(dotfiles / "gone" / "TELRA.INI", home / "TELRA.INI");
     },
     false, "No such file or directory", "dotfiles/gone/TELRA.INI", "", true},
};

TEST(ReplaceHostFile, WritesALinksTargetAndRefusesWhatMayNotBeReplaced) {
  for (const ReplaceCase& c : kReplaceCases) {
    SCOPED_TRACE(c.name);
    telra_testing::TempDirectory temp;
    const fs::path home = temp.Path() / "home";
    const fs::path dotfiles = temp.Path() / "dotfiles";
    fs::create_directories(home);
    fs::create_directories(dotfiles);
    c.layOut(home, dotfiles);
    const fs::file_type before = fs::symlink_status(home / "TELRA.INI").type();

    const HostFileWrite write = ReplaceHostFile(home / "TELRA.INI", kNew);
    EXPECT_EQ(write.written, c.written);
    EXPECT_EQ(write.problem, c.problem);
    if (c.file != nullptr) {
      EXPECT_EQ(ReadFile(temp.Path() / c.file), c.contentAfter);
    }
    if (!c.written) {
      EXPECT_EQ(fs::symlink_status(home / "TELRA.INI").type(), before);
    }
    EXPECT_EQ(fs::is_symlink(home / "TELRA.INI"), c.linkStays);
    EXPECT_EQ(Temporaries(home) + Temporaries(dotfiles), "");
  }
}

TEST(ReplaceHostFile, KeepsTheModeOfTheFileItReplaces) {
  telra_testing::TempDirectory temp;
  const fs::path file = temp.Path() / "TELRA.INI";
  WriteFile(file, kOld);
  fs::permissions(file, fs::perms(0600));
  ASSERT_TRUE(ReplaceHostFile(file, kNew).written);
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms(0600));
  EXPECT_EQ(ReadFile(file), kNew);
}

struct ReadCase {
  const char* name;
  // Lays out the test's directory; returns the path to read.
  std::function<fs::path(const fs::path& directory)> layOut;
  HostFileRead::Status status;
  const char* problem;
};

// A file of `bytes` semicolons, against a limit of 64.
fs::path Filled(const fs::path& directory, std::size_t bytes) {
  WriteFile(directory / "TELRA.INI", std::string(bytes, ';'));
  return directory / "TELRA.INI";
}

const ReadCase kReadCases[] = {
    {"missing", [](const fs::path& d) { return d / "TELRA.INI"; }, HostFileRead::Status::Missing,
     ""},
    {"below a file",
     [](const fs::path& d) {
       WriteFile(d / "NOTADIR", "x");
       return d / "NOTADIR" / "TELRA.INI";
     },
     HostFileRead::Status::Missing, ""},
    {"at the limit", [](const fs::path& d) { return Filled(d, 64); }, HostFileRead::Status::Read,
     ""},
    {"over the limit", [](const fs::path& d) { return Filled(d, 65); },
     HostFileRead::Status::Refused, "larger than 64 bytes"},
    {"a directory",
     [](const fs::path& d) {
       fs::create_directory(d / "TELRA.INI");
       return d / "TELRA.INI";
     },
     HostFileRead::Status::Refused, "Is a directory"},
    {"a FIFO",
     [](const fs::path& d) {
       EXPECT_EQ(::mkfifo((d / "TELRA.INI").c_str(), 0600), 0);
       return d / "TELRA.INI";
     },
     HostFileRead::Status::Refused, "not a regular file"},
    {"a looping link",
     [](const fs::path& d) {
       fs::create_symlink("TELRA.INI", d / "TELRA.INI");
       return d / "TELRA.INI";
     },
     HostFileRead::Status::Refused, "Too many levels of symbolic links"},
};

TEST(ReadHostFile, RefusesWithItsReason) {
  for (const ReadCase& c : kReadCases) {
    SCOPED_TRACE(c.name);
    telra_testing::TempDirectory temp;
    const HostFileRead read = ReadHostFile(c.layOut(temp.Path()), 64);
    EXPECT_EQ(read.status, c.status);
    EXPECT_EQ(read.problem, c.problem);
    EXPECT_EQ(read.bytes.size(), c.status == HostFileRead::Status::Read ? 64u : 0u);
  }
}

// Root reads any file, so only an ordinary user meets this one (the fault
// tests run the program without root's override of permissions).
TEST(ReadHostFile, AFileThisUserMayNotReadIsRefused) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads a file of mode 0000";
  telra_testing::TempDirectory temp;
  const fs::path file = temp.Path() / "TELRA.INI";
  WriteFile(file, kOld);
  fs::permissions(file, fs::perms::none);
  const HostFileRead read = ReadHostFile(file, 1024);
  fs::permissions(file, fs::perms(0600));
  EXPECT_EQ(read.status, HostFileRead::Status::Refused);
  EXPECT_EQ(read.problem, "Permission denied");
}

}  // namespace
}  // namespace kernel
