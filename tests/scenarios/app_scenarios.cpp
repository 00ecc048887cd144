// Scenarios of the clock's main window: the real telra executable run
// headless with scripts written here, each run on a machine root of its
// own, and for the map file's failures with the executable linked into a
// program directory that holds the fixture in place of the map; and the
// switches of TELRA.INI: each city's real clock, and the night side of the
// map judged pixel by pixel against a model of the sun of the test's own.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/tests/sun_model.h"
#include "testing/files/files.h"
#include "testing/files/source_tree.h"
#include "testing/files/temp_directory.h"

namespace fs = std::filesystem;

namespace {

using telra_testing::ReadFile;
using telra_testing::WriteFile;

constexpr const char* kTelra = TELRA_EXECUTABLE;
constexpr const char* kMapCaption = R"("C:\\TELRA\\TELRAVGA.BMP")";

struct RunResult {
  int exitCode = -1;
  std::string output;
  // The output of each print command, in order, without its closing ".".
  std::vector<std::vector<std::string>> prints;
};

// A text as the automation output quotes it.
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '\r') {
      quoted += "\\r";
    } else if (c == '\n') {
      quoted += "\\n";
    } else if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

// A 14-byte file header, a 40-byte info header with the given fields, a
// colour table of 2^bitCount entries (entry i: red 16 i) and imageBytes
// bytes of image, every byte 0x12.
std::string BitmapFile(std::uint32_t headerSize, std::int32_t width, std::int32_t height,
                       std::uint16_t bitCount, std::size_t imageBytes) {
  std::string file;
  const auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  const std::uint32_t colours = bitCount <= 8 ? 1u << bitCount : 0u;
  put('B' | 'M' << 8, 2);
  put(0, 4);
  put(0, 4);
  put(54 + 4 * colours, 4);
  put(headerSize, 4);
  put(static_cast<std::uint32_t>(width), 4);
  put(static_cast<std::uint32_t>(height), 4);
  put(1, 2);
  put(bitCount, 2);
  for (int i = 0; i < 6; ++i) put(0, 4);
  for (std::uint32_t i = 0; i < colours; ++i) put((i * 16) << 16, 4);
  file.append(imageBytes, '\x12');
  return file;
}

// The colour of the map picture's pixel, as "#RRGGBB".
class MapPicture {
 public:
  MapPicture() : m_bytes(ReadFile(telra_testing::SourcePath("res/TELRAVGA.BMP"))) {}
  int Width() const { return Field(18); }
  int Height() const { return Field(22); }
  std::string Pixel(int x, int y) const {
    const int bits = Field(28) & 0xFFFF;
    const int row = (Width() * bits + 31) / 32 * 4;
    const std::size_t table = 54;
    const std::size_t image = table + 4 * (std::size_t{1} << bits);
    const std::size_t at = image + static_cast<std::size_t>((Height() - 1 - y) * row) +
                           static_cast<std::size_t>(x * bits / 8);
    const auto byte = static_cast<unsigned char>(m_bytes[at]);
    const int index = bits == 8 ? byte : (x % 2 == 0 ? byte >> 4 : byte & 0x0F);
    const std::size_t entry = table + 4 * static_cast<std::size_t>(index);
    char text[8];
    std::snprintf(
        text, sizeof text, "#%02X%02X%02X", static_cast<unsigned char>(m_bytes[entry + 2]),
        static_cast<unsigned char>(m_bytes[entry + 1]), static_cast<unsigned char>(m_bytes[entry]));
    return text;
  }

 private:
  int Field(std::size_t offset) const {
    int value = 0;
    for (int i = 3; i >= 0; --i)
      value = value << 8 | static_cast<unsigned char>(m_bytes[offset + i]);
    return value;
  }
  std::string m_bytes;
};

class AppScenario : public testing::Test {
 protected:
  fs::path Root() const { return m_dir / "root"; }
  fs::path SettingsFile() const { return Root() / "WINDOWS" / "TELRA.INI"; }

  // An executable in a program directory of its own, beside `map` (no map
  // file when absent); the directory has no share/ beside it, so the
  // program's files are looked for there alone.
  fs::path ProgramWith(const std::optional<std::string>& map) {
    const fs::path bin = m_dir / "program" / "bin";
    fs::create_directories(bin);
    fs::path telra = bin / "telra";
    std::error_code error;
    fs::remove(telra, error);
    fs::create_hard_link(kTelra, telra, error);
    if (error) fs::copy_file(kTelra, telra, fs::copy_options::overwrite_existing);
    fs::remove(bin / "TELRAVGA.BMP", error);
    if (map) WriteFile(bin / "TELRAVGA.BMP", *map);
    return telra;
  }

  RunResult Run(const std::string& script, const std::string& options,
                const fs::path& executable = kTelra) const {
    const fs::path scriptFile = m_dir / "scenario.script";
    WriteFile(scriptFile, script);
    const std::string command = executable.string() + " --headless --root " + Root().string() +
                                " " + options + " --script " + scriptFile.string() + " 2>" +
                                (m_dir / "stderr").string();
    RunResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
      result.output.append(buffer.data(), n);
    }
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(result.output);
    std::vector<std::string> block;
    for (std::string line; std::getline(lines, line);) {
      if (line == ".") {
        result.prints.push_back(block);
        block.clear();
      } else {
        block.push_back(line);
      }
    }
    return result;
  }

  telra_testing::TempDirectory m_directory{"telra-scenario"};
  const fs::path& m_dir = m_directory.Path();
};

// One line of "print text": where a text was drawn and the text, still
// quoted as the output writes it.
struct DrawnText {
  std::string window;
  int x = 0;
  int y = 0;
  std::string text;
};

