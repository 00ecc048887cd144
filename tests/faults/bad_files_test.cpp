// Every file the clock reads, made bad in every way a disk or a user can:
// missing, empty, cut short, huge (100 MB, sparse), binary garbage, and
// with lines of 100,000 characters. One table: each row runs the real
// program on its own machine root and program directory, opens help with
// F1, dismisses what shows and closes the main window. The program must
// give its own message or fall back as documented, never crash or hang,
// and end with exit code 0; standard error hears only of a profile it
// cannot read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "testing/files/files.h"
#include "testing/files/source_tree.h"
#include "testing/files/temp_directory.h"
#include "tests/faults/telra_run.h"

namespace {

namespace fs = std::filesystem;

enum class Bad { Missing, Empty, Truncated, Huge, Garbage, LongLines };
enum class Place { ProgramDirectory, WindowsDirectory };

struct ReadFileKind {
  const char* name;
  Place place;
  std::string good;  // a good file that the cases spoil
};

constexpr std::size_t kHugeBytes = 100u << 20;
constexpr std::size_t kLongLine = 100'000;

// A good file of each kind: the program's own map and help file, and INI
// files whose values show in the caption when they are read (1996-02-27
// is a Tuesday).
const ReadFileKind& Kind(const std::string& name) {
  static const ReadFileKind kMap{
      "TELRAVGA.BMP", Place::ProgramDirectory,
      telra_testing::ReadFile(telra_testing::SourcePath("res/TELRAVGA.BMP"))};
  static const ReadFileKind kHelp{
      "DAVEDEZ.HLP", Place::ProgramDirectory,
      telra_testing::ReadFile(telra_testing::SourcePath("res/DAVEDEZ.HLP"))};
  static const ReadFileKind kSettings{"TELRA.INI", Place::WindowsDirectory,
                                      "[TelraClock]\r\nLocalZone= -5\r\n"};
  static const ReadFileKind kProfile{"WIN.INI", Place::WindowsDirectory,
                                     "[windows]\r\nBeep=yes\r\n\r\n[intl]\r\nsTime=.\r\nsDate=-\r\n"
                                     "s1159=am\r\ns2359=pm\r\nsShortDate=M-d-yy\r\n"};
  static const ReadFileKind kNames{"ZERARA.INI", Place::WindowsDirectory,
                                   "[day names]\r\nd2=Dienstag\r\n"};
  for (const ReadFileKind* kind : {&kMap, &kHelp, &kSettings, &kProfile, &kNames}) {
    if (name == kind->name) return *kind;
  }
  throw std::invalid_argument(name);
}

std::string Garbage() {
  std::mt19937 random(1996);
  std::string bytes(std::size_t{64} * 1024, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
  return bytes;
}

// The bad file's bytes; a huge one is written sparse by the caller.
std::string Spoil(const std::string& good, Bad bad, bool iniFile) {
  switch (bad) {
    case Bad::Missing:
    case Bad::Empty:
      return "";
    case Bad::Truncated:
      return good.substr(0, iniFile ? good.size() - 5 : good.size() / 2);
    case Bad::Huge:
      return good;
    case Bad::Garbage:
      return Garbage();
    case Bad::LongLines:
      // In an INI file the long line comes before the good lines and each
      // value is made long too; elsewhere the file is all long lines.
      if (!iniFile)
        return std::string(kLongLine, 'A') + "\r\n" + std::string(kLongLine, 'B') + "\r\n";
      {
        std::string text = "; " + std::string(kLongLine, '#') + "\r\n";
        for (std::size_t at = 0; at < good.size();) {
          const std::size_t end = good.find("\r\n", at);
          std::string line = good.substr(at, end - at);
          text += line;
          if (line.find('=') != std::string::npos) text += std::string(kLongLine, line.back());
          text += "\r\n";
          at = end + 2;
        }
        return text;
      }
  }
  return good;
}

struct BadFileCase {
  const char* file;
  Bad bad;
  // What shows at start: the text of the program's message box, or "" for
  // none (the main window alone).
  const char* startMessage;
  bool programEndsAtStart;
  // A text the main window's caption must hold once the clock ticks.
  const char* captionHolds;
  // A text shown by F1: the help window's caption or the help engine's message.
  const char* helpShows;
  // TELRA.INI's LocalZone line after the close, "" to leave it unchecked.
  const char* settingsAfter;
};

std::ostream& operator<<(std::ostream& out, const BadFileCase& c) {
  static const char* const kBad[] = {"missing", "empty",   "truncated",
                                     "huge",    "garbage", "long_lines"};
  return out << c.file << "_" << kBad[static_cast<int>(c.bad)];
}

constexpr const char* kNotABitmap = "Not a Windows 3.x bitmap file.";
constexpr const char* kHelpWindow = "\"Kestrane Telra Clock Help\" ";
constexpr const char* kDefaultCaption = "Tuesday, 2/27/96  9:00:0";
constexpr const char* kDefaultZone = "LocalZone=  8";
constexpr const char* kNoHelpFile = "Cannot find the help file DAVEDEZ.HLP.";
constexpr const char* kBadHelpFile = "DAVEDEZ.HLP is not a valid help file.";

const BadFileCase kCases[] = {
    {"TELRAVGA.BMP", Bad::Missing, "Can't find TELRAVGA.BMP file", true, "", "", ""},
    {"TELRAVGA.BMP", Bad::Empty, kNotABitmap, false, kDefaultCaption, kHelpWindow, kDefaultZone},
    // Bytes the file does not deliver count as zero: the half map loads.
    {"TELRAVGA.BMP", Bad::Truncated, "", false, kDefaultCaption, kHelpWindow, kDefaultZone},
    {"TELRAVGA.BMP", Bad::Huge, "", false, kDefaultCaption, kHelpWindow, kDefaultZone},
    {"TELRAVGA.BMP", Bad::Garbage, kNotABitmap, false, kDefaultCaption, kHelpWindow, kDefaultZone},
    {"TELRAVGA.BMP", Bad::LongLines, kNotABitmap, false, kDefaultCaption, kHelpWindow,
     kDefaultZone},

    {"TELRA.INI", Bad::Missing, "", false, kDefaultCaption, kHelpWindow, kDefaultZone},
    {"TELRA.INI", Bad::Empty, "", false, kDefaultCaption, kHelpWindow, kDefaultZone},
    {"TELRA.INI", Bad::Truncated, "", false, kDefaultCaption, kHelpWindow, kDefaultZone},
    // Too big to read: the default zone, and the file is left as it was
    // rather than rewritten from nothing.
    {"TELRA.INI", Bad::Huge, "", false, kDefaultCaption, kHelpWindow,
     "[TelraClock]\r\nLocalZone= -5\r\n"},
    {"TELRA.INI", Bad::Garbage, "", false, kDefaultCaption, kHelpWindow, kDefaultZone},
    // A number of 100,000 digits is the program's to read as it likes; the
    // long comment before it stays.
    {"TELRA.INI", Bad::LongLines, "", false, kDefaultCaption, kHelpWindow,
     "#\r\n[TelraClock]\r\nLocalZone="},

    {"WIN.INI", Bad::Missing, "", false, kDefaultCaption, kHelpWindow, kDefaultZone},
    {"WIN.INI", Bad::Empty, "", false, kDefaultCaption, kHelpWindow, kDefaultZone},
    {"WIN.INI", Bad::Truncated, "", false, "Tuesday, 2-27-96  9.00.0", kHelpWindow, kDefaultZone},
    {"WIN.INI", Bad::Huge, "", false, kDefaultCaption, kHelpWindow, kDefaultZone},
    {"WIN.INI", Bad::Garbage, "", false, kDefaultCaption, kHelpWindow, kDefaultZone},
    {"WIN.INI", Bad::LongLines, "", false, "Tuesday, 2-27-96  9.00.0", kHelpWindow, kDefaultZone},

    {"ZERARA.INI", Bad::Missing, "", false, kDefaultCaption, kHelpWindow, kDefaultZone},
    {"ZERARA.INI", Bad::Empty, "", false, kDefaultCaption, kHelpWindow, kDefaultZone},
    {"ZERARA.INI", Bad::Truncated, "", false, "- Diens, 2/27/96", kHelpWindow, kDefaultZone},
    {"ZERARA.INI", Bad::Huge, "", false, kDefaultCaption, kHelpWindow, kDefaultZone},
    {"ZERARA.INI", Bad::Garbage, "", false, kDefaultCaption, kHelpWindow, kDefaultZone},
    // A name is cut to 15 characters.
    {"ZERARA.INI", Bad::LongLines, "", false, "- Dienstagggggggg, 2/27/96", kHelpWindow,
     kDefaultZone},

    {"DAVEDEZ.HLP", Bad::Missing, "", false, kDefaultCaption, kNoHelpFile, kDefaultZone},
    {"DAVEDEZ.HLP", Bad::Empty, "", false, kDefaultCaption, kBadHelpFile, kDefaultZone},
    {"DAVEDEZ.HLP", Bad::Truncated, "", false, kDefaultCaption, kBadHelpFile, kDefaultZone},
    {"DAVEDEZ.HLP", Bad::Huge, "", false, kDefaultCaption, kBadHelpFile, kDefaultZone},
    {"DAVEDEZ.HLP", Bad::Garbage, "", false, kDefaultCaption, kBadHelpFile, kDefaultZone},
    {"DAVEDEZ.HLP", Bad::LongLines, "", false, kDefaultCaption, kBadHelpFile, kDefaultZone},
};

// Start, look, dismiss a box with Enter, look at the clock, open help with
// F1, look, dismiss and close. Each print ends with a line ".".
constexpr const char* kScript =
    "wait 500\n"
    "print windows\n"
    "print controls @active\n"
    "key Enter\n"
    "wait 2500\n"
    "print windows\n"
    "key F1\n"
    "wait 1000\n"
    "print windows\n"
    "print controls @active\n"
    "key Enter\n"
    "wait 300\n"
    "close @active\n"
    "wait 300\n"
    "close @main\n";

void PlaceFile(const fs::path& path, const std::string& bytes, bool huge) {
  telra_testing::WriteFile(path, bytes);
  if (huge) fs::resize_file(path, kHugeBytes);  // a hole: no disk, no time
}

// The lines of the print command with this index (0-based), each print
// ending with a line ".".
std::string Print(const std::string& output, int index) {
  std::istringstream lines(output);
  std::string line;
  std::string block;
  int at = 0;
  while (std::getline(lines, line)) {
    if (line == ".") {
      if (at++ == index) return block;
      block.clear();
    } else {
      block += line + "\n";
    }
  }
  return "";
}

class BadFileTest : public testing::TestWithParam<BadFileCase> {};

TEST_P(BadFileTest, GivesItsMessageOrFallsBackAndEndsNormally) {
  const BadFileCase& c = GetParam();
  const ReadFileKind& kind = Kind(c.file);
  telra_testing::TempDirectory temp;
  const fs::path program = temp.Path() / "program";
  const fs::path root = temp.Path() / "root";
  const fs::path windows = root / "WINDOWS";
  fs::create_directories(program);
  fs::create_directories(windows);
  // The program looks for its files beside its executable first.
  const fs::path executable = program / "telra";
  std::error_code linked;
  fs::create_hard_link(TELRA_EXECUTABLE, executable, linked);
  if (linked) fs::copy_file(TELRA_EXECUTABLE, executable);
  for (const char* own : {"TELRAVGA.BMP", "DAVEDEZ.HLP"})
    fs::copy_file(telra_testing::SourcePath("res") / own, program / own);

  const bool iniFile = kind.place == Place::WindowsDirectory;
  const fs::path bad = (iniFile ? windows : program) / c.file;
  fs::remove(bad);
  if (c.bad == Bad::Missing && std::string(c.file) == "WIN.INI") {
    // Without WIN.INI the machine would make a fresh one: the section goes.
    PlaceFile(bad, "[windows]\r\nBeep=yes\r\n", false);
  } else if (c.bad != Bad::Missing) {
    PlaceFile(bad, Spoil(kind.good, c.bad, iniFile), c.bad == Bad::Huge);
  }

  const faults::TelraRun run = faults::RunTelra(executable, root, kScript);
  ASSERT_FALSE(run.timedOut) << run.output;
  ASSERT_EQ(run.signal, 0) << run.output;
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // Only a profile too large to read is told of on standard error; the
  // settings file's close cannot write it either.
  std::vector<std::string> expectTold;
  if (iniFile && c.bad == Bad::Huge) {
    const std::string problem = "larger than 1048576 bytes";
    expectTold.push_back(faults::ReadLine(bad, problem));
    if (std::string(c.file) == "TELRA.INI") {
      expectTold.push_back(faults::WriteLine(bad, problem));
    }
  }
  EXPECT_EQ(faults::Told(run.output), expectTold) << run.output;

  const std::string atStart = Print(run.output, 0) + Print(run.output, 1);
  if (*c.startMessage) {
    EXPECT_NE(atStart.find(c.startMessage), std::string::npos) << run.output;
  } else {
    EXPECT_EQ(atStart.find("button"), std::string::npos) << "a box at start:\n" << run.output;
  }
  if (c.programEndsAtStart) {
    EXPECT_EQ(Print(run.output, 2), "") << run.output;
    return;
  }
  EXPECT_NE(Print(run.output, 2).find(c.captionHolds), std::string::npos) << run.output;
  const std::string help = Print(run.output, 3) + Print(run.output, 4);
  EXPECT_NE(help.find(c.helpShows), std::string::npos) << run.output;
  if (*c.settingsAfter) {
    EXPECT_NE(telra_testing::ReadFile(windows / "TELRA.INI").find(c.settingsAfter),
              std::string::npos)
        << run.output;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFileEveryWay, BadFileTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<BadFileCase>& row) {
                           std::ostringstream name;
                           name << row.param;
                           std::string text = name.str();
                           for (char& ch : text) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return text;
                         });

}  // namespace
