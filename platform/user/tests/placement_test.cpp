// Window states and places: minimised to an icon at the bottom of the
// screen with the owned popups hidden, maximised with the frame off the
// screen, restored to where the window was, and the default cascade.
#include <gtest/gtest.h>

#include "platform/user/tests/logging_window.h"
#include "testing/machine.h"

namespace user::testing {
namespace {

class Placement : public ::testing::Test {
 protected:
  void SetUp() override {
    Log().clear();
    RegisterLoggingClass("PlaceTest");
    m_owner = CreateWindow("PlaceTest", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 100, 100,
                           HWND(), HMENU(), HINSTANCE(), nullptr);
    m_popup = CreateWindow("PlaceTest", "City List", WS_POPUP | WS_CAPTION | WS_VISIBLE, 200, 50,
                           120, 100, m_owner, HMENU(), HINSTANCE(), nullptr);
    m_machine.Pump();
  }
  std::vector<std::pair<WPARAM, LPARAM>> Sizes(HWND window) {
    std::vector<std::pair<WPARAM, LPARAM>> sizes;
    for (const Received& r : Log()) {
      if (r.window == window && r.message == WM_SIZE) sizes.emplace_back(r.wParam, r.lParam);
    }
    return sizes;
  }
  telra_testing::Machine m_machine{{.startMilliseconds = 1000}};
  HWND m_owner;
  HWND m_popup;
};

TEST_F(Placement, MinimisingTheOwnerHidesItsPopupUntilRestored) {
  Log().clear();
  ShowWindow(m_owner, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(m_owner));
  EXPECT_FALSE(IsWindowVisible(m_popup));
  RECT icon;
  GetWindowRect(m_owner, &icon);
  EXPECT_EQ(icon.right - icon.left, GetSystemMetrics(SM_CXICON));
  // In the bottom row, with room below for a title of three lines.
  EXPECT_GT(icon.top, 480 - 100);
  EXPECT_LE(icon.bottom + 2 + 3 * 16, 480);
  EXPECT_EQ(Sizes(m_owner),
            (std::vector<std::pair<WPARAM, LPARAM>>{{SIZE_MINIMIZED, MAKELPARAM(32, 32)}}));
  m_machine.Pump();
  EXPECT_EQ(MessagesOf(m_owner, {WM_PAINT}).size(), 1u);  // the program draws its own icon
  Log().clear();
  ShowWindow(m_owner, SW_RESTORE);
  EXPECT_TRUE(IsWindowVisible(m_popup));
  RECT rect;
  GetWindowRect(m_owner, &rect);
  EXPECT_EQ(rect, (RECT{20, 20, 120, 120}));
  EXPECT_EQ(Sizes(m_owner).size(), 1u);
  EXPECT_EQ(Sizes(m_owner)[0].first, SIZE_RESTORED);
  // The popup is above its owner again.
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), m_popup);
}

TEST_F(Placement, TheIconTitleWrapsAndFollowsTheCaption) {
  SetWindowText(m_owner, "Kestrane Telra Clock");
  ShowWindow(m_owner, SW_SHOWMINIMIZED);
  RECT icon;
  GetWindowRect(m_owner, &icon);
  const int centre = (icon.left + icon.right) / 2;
  // Three lines of the active title under the icon, in the caption colour.
  constexpr std::uint32_t kActiveCaption = 0x000080;
  constexpr std::uint32_t kDesktop = 0x808000;
  EXPECT_EQ(m_machine.Pixel(centre - 30, icon.bottom + 4), kActiveCaption);
  EXPECT_EQ(m_machine.Pixel(centre - 30, icon.bottom + 2 + 2 * 16 + 4), kActiveCaption);
  EXPECT_EQ(m_machine.Pixel(centre, icon.bottom + 2 + 3 * 16 + 1), kDesktop);
  // A shorter caption gives back the desktop it no longer covers.
  SetWindowText(m_owner, "A");
  EXPECT_EQ(m_machine.Pixel(centre - 30, icon.bottom + 4), kDesktop);
  EXPECT_EQ(m_machine.Pixel(centre - 30, icon.bottom + 2 + 2 * 16 + 4), kDesktop);
  EXPECT_EQ(m_machine.Pixel(centre, icon.bottom + 4), kActiveCaption);
}