DrawnText ParseDrawnText(const std::string& line) {
  DrawnText drawn;
  const std::size_t captionEnd = line.find("\" ", 1);
  drawn.window = line.substr(0, captionEnd + 1);
  std::istringstream rest(line.substr(captionEnd + 2));
  rest >> drawn.x >> drawn.y;
  rest.get();
  std::getline(rest, drawn.text);
  return drawn;
}

// The labels of a "print text" block: everything not drawn on the ticker
// line at y = 1.
std::vector<DrawnText> Labels(const std::vector<std::string>& texts) {
  std::vector<DrawnText> labels;
  for (const std::string& line : texts) {
    const DrawnText drawn = ParseDrawnText(line);
    if (drawn.y != 1) labels.push_back(drawn);
  }
  return labels;
}

std::vector<std::string> TickerLines(const std::vector<std::string>& texts) {
  std::vector<std::string> lines;
  for (const std::string& line : texts) {
    const DrawnText drawn = ParseDrawnText(line);
    if (drawn.y == 1) lines.push_back(drawn.text);
  }
  return lines;
}

bool StartsWith(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0;
}

}  // namespace

namespace {

// A city label: where the table places it (fractions of the client area)
// and its time at 14:07:09 local time with LocalZone 8.
struct LabelCase {
  double labelX;
  double labelY;
  const char* time;
};

// In walk order (city names sorted): Brisbane, Hong Kong, Honolulu,
// Johannesburg, London, Moscow, New York, Seattle, Tokyo.
constexpr LabelCase kLabels[] = {
    {0.18, 0.69, "8:07AM"},  {0.06, 0.48, "6:07AM"},  {0.29, 0.50, "12:07PM"},
    {0.81, 0.67, "12:07AM"}, {0.70, 0.33, "10:07PM"}, {0.82, 0.31, "1:07AM"},
    {0.54, 0.40, "5:07PM"},  {0.41, 0.36, "2:07PM"},  {0.14, 0.43, "7:07AM"},
};

constexpr const char* kTickerStart =
    "\" Beijing,  Saturday 6:07AM............  Brisbane,  Saturday 8:07AM............  "
    "Buenos Aires,  Friday 7:07PM............  Cairo,  Saturday 12:07AM............  ";
constexpr const char* kTickerEnd = "Tokyo,  Saturday 7:07AM............  \"";
constexpr const char* kFullCaption = "\"Kestrane Telra Clock - Friday, 3/5/93  2:07:09PM\"";
// A maximised window on a screen 20 pixels taller has a client area of
// the screen's width and that height, from screen row 20.
constexpr const char* kClient640 = "--screen 640x500 --show maximized";

void ExpectNineLabels(const std::vector<std::string>& texts, int width, int height) {
  const std::vector<DrawnText> labels = Labels(texts);
  ASSERT_EQ(labels.size(), std::size(kLabels));
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // Scaled in floating point and truncated toward zero.
    EXPECT_EQ(labels[i].x, static_cast<int>(width * kLabels[i].labelX)) << i;
    EXPECT_EQ(labels[i].y, static_cast<int>(height * kLabels[i].labelY)) << i;
    EXPECT_EQ(labels[i].text, Quoted(kLabels[i].time)) << i;
  }
}

bool HasWindow(const std::vector<std::string>& windows, const std::string& start) {
  for (const std::string& line : windows) {
    if (StartsWith(line, start)) return true;
  }
  return false;
}

TEST_F(AppScenario, FirstTickSetsCaptionTickerTextAndNineLabels) {
  const RunResult run =
      Run("print windows\nprint text\nwait 1000\nprint windows\nprint text\nwait 50\nprint text\n",
          std::string(kClient640) + " --time \"1993-03-05 14:07:08\"");
  ASSERT_EQ(run.exitCode, 0) << ReadFile(m_dir / "stderr");
  ASSERT_EQ(run.prints.size(), 5u);
  EXPECT_TRUE(HasWindow(run.prints[0], "\"Kestrane Telra Clock \" -4 -4 648 508 640 480"));
  EXPECT_TRUE(HasWindow(run.prints[2], kFullCaption));
  ExpectNineLabels(run.prints[3], 640, 480);
  const std::vector<DrawnText> labels = Labels(run.prints[3]);
  EXPECT_EQ(labels.back().x, 89);
  EXPECT_EQ(labels.back().y, 206);
  bool fullTicker = false;
  // The ticker's next steps draw the new text.
  for (const std::string& line : TickerLines(run.prints[4])) {
    if (StartsWith(line, kTickerStart) && line.size() > std::strlen(kTickerEnd) &&
        line.compare(line.size() - std::strlen(kTickerEnd), std::string::npos, kTickerEnd) == 0) {
      fullTicker = true;
    }
  }
  EXPECT_TRUE(fullTicker);
}

TEST_F(AppScenario, MinimisedShowsTheBareCaptionUntilRestored) {
  const RunResult run =
      Run("wait 1000\nprint windows\nprint text\nwait 1000\nprint text\n"
          "menu 61728\nwait 1000\nprint windows\nprint text\n",
          "--screen 640x500 --show minimized --time \"1993-03-05 14:07:08\"");
  ASSERT_EQ(run.exitCode, 0) << ReadFile(m_dir / "stderr");
  ASSERT_EQ(run.prints.size(), 5u) << run.output;
  EXPECT_TRUE(HasWindow(run.prints[0], "\"Kestrane Telra Clock \"")) << run.output;
  for (const int print : {1, 2}) {
    EXPECT_TRUE(Labels(run.prints[print]).empty()) << run.output;
    for (const std::string& ticker : TickerLines(run.prints[print])) EXPECT_EQ(ticker, "\" \"");
  }
  EXPECT_TRUE(HasWindow(run.prints[3], "\"Kestrane Telra Clock - Friday, 3/5/93  2:07:11PM\""))
      << run.output;
  EXPECT_EQ(Labels(run.prints[4]).size(), std::size(kLabels));
}

