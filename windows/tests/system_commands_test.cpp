// The commands of the system menu on a stand-in main window: the font
// request exactly as the chooser gets it, what OK and Cancel change, the
// chooser reopening at the last choice, the refusal without a chooser, the
// dispatch leaving other commands to default processing, and the city
// list when its popup has gone or a city is chosen, with the report as the
// help file's example shows it.
#include "windows/system_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/clock_state.h"
#include "data/zone_selection.h"
#include "platform/commdlg/choose_font.h"
#include "platform/commdlg/common_dialog_module.h"
#include "platform/commdlg/font_dialog_template.h"
#include "platform/gdi/screen.h"
#include "platform/help/help_file.h"
#include "testing/files/files.h"
#include "testing/files/source_tree.h"
#include "testing/program/program_machine_test.h"
#include "ticker/ticker_strip.h"
#include "windows/command_values.h"

namespace windows {

namespace {

// The main window's font fields and a system menu with the program's items.
class MainStandIn : public framework::Window {
 public:
  MainStandIn() : Window(nullptr, "Stand-in Clock") {
    Attributes().style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    Attributes().x = 20;
    Attributes().y = 20;
    Attributes().width = 300;
    Attributes().height = 200;
  }

  TickerFont tickerFont;

  bool Checked(UINT item) {
    return GetMenuState(GetSystemMenu(HWnd(), FALSE), item, MF_BYCOMMAND) & MF_CHECKED;
  }

 protected:
  void SetupWindow() override {
    Window::SetupWindow();
    const HMENU menu = GetSystemMenu(HWnd(), FALSE);
    AppendMenu(menu, MF_STRING, command_id::kAlwaysOnTop, "A&lways on Top");
    AppendMenu(menu, MF_STRING, command_id::kTicker, "&Ticker");
    AppendMenu(menu, MF_STRING, command_id::kCityList, kCityListItemText);
    AppendMenu(menu, MF_STRING, command_id::kTickerFont, kTickerFontItemText);
    CheckMenuItem(menu, command_id::kTicker, MF_CHECKED);
  }
};

// What the stand-in chooser saw and will answer.
struct ChooserScript {
  std::vector<CHOOSEFONT> requests;
  std::vector<LOGFONT> startFonts;
  bool answer = true;
  std::int16_t height = 30;
  COLORREF color = RGB(255, 0, 0);
};
ChooserScript g_chooser;

BOOL StandInChooseFont(CHOOSEFONT* request) {
  g_chooser.requests.push_back(*request);
  g_chooser.startFonts.push_back(*request->lpLogFont);
  // The chooser writes the user's picks even when the user then cancels.
  request->lpLogFont->lfHeight = g_chooser.height;
  request->rgbColors = g_chooser.color;
  if (request->lpszStyle != nullptr) std::strcpy(request->lpszStyle, "Bold");
  return g_chooser.answer ? TRUE : FALSE;
}

class SystemCommandsTest : public telra_testing::ProgramMachineTest {
 protected:
  void SetUp() override {
    ProgramMachineTest::SetUp();
    g_chooser = ChooserScript{};
    // As the main window's constructor starts the commands' values.
    ResetCommandValues();
    SetChooseFontEntry(reinterpret_cast<FARPROC>(&StandInChooseFont));
    SetIsWindows31(true);
    m_main = std::make_unique<MainStandIn>();
    ASSERT_TRUE(m_main->Create());
    Pump();
  }

  bool Command(WPARAM command) { return SystemCommand(*m_main, command, m_main->tickerFont); }

  // The texts of the active window and of its children, and its owner.
  struct Box {
    std::string caption;
    std::vector<std::string> texts;
    HWND owner;
  };
  static Box ActiveBox() {
    Box box;
    const HWND window = GetActiveWindow();
    char text[256] = {};
    GetWindowText(window, text, sizeof text);
    box.caption = text;
    box.owner = GetWindow(window, GW_OWNER);
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      GetWindowText(child, text, sizeof text);
      box.texts.emplace_back(text);
    }
    return box;
  }

  // The next wait of a modal loop notes the active box and presses Enter.
  void AnswerBox(Box& seen) {
    Then([&seen, this] {
      seen = ActiveBox();
      Key(VK_RETURN);
    });
  }

  // The command answers with a box of that caption and text, owned by no
  // window.
  void ExpectRefusal(WPARAM command, const char* caption, const char* text) {
    Box seen;
    AnswerBox(seen);
    EXPECT_TRUE(Command(command));
    EXPECT_EQ(seen.caption, caption);
    EXPECT_FALSE(seen.owner);
    EXPECT_NE(std::find(seen.texts.begin(), seen.texts.end(), text), seen.texts.end());
  }

