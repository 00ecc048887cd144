// The font chooser end to end on the window system: reached through
// LoadLibrary, opened on the request as the clock fills it, driven by the
// mouse and the keyboard, and what it writes back on OK and leaves alone
// otherwise.
#include "platform/commdlg/choose_font.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "platform/commdlg/common_dialog_module.h"
#include "platform/commdlg/tests/font_dialog_test_machine.h"
#include "platform/gdi/screen.h"
#include "platform/kernel/kernel.h"
#include "platform/user/window_system.h"
#include "testing/files/temp_machine.h"

namespace commdlg {
namespace {

using testing::Chooser;
using testing::FontDialogMachine;
using testing::IndexOf;
using testing::RowOf;
using testing::Selected;
using user::testing::InControl;

constexpr COLORREF kTeal = RGB(0, 128, 128);
constexpr COLORREF kBlue = RGB(0, 0, 255);

LOGFONT Font(const char* face, int height, int weight, bool italic) {
  LOGFONT font;
  font.lfHeight = static_cast<std::int16_t>(height);
  font.lfWeight = static_cast<std::int16_t>(weight);
  font.lfItalic = italic ? 1 : 0;
  std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
  return font;
}

// What the clock hands the chooser before its first choice.
LOGFONT SystemFont() { return Font("System", 16, FW_BOLD, false); }

bool SameBytes(const LOGFONT& a, const LOGFONT& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// What the dialog shows as chosen.
struct Shown {
  std::string face;
  std::string style;
  std::string size;
  std::string color;
  bool underline = false;
  bool strikeOut = false;
  friend bool operator==(const Shown&, const Shown&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << shown.face << ", " << shown.style << ", " << shown.size << ", " << shown.color
               << (shown.underline ? ", underline" : "") << (shown.strikeOut ? ", strikeout" : "");
  }
};

Shown ShownNow() {
  return Shown{Selected(kFaceListId),
               Selected(kStyleListId),
               Selected(kSizeListId),
               Selected(kColorListId),
               IsDlgButtonChecked(Chooser(), kUnderlineId) == BST_CHECKED,
               IsDlgButtonChecked(Chooser(), kStrikeOutId) == BST_CHECKED};
}

// The colours the screen shows inside a window.
std::set<std::uint32_t> ColoursIn(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  std::set<std::uint32_t> colours;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) colours.insert(gdi::Screen().Pixel(x, y));
  }
  return colours;
}

std::set<std::uint32_t> SampleColours() { return ColoursIn(GetDlgItem(Chooser(), kSampleId)); }

// The screen's pixel for a COLORREF.
std::uint32_t PixelOf(COLORREF color) {
  return (static_cast<std::uint32_t>(GetRValue(color)) << 16) |
         (static_cast<std::uint32_t>(GetGValue(color)) << 8) | GetBValue(color);
}

class ChooseFontTest : public ::testing::Test {
 protected:
  telra_testing::Machine& Steps() { return m_machine.Steps(); }

  void AltKey(WORD letter) { Steps().AltKeyPress(letter); }

  // Moves the selection of the list with the focus to `text` with the arrows.
  void ArrowTo(int list, const char* text) {
    Steps().Then([this, list, text] {
      const int from = SendDlgItemMessage(Chooser(), list, CB_GETCURSEL, 0, 0);
      const int to = IndexOf(list, text);
      ASSERT_GE(to, 0) << text;
      for (int i = from; i != to; i += to > from ? 1 : -1) {
        Steps().Press(to > from ? VK_DOWN : VK_UP);
      }
    });
  }