TEST_F(AppScenario, SettingsAreReadAtStartAndWrittenRightAlignedOnClose) {
  struct Case {
    std::optional<std::string> stored;
    const char* written;
    const char* tokyo;  // Tokyo's ticker item at 14:07 local time
  };
  const Case cases[] = {
      {std::nullopt, "  8", "Tokyo,  Saturday 7:07AM"},
      {" -5", " -5", "Tokyo,  Friday 6:07PM"},
      {"-5", " -5", "Tokyo,  Friday 6:07PM"},
      // Not a number: 0, as Windows reads it. Out of range: kept as read, so
      // 12 puts Greenwich on Saturday, 02:07.
      {"abc", "  0", "Tokyo,  Friday 11:07PM"},
      {"99", " 99", "Tokyo,  Saturday 2:07AM"},
      {"12", " 12", "Tokyo,  Saturday 11:07AM"},
  };
  for (const Case& c : cases) {
    std::error_code error;
    fs::remove_all(Root(), error);
    if (c.stored) {
      fs::create_directories(Root() / "WINDOWS");
      WriteFile(SettingsFile(), "[TelraClock]\r\nLocalZone=" + *c.stored + "\r\n");
    }
    const RunResult run =
        Run("print file TELRA.INI\nwait 1000\nprint windows\nwait 50\nprint text\nclose @main\n",
            "--time \"1993-03-05 14:07:08\"");
    const std::string label = c.stored.value_or("no file");
    EXPECT_EQ(run.exitCode, 0) << label;
    ASSERT_EQ(run.prints.size(), 3u) << label << run.output;
    if (!c.stored) {
      EXPECT_EQ(run.prints[0], std::vector<std::string>{"missing"});
    }
    EXPECT_TRUE(HasWindow(run.prints[1], kFullCaption)) << label;
    bool tokyo = false;
    for (const std::string& line : TickerLines(run.prints[2])) {
      tokyo = tokyo || line.find(c.tokyo) != std::string::npos;
    }
    EXPECT_TRUE(tokyo) << label << ": " << c.tokyo;
    EXPECT_EQ(ReadFile(SettingsFile()),
              std::string("[TelraClock]\r\nLocalZone=") + c.written + "\r\n")
        << label;
  }
}

TEST_F(AppScenario, EndTaskInTheTaskListClosesTheClockAsItsCloseDoes) {
  // The help window is up and active, so the clock is the list's second
  // entry; End Task on it ends the program and writes the settings.
  const RunResult run =
      Run("wait 1100\nkey F1\nkey Ctrl+Escape\nprint controls @active\nkey Down\nkey Alt+E\n"
          "wait 100\nprint windows\n",
          "--time \"1993-03-05 14:07:09\"");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.prints.size(), 1u) << run.output;
  const std::string list = run.prints[0].at(0);
  EXPECT_NE(list.find("sel=0 \"Kestrane Telra Clock Help\" \"Kestrane Telra Clock - "),
            std::string::npos)
      << list;
  EXPECT_EQ(ReadFile(SettingsFile()), "[TelraClock]\r\nLocalZone=  8\r\n");
}

TEST_F(AppScenario, ClosingTheClockUnderABoxOrDialogEndsItFirstAndSavesTheSettings) {
  // Each case opens a box or dialog and closes the clock from outside it:
  // Alt+F4 on the main window where it has the keyboard (under a city's
  // report, which the City List owns), else close @main, the main window
  // being disabled under what it owns. What is up ends as its Cancel or
  // Escape would end it, and the clock then closes as its own Close does.
  constexpr const char* kCityReport =
      "menu 160\nclick @main 31 65\nwait 600\nclick @\"City List\" 20 5\n"
      "click @main 31 65\nwait 600\n";
  struct Case {
    const char* what;
    std::string open;  // with the prints that show the edit, if any
    const char* up;    // in the window list while it is up
    const char* close;
  };
  const Case cases[] = {
      {"a city's report, the main window active", kCityReport, "owner=\"City List\"", "key Alt+F4"},
      {"the zone report", "dblclick @main 31 65\n", "\"The Time is...\"", "close @main"},
      {"the zone report over a city's report", std::string(kCityReport) + "dblclick @main 52 65\n",
       "\"The Time is...\"", "close @main"},
      {"the setup dialog, another zone picked but not applied",
       "menu 150\nprint controls @\"Kestrane Telra Clock Setup\"\nkey Down\nkey Down\n"
       "print controls @\"Kestrane Telra Clock Setup\"\n",
       "\"Kestrane Telra Clock Setup\"", "close @main"},
      {"the About box", "menu 180\n", "\"About Kestrane Telra Clock\"", "close @main"},
      {"the font chooser, underline ticked", "menu 170\nkey Alt+U\n", "\"Font\"", "close @main"},
  };
  for (const Case& c : cases) {
    std::error_code error;
    fs::remove_all(Root(), error);
    const RunResult run =
        Run("wait 1100\n" + c.open + "print windows\n" + c.close + "\nwait 100\nprint windows\n",
            "--time \"1993-03-05 14:07:08\"");
    EXPECT_EQ(run.exitCode, 0) << c.what << ReadFile(m_dir / "stderr");
    // Every print up to the close; the one after it never ran.
    std::size_t prints = 1;
    for (std::size_t at = c.open.find("print "); at != std::string::npos;
         at = c.open.find("print ", at + 1)) {
      ++prints;
    }
    EXPECT_EQ(run.prints.size(), prints) << c.what << ": the clock ended at the close\n"
                                         << run.output;
    if (run.prints.size() != prints) continue;
    // What the dialog showed changed before the close.
    if (prints == 3) {
      EXPECT_NE(run.prints[0], run.prints[1]) << c.what;
    }
    const std::vector<std::string>& windows = run.prints.back();
    EXPECT_TRUE(
        std::any_of(windows.begin(), windows.end(),
                    [&](const std::string& line) { return line.find(c.up) != std::string::npos; }))
        << c.what << run.output;
    // Written on closing, with the zone the clock had: nothing half-edited.
    EXPECT_EQ(ReadFile(SettingsFile()), "[TelraClock]\r\nLocalZone=  8\r\n") << c.what;
  }
}