  static HWND CityListPopup() {
    for (HWND window = GetWindow(GetDesktopWindow(), GW_CHILD); window;
         window = GetWindow(window, GW_HWNDNEXT)) {
      char caption[32] = {};
      GetWindowText(window, caption, sizeof caption);
      if (std::string(caption) == "City List") return window;
    }
    return HWND();
  }

  // The box that selecting entry `entry` of the list shows after band
  // `band` of zone offset `offset` was selected.
  Box ReportOfEntry(std::int16_t band, std::int16_t offset, int entry) {
    CreateCityListWindow(*m_main);
    SetCityListShown(true);
    data::TheZoneSelection().SelectedBand = band;
    data::TheZoneSelection().SelectedBandOffset = offset;
    RefreshCityList();
    const HWND popup = CityListPopup();
    const HWND list = GetDlgItem(popup, kCityListBoxId);
    SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(entry), 0);
    Box seen;
    AnswerBox(seen);
    SendMessage(popup, WM_COMMAND, kCityListBoxId, MAKELPARAM(LOWORD(list.value), LBN_SELCHANGE));
    return seen;
  }

  std::unique_ptr<MainStandIn> m_main;
};

TEST_F(SystemCommandsTest, TheChooserGetsTheRequestAndOkReplacesFontAndColour) {
  const HFONT previous = CreateFontIndirect(&m_main->tickerFont.LogFont());
  m_main->tickerFont.SetFont(previous);
  ValidateRect(m_main->HWnd(), nullptr);

  EXPECT_TRUE(Command(command_id::kTickerFont));

  ASSERT_EQ(g_chooser.requests.size(), 1u);
  const CHOOSEFONT& request = g_chooser.requests[0];
  EXPECT_EQ(request.lStructSize, 46u);
  EXPECT_EQ(request.hwndOwner, m_main->HWnd());
  EXPECT_EQ(request.lpLogFont, &m_main->tickerFont.LogFont());
  EXPECT_EQ(request.Flags, 0x141u);
  EXPECT_EQ(request.rgbColors, RGB(0, 0, 255));
  EXPECT_NE(request.lpszStyle, nullptr);
  EXPECT_FALSE(request.hDC);
  EXPECT_EQ(request.iPointSize, 0);
  EXPECT_EQ(request.lCustData, 0);
  EXPECT_EQ(request.lpfnHook, nullptr);
  EXPECT_EQ(request.lpTemplateName, nullptr);
  EXPECT_FALSE(request.hInstance);
  EXPECT_EQ(request.nFontType, 0);
  EXPECT_EQ(request.nSizeMin, 0);
  EXPECT_EQ(request.nSizeMax, 0);
  // Before any choice the chooser starts from the System font.
  EXPECT_EQ(g_chooser.startFonts[0].lfHeight, 16);
  EXPECT_EQ(g_chooser.startFonts[0].lfWeight, FW_BOLD);
  EXPECT_STREQ(g_chooser.startFonts[0].lfFaceName, "System");

  EXPECT_EQ(m_main->tickerFont.Color(), RGB(255, 0, 0));
  EXPECT_TRUE(m_main->tickerFont.Handle());
  EXPECT_NE(m_main->tickerFont.Handle(), previous);
  EXPECT_FALSE(DeleteObject(previous)) << "the previous font is deleted";
  EXPECT_EQ(m_main->tickerFont.LogFont().lfHeight, 30);
  EXPECT_EQ(m_main->tickerFont.Request().lpszStyle, nullptr)
      << "no pointer to the scratch buffer is kept";
  RECT update;
  EXPECT_TRUE(GetUpdateRect(m_main->HWnd(), &update, FALSE));

  // Reopened, the chooser starts from the last choice.
  g_chooser.height = 12;
  g_chooser.color = RGB(0, 128, 0);
  EXPECT_TRUE(Command(command_id::kTickerFont));
  ASSERT_EQ(g_chooser.requests.size(), 2u);
  EXPECT_EQ(g_chooser.startFonts[1].lfHeight, 30);
  EXPECT_EQ(g_chooser.requests[1].rgbColors, RGB(255, 0, 0));
  EXPECT_EQ(m_main->tickerFont.Color(), RGB(0, 128, 0));
}

// What a combo box of the chooser shows as chosen.
std::string ChooserSelection(int id) {
  char text[64] = {};
  GetWindowText(GetDlgItem(GetActiveWindow(), id), text, sizeof text);
  return text;
}