  FontDialogMachine m_machine;
};

TEST(CommonDialogModule, LoadLibraryReachesChooseFontOnWindows31Only) {
  telra_testing::TempMachine machine;
  RegisterCommonDialogModule();
  const HINSTANCE library = LoadLibrary("COMMDLG.DLL");
  ASSERT_GE(library.value, HINSTANCE_ERROR);
  const FARPROC entry = GetProcAddress(library, "CHOOSEFONT");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(reinterpret_cast<ChooseFontProc>(entry), &ChooseFont);
  EXPECT_EQ(GetProcAddress(library, "ChooseFont"), entry);
  // Through the entry as the program calls it: a request of the wrong size
  // is refused before anything opens.
  CHOOSEFONT request;
  request.lStructSize = 60;
  EXPECT_FALSE(reinterpret_cast<ChooseFontProc>(entry)(&request));
  FreeLibrary(library);

  kernel::MachineConfig config = kernel::CurrentMachine().Config();
  config.version = kernel::WindowsVersion::Win30;
  ASSERT_TRUE(kernel::StartMachine(config));
  EXPECT_EQ(LoadLibrary("COMMDLG.DLL"), HINSTANCE(2));
}

// No steps are queued: a dialog that opened would find none and fail.
TEST_F(ChooseFontTest, RefusesWhatItCannotServeWithoutOpening) {
  const std::function<void(CHOOSEFONT&)> spoilers[] = {
      [](CHOOSEFONT& r) { r.lStructSize = 60; },
      [](CHOOSEFONT& r) { r.lStructSize = 0; },
      [](CHOOSEFONT& r) { r.lpLogFont = nullptr; },
      [](CHOOSEFONT& r) { r.Flags &= ~CF_SCREENFONTS; },
      [](CHOOSEFONT& r) { r.Flags |= CF_ENABLEHOOK; },
      [](CHOOSEFONT& r) { r.Flags |= CF_ENABLETEMPLATE; },
      [](CHOOSEFONT& r) {
        r.Flags |= CF_LIMITSIZE;
        r.nSizeMin = 20;
        r.nSizeMax = 10;
      },
  };
  const std::size_t windows = user::LiveWindowCount();
  for (const auto& spoil : spoilers) {
    LOGFONT font = SystemFont();
    CHOOSEFONT request = m_machine.Request(font, kBlue, nullptr);
    spoil(request);
    const CHOOSEFONT before = request;
    EXPECT_FALSE(ChooseFont(&request));
    EXPECT_TRUE(SameBytes(font, SystemFont()));
    EXPECT_EQ(request.rgbColors, before.rgbColors);
    EXPECT_EQ(request.iPointSize, 0);
    EXPECT_EQ(request.nFontType, 0);
  }
  EXPECT_FALSE(ChooseFont(nullptr));
  EXPECT_EQ(user::LiveWindowCount(), windows);
}

TEST_F(ChooseFontTest, OpensModalOnTheLogFontAndColourGivenAndCancelChangesNothing) {
  LOGFONT font = Font("dejavu serif", -19, FW_BOLD, true);
  font.lfUnderline = 1;
  const LOGFONT given = font;
  char style[64] = "untouched";
  CHOOSEFONT request = m_machine.Request(font, kTeal, style);
  const std::size_t windows = user::LiveWindowCount();
  const std::size_t objects = gdi::LiveObjectCount();
  const HWND owner = m_machine.Owner();
  Steps().Then([owner] {
    char caption[16] = {};
    GetWindowText(Chooser(), caption, sizeof caption);
    EXPECT_STREQ(caption, "Font");
    EXPECT_EQ(GetWindow(Chooser(), GW_OWNER), owner);
    EXPECT_FALSE(IsWindowEnabled(owner));
    EXPECT_EQ(ShownNow(), (Shown{"DejaVu Serif", "Bold Italic", "14", "Teal", true, false}));
    // In the Font box's edit, its text all selected.
    const HWND faceBox = GetDlgItem(Chooser(), kFaceListId);
    EXPECT_EQ(GetParent(GetFocus()), faceBox);
    EXPECT_EQ(SendMessage(faceBox, CB_GETEDITSEL, 0, 0), MAKELONG(0, 12));
    EXPECT_TRUE(SampleColours().contains(PixelOf(kTeal)));
    // The colour's swatch stands before its name in the field.
    EXPECT_TRUE(ColoursIn(GetDlgItem(Chooser(), kColorListId)).contains(PixelOf(kTeal)));
  });
  Steps().ClickAt([] { return InControl(kStrikeOutId, 0.1); });
  Steps().ClickAt([] { return InControl(IDCANCEL); });
  EXPECT_FALSE(ChooseFont(&request));
  EXPECT_TRUE(SameBytes(font, given));
  EXPECT_EQ(request.rgbColors, kTeal);
  EXPECT_EQ(request.iPointSize, 0);
  EXPECT_EQ(request.nFontType, 0);
  EXPECT_STREQ(style, "untouched");
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(user::LiveWindowCount(), windows);
  EXPECT_EQ(gdi::LiveObjectCount(), objects);
  EXPECT_TRUE(Steps().Finished());
}

TEST_F(ChooseFontTest, ChoosingByMouseAndKeyboardThenOkFillsTheRequest) {
  LOGFONT font = SystemFont();
  char style[64] = {};
  CHOOSEFONT request = m_machine.Request(font, kBlue, style);
  Steps().Then([] {
    EXPECT_EQ(ShownNow(), (Shown{"System", "Bold", "10", "Blue", false, false}));
  });
  // The face by the arrows in the list that has the focus.
  ArrowTo(kFaceListId, "DejaVu Serif");
  // The style by a click on its row.
  Steps().ClickAt([] { return RowOf(kStyleListId, IndexOf(kStyleListId, "Italic")); });
  // The size through its label's mnemonic, typed over the selected text.
  AltKey('S');
  Steps().Type("48");
  // Underline by a click, strikeout by its mnemonic.
  Steps().ClickAt([] { return InControl(kUnderlineId, 0.1); });
  AltKey('K');
  // The colour from the dropped list.
  Steps().ClickAt([] { return InControl(kColorListId, 0.95); });
  Steps().Then([] {
    const std::set<std::uint32_t> shown = ColoursIn(testing::ListOf(kColorListId));
    EXPECT_TRUE(shown.contains(PixelOf(RGB(255, 0, 0))));
    EXPECT_TRUE(shown.contains(PixelOf(RGB(255, 255, 0))));
  });
  Steps().ClickAt([] { return RowOf(kColorListId, IndexOf(kColorListId, "Red")); });
  Steps().Then([] {
    EXPECT_EQ(ShownNow(), (Shown{"DejaVu Serif", "Italic", "48", "Red", true, true}));
    EXPECT_TRUE(SampleColours().contains(PixelOf(RGB(255, 0, 0))));
  });
  Steps().ClickAt([] { return InControl(IDOK); });
  ASSERT_TRUE(ChooseFont(&request));
  EXPECT_STREQ(font.lfFaceName, "DejaVu Serif");
  EXPECT_EQ(font.lfHeight, -64);
  EXPECT_EQ(font.lfWeight, FW_NORMAL);
  EXPECT_EQ(font.lfItalic, 1);
  EXPECT_EQ(font.lfUnderline, 1);
  EXPECT_EQ(font.lfStrikeOut, 1);
  EXPECT_EQ(request.iPointSize, 480);
  EXPECT_EQ(request.nFontType, SCREEN_FONTTYPE | REGULAR_FONTTYPE | ITALIC_FONTTYPE);
  EXPECT_EQ(request.rgbColors, RGB(255, 0, 0));
  EXPECT_STREQ(style, "Italic");
  EXPECT_TRUE(IsWindowEnabled(m_machine.Owner()));

  // The next time it opens on that choice, and Enter takes it as it is.
  Steps().Then([] {
    EXPECT_EQ(ShownNow(), (Shown{"DejaVu Serif", "Italic", "48", "Red", true, true}));
  });
  Steps().KeyPress(VK_RETURN);
  const LOGFONT chosen = font;
  ASSERT_TRUE(ChooseFont(&request));
  EXPECT_TRUE(SameBytes(font, chosen));
}

// What the boxes say is checked on OK: a face or style that names nothing
// and a size that is no whole number within range are each refused with a
// message, after which the focus is back in that box with its text
// selected; within the request's limits, a typed size is taken as typed.
TEST_F(ChooseFontTest, TypedTextIsCheckedOnOkAndARefusedBoxGetsTheFocusBack) {
  struct Refusal {
    WORD mnemonic;
    const char* typed;
    int box;
    const char* message;
  };
  const Refusal refusals[] = {
      {'F', "zz", kFaceListId,
       "There is no font with that name.\nChoose a font from the list of fonts."},
      {'Y', "x", kStyleListId,
       "There is no style of that name.\nChoose a style from the list of styles."},
      {'S', "1a", kSizeListId, "Size must be a number."},
      {'S', "0", kSizeListId, "Size must be between 1 and 24575 points."},
      {'S', "99999999999", kSizeListId, "Size must be between 1 and 24575 points."},
  };
  LOGFONT font = Font("DejaVu Sans", -32, FW_NORMAL, false);
  CHOOSEFONT request = m_machine.Request(font, kBlue, nullptr);
  for (const Refusal& refusal : refusals) {
    AltKey(refusal.mnemonic);
    Steps().Type(refusal.typed);
    Steps().KeyPress(VK_RETURN);
    Steps().Then([refusal] {
      const HWND box = GetActiveWindow();
      EXPECT_EQ(testing::TextOfWindow(box), "Font");
      EXPECT_EQ(testing::TextOfWindow(GetWindow(box, GW_CHILD)), refusal.message);
    });
    Steps().KeyPress(VK_RETURN);
    Steps().Then([refusal] {
      const HWND box = GetDlgItem(Chooser(), refusal.box);
      EXPECT_EQ(GetParent(GetFocus()), box) << refusal.typed;
      const auto length = static_cast<WORD>(std::strlen(refusal.typed));
      EXPECT_EQ(SendMessage(box, CB_GETEDITSEL, 0, 0), MAKELONG(0, length)) << refusal.typed;
    });
    // Put right again for the next one.
    Steps().Then([refusal] { SendDlgItemMessage(Chooser(), refusal.box, CB_SETCURSEL, 0, 0); });
  }
  Steps().KeyPress(VK_ESCAPE);
  EXPECT_FALSE(ChooseFont(&request));

  request.Flags |= CF_LIMITSIZE;
  request.nSizeMin = 10;
  request.nSizeMax = 16;
  AltKey('S');
  Steps().Type("20");
  Steps().KeyPress(VK_RETURN);
  Steps().Then([] {
    EXPECT_EQ(testing::TextOfWindow(GetWindow(GetActiveWindow(), GW_CHILD)),
              "Size must be between 10 and 16 points.");
  });
  Steps().KeyPress(VK_RETURN);
  Steps().Type("13");
  Steps().KeyPress(VK_RETURN);
  ASSERT_TRUE(ChooseFont(&request));
  EXPECT_EQ(request.iPointSize, 130);
  EXPECT_EQ(font.lfHeight, -17);
}

TEST_F(ChooseFontTest, EscapeAndCloseChangeNothingAndTimersRunBehind) {
  static int ticks = 0;
  ticks = 0;
  SetTimer(m_machine.Owner(), 7, 100, [](HWND, UINT, UINT, DWORD) { ++ticks; });
  const std::function<void()> endings[] = {
      [this] { Steps().KeyPress(VK_ESCAPE); },
      [this] { Steps().Then([] { PostMessage(Chooser(), WM_SYSCOMMAND, SC_CLOSE, 0); }); },
  };
  for (const auto& end : endings) {
    LOGFONT font = SystemFont();
    CHOOSEFONT request = m_machine.Request(font, kBlue, nullptr);
    ticks = 0;
    Steps().ClickAt([] { return InControl(kUnderlineId, 0.1); });
    Steps().Wait(1000);
    end();
    EXPECT_FALSE(ChooseFont(&request));
    EXPECT_EQ(ticks, 10);
    EXPECT_TRUE(SameBytes(font, SystemFont()));
    EXPECT_EQ(request.rgbColors, kBlue);
  }
  KillTimer(m_machine.Owner(), 7);
}

TEST_F(ChooseFontTest, WithoutEffectsHidesThemAndLeavesTheColourWithinSizeLimitsAndStyle) {
  LOGFONT font = Font("DejaVu Sans", -32, FW_NORMAL, false);
  char style[64] = "Bold";
  CHOOSEFONT request = m_machine.Request(font, kTeal, style);
  request.Flags = (request.Flags & ~CF_EFFECTS) | CF_LIMITSIZE | CF_USESTYLE;
  request.nSizeMin = 10;
  request.nSizeMax = 16;
  Steps().Then([] {
    for (const int id :
         {kEffectsGroupId, kStrikeOutId, kUnderlineId, kColorLabelId, kColorListId}) {
      EXPECT_FALSE(IsWindowVisible(GetDlgItem(Chooser(), id))) << id;
    }
    // 24 points asked, 16 the most allowed.
    EXPECT_EQ(Selected(kSizeListId), "16");
    EXPECT_EQ(SendDlgItemMessage(Chooser(), kSizeListId, CB_GETCOUNT, 0, 0), 5);
    EXPECT_EQ(Selected(kStyleListId), "Bold");
  });
  Steps().ClickAt([] { return InControl(IDOK); });
  ASSERT_TRUE(ChooseFont(&request));
  EXPECT_EQ(request.rgbColors, kTeal);
  EXPECT_EQ(request.iPointSize, 160);
  EXPECT_EQ(font.lfHeight, -21);
  EXPECT_EQ(font.lfWeight, FW_BOLD);
  EXPECT_STREQ(style, "Bold");
}

}  // namespace
}  // namespace commdlg