TEST_F(AppScenario, EveryMapFailureShowsItsMessageAndOnlyAMissingFileEndsTheProgram) {
  std::mt19937 random(1993);
  std::string noise(3000, '\0');
  for (char& byte : noise) byte = static_cast<char>(random());
  noise[14] = 7;  // whatever else it holds, not a 40-byte header
  struct Case {
    const char* what;
    std::optional<std::string> file;
    const char* message;
    const char* caption;
  };
  constexpr const char* kNotWindows3 = "Not a Windows 3.x bitmap file.";
  constexpr const char* kUnusable = "Unable to create Windows 3.x bitmap from file.";
  const Case cases[] = {
      {"no file", std::nullopt, "Can't find TELRAVGA.BMP file", "\"Error\""},
      {"12-byte header", BitmapFile(12, 16, 8, 4, 64), kNotWindows3, kMapCaption},
      {"shorter than its header", std::string("BM\0\0\0\0", 6), kNotWindows3, kMapCaption},
      {"random bytes", noise, kNotWindows3, kMapCaption},
      {"24 bits per pixel", BitmapFile(40, 16, 8, 24, 384), kUnusable, kMapCaption},
      {"huge width and height", BitmapFile(40, 65535, 65535, 8, 4096), kUnusable, kMapCaption},
      {"width beyond 16 bits", BitmapFile(40, 100000, 2, 1, 4096), kUnusable, kMapCaption},
  };
  for (const Case& c : cases) {
    std::error_code error;
    fs::remove_all(Root(), error);
    const fs::path telra = ProgramWith(c.file);
    const RunResult run = Run(std::string("print windows\nprint controls @") + c.caption +
                                  "\nkey Enter\nwait 1000\nprint windows\nclose @main\n",
                              "--time \"1993-03-05 14:07:08\"", telra);
    EXPECT_EQ(run.exitCode, 0) << c.what;
    ASSERT_GE(run.prints.size(), 2u) << c.what << run.output << ReadFile(m_dir / "stderr");
    EXPECT_TRUE(HasWindow(run.prints[0], c.caption)) << c.what << run.output;
    ASSERT_FALSE(run.prints[1].empty()) << c.what;
    EXPECT_NE(run.prints[1][0].find(Quoted(c.message)), std::string::npos) << c.what << run.output;
    if (!c.file) {
      // Ended at once: nothing more ran, and no settings were written.
      EXPECT_EQ(run.prints.size(), 2u) << run.output;
      EXPECT_FALSE(fs::exists(SettingsFile()));
    } else {
      ASSERT_EQ(run.prints.size(), 3u) << c.what << run.output;
      EXPECT_TRUE(HasWindow(run.prints[2], kFullCaption)) << c.what << run.output;
      EXPECT_TRUE(fs::exists(SettingsFile())) << c.what << ": closed normally";
    }
  }
}

TEST_F(AppScenario, TruncatedImageLoadsWithColourZeroWhereRowsAreMissing) {
  // 640 x 480 at 4 bits; only the first 1000 image bytes, the bottom three
  // rows and a bit, are in the file.
  const fs::path telra = ProgramWith(BitmapFile(40, 640, 480, 4, 1000));
  const RunResult run = Run("wait 10\nprint windows\nprint pixel 320 100\nprint pixel 320 499\n",
                            std::string(kClient640), telra);
  ASSERT_EQ(run.prints.size(), 3u) << run.output;
  EXPECT_EQ(run.prints[0].size(), 2u) << "no message box: " << run.output;
  EXPECT_EQ(run.prints[1], std::vector<std::string>{"#000000"});
  // Every image byte 0x12: entries 1 and 2, red 16 and 32.
  EXPECT_TRUE(run.prints[2][0] == "#100000" || run.prints[2][0] == "#200000") << run.prints[2][0];
}

