// Static controls as drawn: lines broken to the control's width, aligned
// left, centred or right, the mnemonic taken out of the text and
// underlined, and SS_NOPREFIX leaving the ampersands alone.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/screen.h"
#include "platform/user/resources.h"
#include "platform/user/tests/dialog_targets.h"
#include "platform/user/user.h"
#include "testing/machine.h"

namespace user {
namespace {

constexpr int kLeft = 31;
constexpr int kCentre = 32;
constexpr int kRight = 33;
constexpr int kPrefix = 34;
constexpr int kNoPrefix = 35;

// Measures with the font of a fresh screen DC, so the expected positions hold only while the
// controls draw in that same font. GetTextExtent packs the width in the low word and the height in
// the high word.
int Width(const char* text) {
  const HDC dc = GetDC(HWND());
  const int width = LOWORD(GetTextExtent(dc, text, static_cast<int>(std::strlen(text))));
  ReleaseDC(HWND(), dc);
  return width;
}

struct Line {
  int x = 0;
  int y = 0;
  std::string text;
  friend bool operator==(const Line&, const Line&) = default;
};

// What the control drew last, line by line, in its own client pixels.
std::vector<Line> DrawnBy(HWND control, const std::vector<gdi::DrawnText>& texts) {
  std::vector<Line> lines;
  for (const gdi::DrawnText& text : texts) {
    if (text.window != control) continue;
    // A text no lower than the first line kept means that a new painting has begun, so heights 0,
    // 16, 0 leave only the last text. This relies on one text per line.
    if (!lines.empty() && text.y <= lines.front().y) lines.clear();  // painted again
    lines.push_back(Line{text.x, text.y, text.text});
  }
  return lines;
}

// Ends the dialog on IDCANCEL, which becomes DialogBox's result. FALSE leaves the other messages
// to the dialog's default handling.
BOOL PlainProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_COMMAND && wParam == IDCANCEL) {
    EndDialog(dialog, IDCANCEL);
    return TRUE;
  }
  return FALSE;
}

TEST(StaticControl, TextIsBrokenAlignedAndItsMnemonicUnderlined) {
  telra_testing::Machine machine;
  DialogTemplate dialog;
  dialog.caption = "Statics";
  dialog.width = 200;
  dialog.height = 100;
  dialog.controls = {
      {ControlKind::Static, kLeft, "one two three four five six", 4, 4, 60, 30, SS_LEFT},
      {ControlKind::Static, kCentre, "mid", 4, 40, 60, 10, SS_CENTER},
      {ControlKind::Static, kRight, "right", 4, 52, 60, 10, SS_RIGHT},
      {ControlKind::Static, kPrefix, "&Mnemonic", 100, 4, 60, 10, SS_LEFT},
      {ControlKind::Static, kNoPrefix, "A && B", 100, 20, 60, 10, SS_LEFT | SS_NOPREFIX},
  };
  RegisterDialogTemplate("STATICS", std::move(dialog));
  // DialogBox does not return until the dialog ends, so the checks and the Escape key are lined up
  // before it is called.
  machine.Then([] {
    const HWND box = GetActiveWindow();
    const std::vector<gdi::DrawnText> texts = gdi::TakeDrawnTexts();
    RECT client;
    GetClientRect(GetDlgItem(box, kLeft), &client);
    // The left, centred and right controls have the same width in the template, so this one
    // measurement serves all three.
    const int width = client.right;
    TEXTMETRIC metrics;
    const HDC dc = GetDC(HWND());
    GetTextMetrics(dc, &metrics);
    ReleaseDC(HWND(), dc);
    const int height = metrics.tmHeight;

    // Greedy breaking at the control's width, one font height apart.
    std::vector<Line> expected;
    std::string line;
    int y = 0;
    for (const std::string word : {"one", "two", "three", "four", "five", "six"}) {
      const std::string longer = line.empty() ? word : line + " " + word;
      // A line is closed only when the next word would pass the width; one that fits exactly goes
      // on. The word that did not fit opens the next line.
      if (Width(longer.c_str()) > width) {
        expected.push_back(Line{0, y, line});
        y += height;
        line = word;
      } else {
        line = longer;
      }
    }
    // The loop stores a line only when another follows it, so the last one is added here.
    expected.push_back(Line{0, y, line});
    // If all the words fitted on one line, the comparison below would pass without testing any
    // breaking.
    ASSERT_GT(expected.size(), 1u);
    EXPECT_EQ(DrawnBy(GetDlgItem(box, kLeft), texts), expected);

    EXPECT_EQ(DrawnBy(GetDlgItem(box, kCentre), texts),
              (std::vector<Line>{{(width - Width("mid")) / 2, 0, "mid"}}));
    EXPECT_EQ(DrawnBy(GetDlgItem(box, kRight), texts),
              (std::vector<Line>{{width - Width("right"), 0, "right"}}));
    EXPECT_EQ(DrawnBy(GetDlgItem(box, kPrefix), texts), (std::vector<Line>{{0, 0, "Mnemonic"}}));
    EXPECT_EQ(DrawnBy(GetDlgItem(box, kNoPrefix), texts), (std::vector<Line>{{0, 0, "A && B"}}));

    // The underline runs under the "M" only, just below the baseline.
    RECT prefix;
    // Screen coordinates are needed here because the pixels are read from the screen and not from
    // the control.
    GetWindowRect(GetDlgItem(box, kPrefix), &prefix);
    // The ascent counts the rows above the baseline, so top plus ascent is the first row beneath
    // it, and the row read is the one after.
    const int underlineY = prefix.top + metrics.tmAscent + 1;
    // The mask drops the top byte, so only the colour bits decide whether a pixel is black.
    const auto black = [&](int x) { return (gdi::Screen().Pixel(x, underlineY) & 0xFFFFFF) == 0; };
    EXPECT_TRUE(black(prefix.left + 1));
    EXPECT_TRUE(black(prefix.left + Width("M") - 1));
    // Two pixels past the width of "M" is under the next letter, where the line must have stopped.
    EXPECT_FALSE(black(prefix.left + Width("M") + 2));
  });
  // Comes after the checks so that the dialog is still open while they run. Escape then reaches
  // PlainProc as IDCANCEL and lets DialogBox return.
  machine.KeyPress(VK_ESCAPE);
  EXPECT_EQ(DialogBox(HINSTANCE(), "STATICS", HWND(), PlainProc), IDCANCEL);
}

}  // namespace
}  // namespace user