TEST_F(Placement, APopupThatDestroysAWindowWhenHiddenWithItsOwnerIsSafe) {
  // On being hidden it destroys the window that its user data names.
  WNDCLASS destroying;
  destroying.lpfnWndProc = [](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    if (m == WM_SHOWWINDOW && wp == FALSE) {
      DestroyWindow(HWND(static_cast<DWORD>(GetWindowLong(w, GWL_USERDATA))));
    }
    return DefWindowProc(w, m, wp, lp);
  };
  destroying.lpszClassName = "DestroysWhenHidden";
  ASSERT_TRUE(RegisterClass(&destroying));
  const auto popup = [this] {
    return CreateWindow("DestroysWhenHidden", "Popup", WS_POPUP | WS_CAPTION | WS_VISIBLE, 250, 50,
                        80, 60, m_owner, HMENU(), HINSTANCE(), nullptr);
  };
  // The popup itself, or the one below it, which the walk reaches next.
  for (const bool itself : {true, false}) {
    const HWND lower = popup();
    const HWND upper = popup();
    SetWindowLong(upper, GWL_USERDATA, static_cast<LONG>((itself ? upper : lower).value));
    ShowWindow(m_owner, SW_MINIMIZE);
    EXPECT_FALSE(IsWindow(itself ? upper : lower)) << itself;
    EXPECT_FALSE(IsWindowVisible(m_popup)) << itself;
    ShowWindow(m_owner, SW_RESTORE);
    EXPECT_TRUE(IsWindowVisible(m_popup)) << itself;
    EXPECT_EQ(IsWindowVisible(itself ? lower : upper), TRUE) << itself;
    DestroyWindow(lower);
    DestroyWindow(upper);
  }
}

TEST_F(Placement, AHiddenPopupStaysHiddenAfterRestore) {
  ShowWindow(m_popup, SW_HIDE);
  ShowWindow(m_owner, SW_MINIMIZE);
  ShowWindow(m_owner, SW_RESTORE);
  EXPECT_FALSE(IsWindowVisible(m_popup));
}

TEST_F(Placement, MaximiseAndRestore) {
  Log().clear();
  ShowWindow(m_owner, SW_SHOWMAXIMIZED);
  RECT rect;
  GetWindowRect(m_owner, &rect);
  const int frame = GetSystemMetrics(SM_CXFRAME);
  EXPECT_EQ(rect, (RECT{-frame, -frame, 640 + frame, 480 + frame}));
  RECT client;
  GetClientRect(m_owner, &client);
  EXPECT_EQ(client.right, 640);
  EXPECT_EQ(client.bottom, 480 - GetSystemMetrics(SM_CYCAPTION));
  EXPECT_EQ(Sizes(m_owner).back().first, SIZE_MAXIMIZED);
  // Minimised from maximised, it comes back maximised.
  ShowWindow(m_owner, SW_MINIMIZE);
  ShowWindow(m_owner, SW_RESTORE);
  EXPECT_TRUE(IsZoomed(m_owner));
  ShowWindow(m_owner, SW_RESTORE);
  EXPECT_FALSE(IsZoomed(m_owner));
  GetWindowRect(m_owner, &rect);
  EXPECT_EQ(rect, (RECT{20, 20, 120, 120}));
}

TEST_F(Placement, OwnedPopupsStayAboveTheirOwner) {
  const HWND other = CreateWindow("PlaceTest", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 50,
                                  50, HWND(), HMENU(), HINSTANCE(), nullptr);
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), other);
  SetActiveWindow(m_owner);
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), m_popup);
  EXPECT_EQ(GetWindow(m_popup, GW_HWNDNEXT), m_owner);
  EXPECT_EQ(GetWindow(m_owner, GW_HWNDNEXT), other);
}

TEST_F(Placement, DefaultPositionsCascade) {
  const auto make = [] {
    return CreateWindow("PlaceTest", "Cascade", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0,
                        CW_USEDEFAULT, 0, HWND(), HMENU(), HINSTANCE(), nullptr);
  };
  RECT first;
  RECT second;
  GetWindowRect(make(), &first);
  GetWindowRect(make(), &second);
  const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
  EXPECT_EQ(second.left - first.left, step);
  EXPECT_EQ(second.top - first.top, step);
  EXPECT_GT(first.right - first.left, 0);
}

}  // namespace
}  // namespace user::testing