TEST_F(AppScenario, MapIsSqueezedOverA1000By300ClientArea) {
  const MapPicture map;
  std::string script = "wait 10\nprint windows\n";
  struct Point {
    int x;
    int y;
  };
  std::vector<Point> points;
  for (int y = 30; y < 300; y += 45) {
    for (int x = 0; x < 1000; x += 111) points.push_back({x, y});
  }
  points.push_back({999, 299});
  for (const Point& p : points) {
    script += "print pixel " + std::to_string(p.x) + " " + std::to_string(20 + p.y) + "\n";
  }
  const RunResult run = Run(script, "--screen 1000x320 --show maximized");
  ASSERT_EQ(run.prints.size(), points.size() + 1) << run.output;
  EXPECT_TRUE(HasWindow(run.prints[0], "\"Kestrane Telra Clock \" -4 -4 1008 328 1000 300"))
      << run.output;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The source pixel of a nearest-pixel stretch, or a neighbour where
    // rounding differs.
    const int sx = points[i].x * map.Width() / 1000;
    const int sy = points[i].y * map.Height() / 300;
    bool matches = false;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int x = std::clamp(sx + dx, 0, map.Width() - 1);
        const int y = std::clamp(sy + dy, 0, map.Height() - 1);
        matches = matches || run.prints[i + 1][0] == map.Pixel(x, y);
      }
    }
    EXPECT_TRUE(matches) << "client " << points[i].x << "," << points[i].y << ": "
                         << run.prints[i + 1][0] << ", map " << map.Pixel(sx, sy);
  }
}

// The entries of the city list, from "print controls" of the popup.
std::string CityList(const std::vector<std::string>& controls) {
  if (controls.empty()) return "?";
  const std::string& listBox = controls[0];
  const std::size_t selection = listBox.find("sel=");
  const std::size_t entries = listBox.find(' ', selection);
  return entries == std::string::npos ? "" : listBox.substr(entries + 1);
}

constexpr const char* kCityList = "print controls @\"City List\"\n";

TEST_F(AppScenario, DraggingAcrossBandEdgesSelectsTheBandEntered) {
  // Band width 26: band 1 spans 26 to 52, its right edge counting as inside.
  std::string script = "wait 1000\nmenu 160\n";
  for (const char* step : {"press @main 30 300", "move @main 52 300", "move @main 53 300",
                           "move @main 25 300", "release @main 25 300", "press @main 60 300",
                           "move @main 630 300", "move @main 70 300", "move @main 90 300"}) {
    script += std::string(step) + "\n" + kCityList;
  }
  const RunResult run = Run(script, std::string(kClient640) + " --time \"1993-03-05 14:07:08\"");
  ASSERT_EQ(run.prints.size(), 9u);
  const std::vector<std::string> expected = {
      "\"Greenwich,  \"",
      "\"Greenwich,  \"",
      "\"Hong Kong,  \"",
      "",  // band 0 has no city
      "",
      "\"Hong Kong,  \"",
      "",  // beyond the last band: band 23, the span of band 2 kept
      "",  // so 70 lies inside it and selects nothing
      "\"Beijing,  \" \"Tokyo,  \""};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(CityList(run.prints[i]), expected[i]) << "step " << i;
  }
}

TEST_F(AppScenario, ShiftControlOrRightButtonSelectNothingButStillPauseTheTicker) {
  const RunResult run =
      Run("wait 1000\nmenu 160\n"
          "press @main 60 300\npress @main 60 300 right\nmove @main 285 300\n" +
              std::string(kCityList) +
              "release @main 285 300\nrelease @main 285 300 right\n"
              "press @main 60 300\nkeydown Shift\nmove @main 270 300\n" +
              kCityList +
              "print text\nwait 900\nprint text\nkeyup Shift\n"
              "keydown Ctrl\nmove @main 275 300\nrelease @main 275 300\nkeyup Ctrl\n" +
              kCityList + "print text\nwait 900\nprint text\nwait 300\nprint text\n",
          std::string(kClient640) + " --time \"1993-03-05 14:07:08\"");
  ASSERT_EQ(run.prints.size(), 8u);
  EXPECT_EQ(CityList(run.prints[0]), "\"Hong Kong,  \"") << "right button also down";
  EXPECT_EQ(CityList(run.prints[1]), "\"Hong Kong,  \"") << "Shift held";
  EXPECT_TRUE(TickerLines(run.prints[3]).empty()) << "paused after the Shift drag";
  EXPECT_EQ(CityList(run.prints[4]), "\"Hong Kong,  \"") << "Control held";
  EXPECT_TRUE(TickerLines(run.prints[6]).empty()) << "paused after the Control drag";
  EXPECT_FALSE(TickerLines(run.prints[7]).empty()) << "moving again a second after the last move";
}

// The text of the report box, from "print controls" of it.
std::string ReportText(const std::vector<std::string>& controls) {
  if (controls.empty()) return "?";
  const std::string& text = controls[0];
  return text.substr(text.find('"'));
}

constexpr const char* kReport = "print controls @\"The Time is...\"\nkey Enter\n";

TEST_F(AppScenario, DoubleClickReportsTheZoneOfTheBandUnderIt) {
  // 11:07 local with LocalZone 8: Greenwich 19:07, U.S. Eastern 14:07.
  const RunResult eastern = Run(std::string("wait 1000\ndblclick @main 345 300\n") + kReport,
                                std::string(kClient640) + " --time \"1993-03-05 11:07:00\"");
  ASSERT_EQ(eastern.prints.size(), 1u) << eastern.output;
  EXPECT_EQ(ReportText(eastern.prints[0]),
            Quoted("GMT-5 U.S. Eastern  time zone. \r\nFriday, 3/5/93  2:07 PM"));

  // 14:07 local: Greenwich 22:07; the band edges at a 640-pixel client.
  std::string script = "wait 1000\n";
  for (const int x : {80, 0, 25, 598, 623, 624, 639}) {
    script += "dblclick @main " + std::to_string(x) + " 300\n" + kReport;
  }
  const RunResult run = Run(script, std::string(kClient640) + " --time \"1993-03-05 14:07:00\"");
  ASSERT_EQ(run.prints.size(), 7u) << run.output;
  EXPECT_EQ(ReportText(run.prints[0]),
            Quoted("GMT+9 Japan/Korea time zone. \r\nSaturday, 3/6/93  7:07AM"));
  const std::string band0 =
      Quoted("GMT+6 Central Asia/ Bangladesh time zone. \r\nSaturday, 3/6/93  4:07AM");
  const std::string band23 =
      Quoted("GMT+5 Central Asia/ Pakistan time zone. \r\nSaturday, 3/6/93  3:07AM");
  EXPECT_EQ(ReportText(run.prints[1]), band0);
  EXPECT_EQ(ReportText(run.prints[2]), band0);
  for (const int i : {3, 4, 5, 6})
    EXPECT_EQ(ReportText(run.prints[static_cast<std::size_t>(i)]), band23) << i;
}