TEST_F(SystemCommandsTest, TheRealChooserDrawsTheNextStepInTheChoiceAndReopensOnIt) {
  commdlg::RegisterCommonDialogModule();
  SetChooseFontEntry(reinterpret_cast<FARPROC>(&commdlg::ChooseFont));
  const char* text = " Cairo,  Saturday 12:07AM............  ";
  auto stripWidth = [&] {
    const HDC dc = GetDC(m_main->HWnd());
    const HGDIOBJ previous =
        m_main->tickerFont.Handle() ? SelectObject(dc, m_main->tickerFont.Handle()) : HGDIOBJ();
    const int width = LOWORD(GetTextExtent(dc, text, static_cast<int>(std::strlen(text))));
    if (previous) SelectObject(dc, previous);
    ReleaseDC(m_main->HWnd(), dc);
    return width;
  };
  const int systemWidth = stripWidth();

  std::string shownSize;
  // A face by its first letters and the largest listed size, typed after
  // the labels' mnemonics; red, three above blue, in the colour list
  // through its mnemonic.
  Then([&] {
    EXPECT_EQ(ChooserSelection(commdlg::kFaceListId), "System");
    EXPECT_EQ(ChooserSelection(commdlg::kColorListId), "Blue");
    AltKey('F');
    for (const WORD letter : {WORD{'D'}, WORD{'E'}, WORD{'J'}}) Key(letter);
    AltKey('S');
    Key('7');
    Key('2');
    AltKey('C');
    Key(VK_UP);
    Key(VK_UP);
    Key(VK_UP);
  });
  Then([&] {
    shownSize = ChooserSelection(commdlg::kSizeListId);
    EXPECT_EQ(ChooserSelection(commdlg::kColorListId), "Red");
    Key(VK_RETURN);
  });
  EXPECT_TRUE(Command(command_id::kTickerFont));
  EXPECT_EQ(m_main->tickerFont.Color(), RGB(255, 0, 0));
  ASSERT_TRUE(m_main->tickerFont.Handle());
  EXPECT_STRNE(m_main->tickerFont.LogFont().lfFaceName, "System");
  EXPECT_LT(m_main->tickerFont.LogFont().lfHeight, -16) << "size " << shownSize;
  EXPECT_GT(stripWidth(), systemWidth);

  // The next step draws in it: red ink below the System font's cell.
  ticker::DrawTickerStep(m_main->HWnd(), m_main->tickerFont.Handle(), m_main->tickerFont.Color(),
                         text);
  RECT client;
  GetClientRect(m_main->HWnd(), &client);
  const HDC dc = GetDC(m_main->HWnd());
  bool redLow = false;
  for (int y = 20; y < client.bottom && !redLow; ++y) {
    for (int x = 0; x < client.right && !redLow; ++x) redLow = GetPixel(dc, x, y) == RGB(255, 0, 0);
  }
  ReleaseDC(m_main->HWnd(), dc);
  EXPECT_TRUE(redLow);

  // Reopened on the last choice; Escape keeps everything as it is.
  const HFONT chosen = m_main->tickerFont.Handle();
  Then([&] {
    EXPECT_EQ(ChooserSelection(commdlg::kSizeListId), shownSize);
    EXPECT_EQ(ChooserSelection(commdlg::kColorListId), "Red");
    AltKey('C');
    Key(VK_DOWN);
    Key(VK_ESCAPE);
  });
  EXPECT_TRUE(Command(command_id::kTickerFont));
  EXPECT_EQ(m_main->tickerFont.Handle(), chosen);
  EXPECT_EQ(m_main->tickerFont.Color(), RGB(255, 0, 0));
}

TEST_F(SystemCommandsTest, CancellingTheChooserChangesNothingNotEvenTheColour) {
  g_chooser.answer = false;
  ValidateRect(m_main->HWnd(), nullptr);
  EXPECT_TRUE(Command(command_id::kTickerFont));
  ASSERT_EQ(g_chooser.requests.size(), 1u);
  EXPECT_EQ(m_main->tickerFont.Color(), RGB(0, 0, 255));
  EXPECT_FALSE(m_main->tickerFont.Handle());
  RECT update;
  EXPECT_FALSE(GetUpdateRect(m_main->HWnd(), &update, FALSE));
}

TEST_F(SystemCommandsTest, WithoutAChooserTheFontCommandIsRefusedInABoxWithoutOwner) {
  SetChooseFontEntry(nullptr);
  ExpectRefusal(command_id::kTickerFont, "Kestrane Telra Clock...",
                "Fonts require Windows 3.1 or greater.");
  EXPECT_EQ(m_main->tickerFont.Color(), RGB(0, 0, 255));
}

