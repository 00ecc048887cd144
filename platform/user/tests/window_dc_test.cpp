// A window's DC while nothing moved and after something did: the visible
// regions kept between two changes are never used after one (every move,
// size, z-order change, show and hide, minimise, style change, creation and
// destruction makes them be computed again), so a GetDC after any of them
// clips to what shows now; and a DC handed out again, whatever was done
// with it before its release, has a fresh DC's attributes.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/user/tests/logging_window.h"
#include "platform/user/windows/geometry.h"
#include "platform/user/windows/window.h"
#include "testing/machine.h"

namespace user::testing {
namespace {

// Neither class background may be this colour, because a black pixel is what tells a probe that
// the fill got through.
constexpr std::uint32_t kBlack = 0x000000;

// The class name doubles as the caption. With WS_CHILD in the style, `parent` is the parent and x
// and y count from its client area; without it `parent` is the owner, and an empty handle means
// none.
HWND Make(const char* className, int x, int y, DWORD style, HWND parent = HWND()) {
  return CreateWindow(className, className, style, x, y, 300, 200, parent, HMENU(), HINSTANCE(),
                      nullptr);
}

// Whatever the window's DC draws now, black over the whole client area.
void FillClient(HWND window) {
  // The DC is fetched anew on each call, so its clipping is that of this moment. The client
  // rectangle starts at 0, 0, as do the DC's own coordinates, so the fill asks for the whole
  // client area and the visible region alone holds it back.
  const HDC dc = GetDC(window);
  RECT client;
  GetClientRect(window, &client);
  FillRect(dc, &client, HBRUSH(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(window, dc);
}

// A machine with two popups, the grey one over part of the white one.
struct TwoWindows {
  // The machine member is built before this body runs, so it exists when the classes are
  // registered. The popups have no frame: back covers x 10 to 309 and y 10 to 209, front x 100 to
  // 399 and y 50 to 249. The point 150, 100 therefore lies in both, and 50, 50 in back alone.
  TwoWindows() {
    RegisterLoggingClass("WhitePaint", 0, COLOR_WINDOW);
    RegisterLoggingClass("GreyPaint", 0, COLOR_BTNFACE);
    back = Make("WhitePaint", 10, 10, WS_POPUP | WS_VISIBLE);
    front = Make("GreyPaint", 100, 50, WS_POPUP | WS_VISIBLE);
    telra_testing::Machine::Pump();
  }

  telra_testing::Machine machine{{.startMilliseconds = 1000}};
  HWND back;
  HWND front;
};

TEST(WindowDcTest, AGetDCAfterAnyChangeClipsToWhatShowsNow) {
  struct Probe {
    // Screen coordinates, not those of the back window's client area.
    int x;
    int y;
    bool drawn;  // the back window's fill shows there
  };
  struct Case {
    const char* change;
    std::function<void(TwoWindows&)> apply;
    std::vector<Probe> probes;
    // Runs ahead of the GetDC that makes the regions be kept; a row that leaves it out gets this
    // empty function.
    std::function<void(TwoWindows&)> before = [](TwoWindows&) {};
  };
  const auto addChild = [](TwoWindows& t) {
    CreateWindow("WhitePaint", "", WS_CHILD | WS_VISIBLE, 20, 20, 30, 30, t.back, HMENU(),
                 HINSTANCE(), nullptr);
  };
  const auto noActivate = SWP_NOZORDER | SWP_NOACTIVATE;
  const Case cases[] = {
      {"the front window moves away",
       [&](TwoWindows& t) {
         // The front window now starts at x 400, beyond back's last column 309, so 150, 100 is
         // uncovered.
         SetWindowPos(t.front, HWND(), 400, 300, 0, 0, SWP_NOSIZE | noActivate);
       },
       {{150, 100, true}, {50, 50, true}}},
      {"the front window moves over more of it",
       [&](TwoWindows& t) { SetWindowPos(t.front, HWND(), 20, 20, 0, 0, SWP_NOSIZE | noActivate); },
       {{50, 50, false}, {15, 15, true}}},
      {"the front window grows over it",
       [&](TwoWindows& t) {
         SetWindowPos(t.front, HWND(), 0, 0, 500, 400, SWP_NOMOVE | noActivate);
       },
       {{290, 190, false}, {50, 50, true}}},
      {"it is raised above the front window",
       [](TwoWindows& t) { BringWindowToTop(t.back); },
       {{150, 100, true}}},
      {"it becomes topmost",
       [](TwoWindows& t) {
         // SWP_NOZORDER must stay out here, or HWND_TOPMOST would be ignored and nothing would
         // change.
         SetWindowPos(t.back, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
       },
       {{150, 100, true}}},
      {"the front window is hidden",
       [](TwoWindows& t) { ShowWindow(t.front, SW_HIDE); },
       {{150, 100, true}}},
      {"the front window is minimised",
       [](TwoWindows& t) { ShowWindow(t.front, SW_SHOWMINNOACTIVE); },
       {{150, 100, true}}},
      {"the front window is destroyed",
       [](TwoWindows& t) { DestroyWindow(t.front); },
       {{150, 100, true}}},
      {"it moves",
       [&](TwoWindows& t) {
         // From y 260 the back window lies wholly below the front one, which ends at y 249, so
         // 205, 265 shows. Its old corner at 15, 15 no longer belongs to it and must stay
         // untouched.
         SetWindowPos(t.back, HWND(), 200, 260, 0, 0, SWP_NOSIZE | noActivate);
       },
       {{205, 265, true}, {15, 15, false}}},
      {"it shrinks",
       [&](TwoWindows& t) { SetWindowPos(t.back, HWND(), 0, 0, 50, 50, SWP_NOMOVE | noActivate); },
       {{55, 55, true}, {65, 45, false}}},
      {"it is hidden", [](TwoWindows& t) { ShowWindow(t.back, SW_HIDE); }, {{50, 50, false}}},
      {"a child appears in it, which it clips",
       [](TwoWindows& t) {
         SetWindowLong(t.back, GWL_STYLE,
                       static_cast<LONG>(static_cast<DWORD>(GetWindowLong(t.back, GWL_STYLE)) |
                                         WS_CLIPCHILDREN));
         // At 20, 20 in a client area that starts at 10, 10, the child covers 30 to 59 on the
         // screen both ways: 35, 35 is inside it and spared by the fill, 75, 35 is beside it.
         CreateWindow("WhitePaint", "", WS_CHILD | WS_VISIBLE, 20, 20, 30, 30, t.back, HMENU(),
                      HINSTANCE(), nullptr);
       },
       {{35, 35, false}, {75, 35, true}}},
      {"it starts clipping the child it has",
       [](TwoWindows& t) {
         // The child was made by addChild before the regions were kept, so the style bit is the
         // one thing that changes here: nothing moves, shows or is created.
         SetWindowLong(t.back, GWL_STYLE,
                       static_cast<LONG>(static_cast<DWORD>(GetWindowLong(t.back, GWL_STYLE)) |
                                         WS_CLIPCHILDREN));
       },
       {{35, 35, false}, {75, 35, true}},
       addChild},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // A new pair for each row, so that no row sees the windows another one left behind.
    TwoWindows two;
    c.before(two);
    // The regions as they are before the change are kept by this GetDC.
    ReleaseDC(two.back, GetDC(two.back));
    c.apply(two);
    // Paint messages the change brought about are dispatched before the fill. Left until later,
    // they could paint over the black that the probes look for.
    telra_testing::Machine::Pump();
    FillClient(two.back);
    for (const Probe& probe : c.probes) {
      EXPECT_EQ(two.machine.Pixel(probe.x, probe.y) == kBlack, probe.drawn)
          << "at " << probe.x << ", " << probe.y;
    }
  }
}

// Changes chosen at random, one after another: after each, the regions
// USER hands out are those computed afresh.
void ChangesInARow(unsigned seed) {
  std::mt19937 random(seed);
  // Both ends are included.
  const auto pick = [&](int from, int to) {
    return std::uniform_int_distribution<int>(from, to)(random);
  };
  TwoWindows two;
  std::vector<HWND> windows{two.back, two.front};
  const auto any = [&] {
    return windows[static_cast<std::size_t>(pick(0, static_cast<int>(windows.size()) - 1))];
  };
  const Area areas[] = {Area::Whole, Area::Client, Area::Frame};
  // Three regions for each window that still exists, in the order of `windows`. Two calls can be
  // compared element by element as long as no window comes or goes between them.
  const auto regions = [&] {
    std::vector<gdi::Region> all;
    for (const HWND handle : windows) {
      if (const Window* window = LookUp(handle)) {
        for (const Area area : areas) all.push_back(VisibleRegion(*window, area));
      }
    }
    return all;
  };
  const std::vector<std::function<std::string()>> changes = {
      [&] {
        // Without SWP_NOZORDER the same call also changes the z-order, so moves are tried with and
        // without it. Sizes may be 0 and positions negative, which gives empty and partly
        // off-screen windows.
        SetWindowPos(any(), HWND(), pick(-50, 500), pick(-50, 400), pick(0, 400), pick(0, 300),
                     static_cast<UINT>(pick(0, 1) * SWP_NOZORDER) | SWP_NOACTIVATE);
        return std::string("SetWindowPos");
      },
      [&] {
        // The last entry may be the very window being placed, or a child. Results are not looked
        // at: a refused call must leave the regions right as well.
        const HWND after[] = {HWND_TOP, HWND_BOTTOM, HWND_TOPMOST, HWND_NOTOPMOST, any()};
        SetWindowPos(any(), after[pick(0, 4)], 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return std::string("z-order");
      },
      [&] {
        const int shows[] = {SW_HIDE,    SW_SHOWNOACTIVATE, SW_SHOWMINNOACTIVE, SW_MAXIMIZE,
                             SW_RESTORE, SW_SHOW,           SW_MINIMIZE};
        ShowWindow(any(), shows[pick(0, 6)]);
        return std::string("ShowWindow");
      },
      [&] {
        BringWindowToTop(any());
        return std::string("BringWindowToTop");
      },
      [&] {
        const DWORD bits[] = {WS_CLIPCHILDREN, WS_CLIPSIBLINGS, WS_CAPTION, WS_THICKFRAME,
                              WS_BORDER};
        const HWND window = any();
        // The exclusive or turns one style bit on or off. Half the time SWP_FRAMECHANGED follows,
        // so a bare style change is tried as well as one that has the frame worked out again.
        SetWindowLong(window, GWL_STYLE,
                      static_cast<LONG>(static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) ^
                                        bits[pick(0, 4)]));
        if (pick(0, 1) == 0) {
          SetWindowPos(window, HWND(), 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        }
        return std::string("style");
      },
      [&] {
        SetWindowText(any(), pick(0, 1) == 0 ? "A" : "A much longer caption under the icon");
        return std::string("SetWindowText");
      },
      [&] {
        const HWND parent = any();
        const bool child = pick(0, 1) == 0;
        // A child needs a parent, so it gets one in any case; a top-level window gets an owner
        // half the time. Owned windows and children let one later DestroyWindow take several
        // windows away.
        windows.push_back(
            Make("GreyPaint", pick(0, 300), pick(0, 200),
                 (child ? WS_CHILD | WS_CLIPSIBLINGS : WS_OVERLAPPEDWINDOW) | WS_VISIBLE,
                 pick(0, 1) == 0 || child ? parent : HWND()));
        return std::string(child ? "child created" : "window created");
      },
      [&] {
        // The first two windows are never picked, so `windows` cannot become empty and `any` has
        // something to choose from.
        if (windows.size() > 2) {
          const auto at = windows.begin() + pick(2, static_cast<int>(windows.size()) - 1);
          DestroyWindow(*at);
          windows.erase(at);
        }
        return std::string("DestroyWindow");
      },
  };
  for (int step = 0; step < 300; ++step) {
    regions();  // kept from before the change
    const std::string change =
        changes[static_cast<std::size_t>(pick(0, static_cast<int>(changes.size()) - 1))]();
    // Destroying a window takes its children and owned windows along, and their handles are still
    // in the list.
    std::erase_if(windows, [](HWND handle) { return LookUp(handle) == nullptr; });
    const std::vector<gdi::Region> handedOut = regions();
    // The first list may come from kept regions; this call discards them, so the second is
    // computed from the present geometry. Any difference means that the change just made did not
    // do the same by itself.
    GeometryChanged();
    ASSERT_EQ(handedOut, regions()) << "step " << step << ": " << change;
  }
}

// Many changes in a row, from a few fixed seeds.
TEST(WindowDcTest, NoKeptRegionOutlivesAChange) {
  // A failed ASSERT leaves ChangesInARow alone, so the remaining seeds still run; the trace and
  // the step number say where to look.
  for (const unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    ChangesInARow(seed);
  }
}

TEST(WindowDcTest, ADCHandedOutAgainHasAFreshDCsAttributes) {
  TwoWindows two;
  LOGFONT logFont;
  logFont.lfHeight = 30;
  const HFONT font = CreateFontIndirect(&logFont);
  const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  // The first round meets a DC nobody has changed; the later ones would show whatever the round
  // before left in it.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const HDC dc = GetDC(two.back);
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetStretchBltMode(dc), BLACKONWHITE);
    // SelectObject returns the object it replaces, so each of these lines checks a default and
    // spoils it for the next round.
    EXPECT_EQ(SelectObject(dc, font), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_PEN)), GetStockObject(BLACK_PEN));
    SetTextColor(dc, RGB(255, 0, 0));
    SetBkColor(dc, RGB(0, 255, 0));
    SetBkMode(dc, TRANSPARENT);
    SetStretchBltMode(dc, COLORONCOLOR);
    // Left without a RestoreDC on purpose: the release has to drop saved states too.
    SaveDC(dc);
    // Selected, the objects cannot go.
    EXPECT_FALSE(DeleteObject(font));
    EXPECT_EQ(ReleaseDC(two.back, dc), 1);
    // The released handle is refused, whatever DC it is handed out as next.
    EXPECT_EQ(ReleaseDC(two.back, dc), 0);
    EXPECT_EQ(GetBkMode(dc), 0);
  }
  // Deleting works now because no DC holds the objects any longer, neither as its current ones nor
  // in a state kept by SaveDC.
  EXPECT_TRUE(DeleteObject(font));
  EXPECT_TRUE(DeleteObject(brush));
}

}  // namespace
}  // namespace user::testing