TEST_F(AppScenario, WithoutAMapTheReportIsOfBandZeroBeforeAnySelection) {
  // No map: the paint leaves MapReady false, so the clicks select nothing.
  const fs::path telra = ProgramWith(BitmapFile(12, 16, 8, 4, 64));
  const RunResult run = Run(std::string("key Enter\nwait 1000\ndblclick @main 400 300\n") + kReport,
                            std::string(kClient640) + " --time \"1993-03-05 14:07:00\"", telra);
  ASSERT_EQ(run.prints.size(), 1u) << run.output;
  EXPECT_EQ(ReportText(run.prints[0]),
            Quoted("GMT+6 Central Asia/ Bangladesh time zone. \r\nSaturday, 3/6/93  4:07AM"));
}

// A COMMDLG.DLL that the user put into the system directory opens the font
// chooser on both versions and is still there, unchanged, after both runs;
// without it only Windows 3.1 has the chooser, and writes no file for it.
TEST_F(AppScenario, AUsersLibraryInTheSystemDirectoryServesBothVersionsAndStays) {
  const std::string script = "wait 1100\nmenu 170\nprint windows\nkey Escape\nclose @main\n";
  const fs::path library = Root() / "WINDOWS" / "SYSTEM" / "COMMDLG.DLL";
  const auto shows = [](const RunResult& run, const std::string& caption) {
    return !run.prints.empty() && HasWindow(run.prints[0], "\"" + caption + "\" ");
  };
  const RunResult fresh31 = Run(script, "");
  EXPECT_TRUE(shows(fresh31, "Font")) << fresh31.output;
  EXPECT_FALSE(fs::exists(library));
  const RunResult fresh30 = Run(script, "--windows-version 3.0");
  EXPECT_TRUE(shows(fresh30, "Kestrane Telra Clock...")) << fresh30.output;
  EXPECT_FALSE(shows(fresh30, "Font")) << fresh30.output;

  const std::string bytes = "MZ the user's own copy";
  WriteFile(library, bytes);
  for (const char* options : {"--windows-version 3.1", "--windows-version 3.0"}) {
    const RunResult run = Run(script, options);
    EXPECT_EQ(run.exitCode, 0) << options;
    EXPECT_TRUE(shows(run, "Font")) << options << run.output;
  }
  EXPECT_EQ(ReadFile(library), bytes);
}

TEST_F(AppScenario, StartsAt20By20WithItsSystemMenuOnWindows31Only) {
  const std::string script = "print windows\nprint menu @main\n";
  const RunResult run = Run(script, "");
  ASSERT_EQ(run.prints.size(), 2u) << run.output;
  EXPECT_TRUE(HasWindow(run.prints[0], "\"Kestrane Telra Clock \" 20 20 100 100 ")) << run.output;
  // The program's items follow the system's own, in their order; only the
  // ticker carries a check mark.
  const std::vector<std::string> items(run.prints[1].end() - 11, run.prints[1].end());
  const std::vector<std::string> expected = {"separator",
                                             "150 \"T&elra Clock Setup...\"",
                                             "separator",
                                             "180 \"&About\"",
                                             "separator",
                                             "190 \"A&lways on Top\"",
                                             "220 \"&Ticker\" checked",
                                             "210 \"&Help\"",
                                             "separator",
                                             "160 \"C&ity List\"",
                                             "170 \"Ticker &Font...\""};
  EXPECT_EQ(items, expected);

  // Windows 3.0 leaves the window where the system put it.
  std::error_code error;
  fs::remove_all(Root(), error);
  const RunResult old = Run(script, "--windows-version 3.0");
  ASSERT_EQ(old.prints.size(), 2u) << old.output;
  EXPECT_FALSE(HasWindow(old.prints[0], "\"Kestrane Telra Clock \" 20 20 100 100 ")) << old.output;
  EXPECT_TRUE(HasWindow(old.prints[0], "\"Kestrane Telra Clock \"")) << old.output;
}

}  // namespace

TEST_F(AppScenario, WinIniColorsSetTheCaptionAndDesktopAndMalformedValuesKeepTheDefaults) {
  struct Case {
    const char* label;
    std::optional<std::string> colors;  // the [colors] entries; none: the fresh WIN.INI
    const char* caption;                // the active caption's colour
    const char* desktop;
  };
  const Case cases[] = {
      {"no section", std::nullopt, "#000080", "#808000"},
      {"both set", "ActiveTitle=128 0 0\r\nBackground=0 128 128\r\n", "#800000", "#008080"},
      {"keys in any case, blanks around", "activetitle = 0 128 0\r\nBACKGROUND =  64  64  64\r\n",
       "#008000", "#404040"},
      {"both malformed", "ActiveTitle=128 0 0 0\r\nBackground=0 256 128\r\n", "#000080", "#808000"},
      {"one malformed", "ActiveTitle=0 0 255\r\nBackground=-1 0 0\r\n", "#0000FF", "#808000"},
      {"other colours only", "Window=0 0 0\r\nTitleText=255 0 0\r\n", "#000080", "#808000"},
  };
  for (const Case& c : cases) {
    std::error_code error;
    fs::remove_all(Root(), error);
    if (c.colors) {
      fs::create_directories(Root() / "WINDOWS");
      WriteFile(Root() / "WINDOWS" / "WIN.INI", "[colors]\r\n" + *c.colors);
    }
    // The active main window's caption crosses row 25 (the window is at
    // 20,20); the desktop shows at the screen's far corner.
    const RunResult run = Run("wait 10\nprint pixel 60 25\nprint pixel 630 470\n", "");
    ASSERT_EQ(run.prints.size(), 2u) << c.label << run.output;
    EXPECT_EQ(run.prints[0], std::vector<std::string>{c.caption}) << c.label;
    EXPECT_EQ(run.prints[1], std::vector<std::string>{c.desktop}) << c.label;
  }
}