TEST_F(SystemCommandsTest, AlwaysOnTopTwiceAndItsRefusalOnWindows30) {
  EXPECT_TRUE(Command(command_id::kAlwaysOnTop));
  EXPECT_TRUE(AlwaysOnTop());
  EXPECT_TRUE(GetWindowLong(m_main->HWnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_TRUE(m_main->Checked(command_id::kAlwaysOnTop));
  EXPECT_TRUE(Command(command_id::kAlwaysOnTop));
  EXPECT_FALSE(AlwaysOnTop());
  EXPECT_FALSE(GetWindowLong(m_main->HWnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_FALSE(m_main->Checked(command_id::kAlwaysOnTop));

  SetIsWindows31(false);
  ExpectRefusal(command_id::kAlwaysOnTop, "Always On Top...", "Requires Windows 3.1 or greater.");
  EXPECT_FALSE(AlwaysOnTop());
  EXPECT_FALSE(GetWindowLong(m_main->HWnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(SystemCommandsTest, OtherCommandsAreLeftToDefaultProcessing) {
  for (const WPARAM command : {WPARAM{0}, WPARAM{149}, WPARAM{151}, WPARAM{200}, WPARAM{300},
                               SC_CLOSE, SC_MOVE, SC_MINIMIZE, SC_RESTORE}) {
    EXPECT_FALSE(Command(command)) << command;
  }
  EXPECT_TRUE(Command(command_id::kTicker));
  EXPECT_TRUE(ticker::TheTickerState().TickerOff);
  EXPECT_FALSE(m_main->Checked(command_id::kTicker));
}

TEST_F(SystemCommandsTest, TheCommandsLeaveAFreedCityListAlone) {
  CreateCityListWindow(*m_main);
  const HWND popup = CityListPopup();
  ASSERT_TRUE(popup);
  EXPECT_FALSE(IsWindowVisible(popup));
  EXPECT_TRUE(Command(command_id::kCityList));
  EXPECT_TRUE(IsWindowVisible(popup));
  EXPECT_TRUE(CityListShown());
  EXPECT_TRUE(m_main->Checked(command_id::kCityList));

  DestroyWindow(popup);
  Pump();
  RefreshCityList();
  EXPECT_TRUE(Command(command_id::kCityList));
  EXPECT_FALSE(CityListShown());
  EXPECT_TRUE(Command(command_id::kCityList));
  EXPECT_FALSE(CityListShown()) << "there is no popup to show";
  EXPECT_FALSE(m_main->Checked(command_id::kCityList));
}

TEST_F(SystemCommandsTest, TheReportUsesTheSelectedBandNotTheCitysOwnOffset) {
  // Band 17 lists London (offset 0) among others; the band's offset is -1.
  const Box seen = ReportOfEntry(17, -1, 3);
  EXPECT_EQ(seen.caption, "London,  ");
  EXPECT_EQ(seen.owner, CityListPopup());
  // Greenwich time is 22:07 (14:07 local, LocalZone 8); the band's is 21:07.
  ASSERT_FALSE(seen.texts.empty());
  EXPECT_EQ(seen.texts.front(),
            "London,   is located in the GMT-1 Azores/Cape Verde Islands time zone. The current "
            "time is  9:07 PM");
}

// The help's example, band 10 at Greenwich 18:22, is what the box shows,
// blank for blank.
TEST_F(SystemCommandsTest, TheHelpShowsTheCityListReportAsTheProgramDoes) {
  core::TheClockState().GmtTime = core::HmsToTimeOfDay(18, 22, 0);
  const Box seen = ReportOfEntry(10, -8, 2);
  EXPECT_EQ(seen.caption, "Seattle,  ");
  ASSERT_FALSE(seen.texts.empty());

  const std::string bytes = telra_testing::ReadFile(telra_testing::SourcePath("res/DAVEDEZ.HLP"));
  const auto parsed = help::ParseHelpFile(bytes);
  ASSERT_TRUE(std::holds_alternative<help::HelpFile>(parsed));
  const help::HelpFile& file = std::get<help::HelpFile>(parsed);
  std::vector<std::string> examples;
  for (const help::HelpBlock& block : file.topics[file.FindTopic("citylist").value()].blocks) {
    if (block.kind != help::BlockKind::Example) continue;
    std::string text;
    for (const help::HelpSpan& span : block.spans) text += span.text;
    examples.push_back(text);
  }
  EXPECT_EQ(examples, std::vector<std::string>{seen.texts.front()});
}

}  // namespace

}  // namespace windows