namespace {

// TELRA.INI with LocalZone and the two switches.
std::string Settings(int localZone, bool realTime, bool nightShade) {
  return "[TelraClock]\r\nLocalZone=" + std::to_string(localZone) +
         "\r\nRealTime=" + (realTime ? "1" : "0") + "\r\nNightShade=" + (nightShade ? "1" : "0") +
         "\r\n";
}

// The last full ticker text drawn, still quoted.
std::string LastTicker(const std::vector<std::string>& texts) {
  std::string last;
  for (const std::string& line : TickerLines(texts)) {
    if (line.size() > last.size() || StartsWith(line, "\" Beijing")) last = line;
  }
  return last;
}

// Double-clicks on three strips (GMT+9, GMT-5 and GMT-1 on a client area
// 640 wide) and on a City List entry; their reports, one print each.
constexpr const char* kReportsScript =
    "dblclick @main 91 300\nprint controls @active\nkey Enter\nwait 600\n"
    "dblclick @main 351 300\nprint controls @active\nkey Enter\nwait 600\n"
    "dblclick @main 455 300\nprint controls @active\nkey Enter\nwait 600\n"
    "menu 160\nclick @main 455 460\nwait 600\nclick @\"City List\" 20 5\nprint controls @active\n"
    "key Enter\n";

TEST_F(AppScenario, RealTimeShowsEachCitysOwnClockAndKeepsTheStripsFixed) {
  struct Case {
    const char* label;
    const char* options;  // local time and its offset from UTC: 12:00 UTC in both
    int localZone;        // the same Greenwich time through LocalZone
    const char* caption;  // the local time
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {"July, the local clock two hours ahead",
       " --time \"2026-07-01 14:00:00\" --utc-offset +02:00",
       -2,
       "\"Kestrane Telra Clock - Wednesday, 7/1/26  2:00:01PM\"",
       {"London,  Wednesday 1:00PM", "Paris,  Wednesday 2:00PM", "New York,  Wednesday 8:00AM",
        "Los Angeles,  Wednesday 5:00AM", "Tokyo,  Wednesday 9:00PM",
        "Brisbane,  Wednesday 10:00PM", "Greenwich,  Wednesday 12:00PM"}},
      {"January, the local clock at UTC",
       " --time \"2026-01-15 12:00:00\"",
       0,
       "\"Kestrane Telra Clock - Thursday, 1/15/26 12:00:01PM\"",
       {"London,  Thursday 12:00PM", "Paris,  Thursday 1:00PM", "New York,  Thursday 7:00AM",
        "Brisbane,  Thursday 10:00PM", "Rio de Janeiro, Thursday 9:00AM",
        "Greenwich,  Thursday 12:00PM"}},
  };
  const std::string script =
      "wait 1100\nprint windows\nwait 100\nprint text\n" + std::string(kReportsScript);
  for (const Case& c : cases) {
    std::vector<RunResult> runs;
    for (const bool realTime : {true, false}) {
      std::error_code error;
      fs::remove_all(Root(), error);
      fs::create_directories(Root() / "WINDOWS");
      WriteFile(SettingsFile(), Settings(c.localZone, realTime, realTime));
      runs.push_back(Run(script, std::string(kClient640) + c.options));
      ASSERT_EQ(runs.back().exitCode, 0) << c.label << ReadFile(m_dir / "stderr");
      ASSERT_EQ(runs.back().prints.size(), 6u) << c.label << runs.back().output;
    }
    const RunResult& on = runs[0];
    const RunResult& off = runs[1];
    EXPECT_TRUE(HasWindow(on.prints[0], c.caption)) << c.label << on.output;
    const std::string ticker = LastTicker(on.prints[1]);
    for (const std::string& item : c.items) {
      EXPECT_NE(ticker.find(item + "............  "), std::string::npos)
          << c.label << ": " << item << " in " << ticker;
    }
    // London's label, the fifth in walk order, shows its own clock too.
    const std::vector<DrawnText> labels = Labels(on.prints[1]);
    ASSERT_EQ(labels.size(), std::size(kLabels)) << c.label;
    EXPECT_EQ(labels[4].text, Quoted(c.items[0].substr(c.items[0].rfind(' ') + 1))) << c.label;
    // The strips and the City List report fixed offsets, as without the
    // switch at the same Greenwich time.
    for (std::size_t report = 2; report < 6; ++report) {
      EXPECT_EQ(on.prints[report], off.prints[report]) << c.label << " report " << report - 2;
    }
    EXPECT_NE(LastTicker(off.prints[1]), ticker) << c.label << ": the switch changes the cities";
  }
}

// The sun's height in degrees at the centre of pixel (x, y) of a map
// 640 x 480 drawn from 82.5 degrees east, equator at 57.4 % of the height,
// by the tests' own model of the sun and of the projection.
double SunHeightAt(const sun_model::Subsolar& sun, int x, int y) {
  const double longitude = 82.5 + (x + 0.5) * 360 / 640;
  const double latitude =
      std::atan(std::sinh((0.574 - (y + 0.5) / 480) / 0.2238)) * 180 / std::acos(-1.0);
  return sun_model::SunHeight(sun, latitude, longitude);
}

TEST_F(AppScenario, NightShadeDarkensEveryOtherPixelWhereTheSunIsDown) {
  struct Case {
    const char* time;  // UTC: LocalZone 0
    unsigned month;
    unsigned day;
    double utcHours;
  };
  // The equinoxes and solstices of 2026, at four hours of the day.
  const Case cases[] = {
      {"2026-03-20 12:00:00", 3, 20, 12},    {"2026-06-21 06:00:00", 6, 21, 6},
      {"2026-09-23 18:00:00", 9, 23, 18},    {"2026-12-21 00:00:00", 12, 21, 0},
      {"2026-12-21 15:30:00", 12, 21, 15.5},
  };
  const MapPicture map;
  ASSERT_EQ(map.Width(), 640);
  ASSERT_EQ(map.Height(), 480);
  // Points on a checkerboard square of the dither ((x + y) even), clear of
  // the ticker line and of the labels.
  std::vector<std::pair<int, int>> points;
  for (int y = 30; y < 470; y += 22) {
    for (int x = 6 + y % 2; x < 630; x += 18) {
      const bool underLabel = std::ranges::any_of(kLabels, [&](const LabelCase& label) {
        const int left = static_cast<int>(640 * label.labelX);
        const int top = static_cast<int>(480 * label.labelY);
        return x >= left - 2 && x < left + 80 && y >= top - 2 && y < top + 20;
      });
      if (!underLabel) points.emplace_back(x, y);
    }
  }
  for (const Case& c : cases) {
    std::error_code error;
    fs::remove_all(Root(), error);
    fs::create_directories(Root() / "WINDOWS");
    WriteFile(SettingsFile(), Settings(0, false, true));
    std::string script = "wait 1100\n";
    for (const auto& [x, y] : points) {
      script += "print pixel " + std::to_string(x) + " " + std::to_string(20 + y) + "\n";
      script += "print pixel " + std::to_string(x + 1) + " " + std::to_string(20 + y) + "\n";
    }
    const RunResult run = Run(script, std::string(kClient640) + " --time \"" + c.time + "\"");
    ASSERT_EQ(run.prints.size(), 2 * points.size()) << c.time << ReadFile(m_dir / "stderr");
    const sun_model::Subsolar sun = sun_model::SunAt(2026, c.month, c.day, c.utcHours);
    int nights = 0;
    int days = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const auto [x, y] = points[i];
      const double height = SunHeightAt(sun, x, y);
      if (std::abs(height) < 3) continue;  // near the edge: either is right
      const bool night = height < 0;
      (night ? nights : days)++;
      EXPECT_EQ(run.prints[2 * i][0], night ? "#000000" : map.Pixel(x, y))
          << c.time << " at " << x << "," << y << ", sun " << height << " degrees high";
      EXPECT_EQ(run.prints[2 * i + 1][0], map.Pixel(x + 1, y))
          << c.time << " at " << x + 1 << "," << y << ": the dither's other square";
    }
    EXPECT_GT(nights, 100) << c.time;
    EXPECT_GT(days, 100) << c.time;
  }
}

// Ten minutes of the running clock move the night by a few pixels; what
// the minutes' repaints leave on the screen is what a clock started then
// shows, row by row across the edges of the night (rows clear of labels);
// so is what a window minimised for those minutes shows when restored,
// before its next tick.
TEST_F(AppScenario, NightShadeMovesWithTheMinutesAsAFreshStartDraws) {
  std::string rows;
  for (const int y : {60, 100, 280, 380, 420, 460}) {
    for (int x = 0; x < 640; ++x) {
      rows += "print pixel " + std::to_string(x) + " " + std::to_string(20 + y) + "\n";
    }
  }
  const auto run = [&](const char* time, const std::string& script) {
    std::error_code error;
    fs::remove_all(Root(), error);
    fs::create_directories(Root() / "WINDOWS");
    WriteFile(SettingsFile(), Settings(0, false, true));
    return Run(script + rows, std::string(kClient640) + " --time \"" + time + "\"");
  };
  const auto differing = [](const RunResult& a, const RunResult& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.prints.size() && i < b.prints.size(); ++i) {
      if (a.prints[i] != b.prints[i]) ++count;
    }
    return count;
  };
  const RunResult fresh = run("2026-06-21 06:00:00", "wait 1100\n");
  ASSERT_EQ(fresh.prints.size(), 6u * 640) << ReadFile(m_dir / "stderr");
  const RunResult moved = run("2026-06-21 05:50:00", "wait 601100\n");
  ASSERT_EQ(moved.prints.size(), fresh.prints.size());
  EXPECT_EQ(differing(moved, fresh), 0);
  const RunResult restored =
      run("2026-06-21 05:50:00", "wait 1100\nmenu 61472\nwait 599500\nmenu 61728\n");
  ASSERT_EQ(restored.prints.size(), fresh.prints.size()) << restored.output;
  EXPECT_EQ(differing(restored, fresh), 0);
  // And the night did move in those ten minutes.
  EXPECT_GT(differing(moved, run("2026-06-21 05:50:00", "wait 1100\n")), 10);
}

}  // namespace
