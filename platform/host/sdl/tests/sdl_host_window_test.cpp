// The host with a real SDL window, on SDL's dummy video driver so that it
// runs without a display: what it presents is read back from the window
// surface, and events pushed into SDL's queue come out as input.
#include "platform/host/sdl/sdl_host.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace host {
namespace {

constexpr std::uint32_t kSea = 0x0000AA;
constexpr std::uint32_t kLand = 0x55AA55;

class SdlHostWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    try {
      m_host = std::make_unique<SdlHost>(SdlHostOptions{PixelSize{64, 48}, 2});
    } catch (const std::exception& error) {
      GTEST_SKIP() << error.what();
    }
  }

  std::uint32_t WindowPixel(int x, int y) const {
    const SDL_Surface* surface = SDL_GetWindowSurface(m_host->Window());
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) +
                      static_cast<std::ptrdiff_t>(y) * surface->pitch;
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], surface->format, &r, &g, &b);
    return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
  }

  void Fill(PixelRect rect, std::uint32_t colour) {
    for (int y = rect.top; y < rect.bottom; ++y) {
      std::fill(m_host->Screen().Row(y) + rect.left, m_host->Screen().Row(y) + rect.right, colour);
    }
    m_host->Screen().MarkDirty(rect);
  }

  // A deadline already reached: present, then return at once.
  std::optional<InputEvent> PresentNow() {
    return m_host->WaitForInput(m_host->Clock().Milliseconds());
  }

  std::unique_ptr<SdlHost> m_host;
};

TEST_F(SdlHostWindowTest, PresentsScaledScreenIntoTheWindow) {
  EXPECT_EQ(m_host->Screen().Width(), 64);
  EXPECT_EQ(m_host->Screen().Height(), 48);
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(m_host->Window(), &width, &height);
  EXPECT_EQ(width, 128);
  EXPECT_EQ(height, 96);

  Fill({0, 0, 64, 48}, kSea);
  Fill({10, 20, 12, 21}, kLand);
  EXPECT_EQ(PresentNow(), std::nullopt);
  EXPECT_FALSE(m_host->Screen().HasDirty());

  EXPECT_EQ(WindowPixel(0, 0), kSea);
  EXPECT_EQ(WindowPixel(127, 95), kSea);
  for (const auto& [x, y] : {std::pair{20, 40}, {21, 41}, {23, 40}}) {
    EXPECT_EQ(WindowPixel(x, y), kLand) << x << "," << y;
  }
  EXPECT_EQ(WindowPixel(19, 40), kSea);
  EXPECT_EQ(WindowPixel(24, 40), kSea);
  EXPECT_EQ(WindowPixel(20, 42), kSea);
}

TEST_F(SdlHostWindowTest, OnlyDirtyRectanglesArePresented) {
  Fill({0, 0, 64, 48}, kSea);
  PresentNow();
  // Drawn without being marked: not presented until something marks it.
  std::fill(m_host->Screen().Row(5), m_host->Screen().Row(5) + 64, kLand);
  PresentNow();
  EXPECT_EQ(WindowPixel(0, 10), kSea);
  m_host->Screen().MarkDirty({0, 5, 8, 6});
  PresentNow();
  EXPECT_EQ(WindowPixel(15, 11), kLand);
  EXPECT_EQ(WindowPixel(16, 10), kSea);
}

TEST_F(SdlHostWindowTest, LargerWindowLetterboxesTheScreen) {
  Fill({0, 0, 64, 48}, kSea);
  PresentNow();
  SDL_SetWindowSize(m_host->Window(), 148, 106);  // 10 and 5 pixels of border
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 12;
  motion.motion.y = 7;
  SDL_PushEvent(&motion);
  const auto event = m_host->WaitForInput(std::nullopt);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->kind, InputKind::MouseMove);
  EXPECT_EQ(event->x, 1);
  EXPECT_EQ(event->y, 1);
  EXPECT_EQ(WindowPixel(9, 50), 0u);
  EXPECT_EQ(WindowPixel(10, 5), kSea);
  EXPECT_EQ(WindowPixel(137, 100), kSea);
  EXPECT_EQ(WindowPixel(138, 100), 0u);
  EXPECT_EQ(WindowPixel(70, 101), 0u);
}

TEST(SdlHostUnscaledTest, ScreenIsTheWindowsOwnPixelsUntilTheWindowChangesSize) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::unique_ptr<SdlHost> host;
  try {
    host = std::make_unique<SdlHost>(SdlHostOptions{PixelSize{64, 48}, 1});
  } catch (const std::exception& error) {
    GTEST_SKIP() << error.what();
  }
  Surface& screen = host->Screen();
  const SDL_Surface* window = SDL_GetWindowSurface(host->Window());
  ASSERT_TRUE(screen.Borrowed());
  EXPECT_EQ(screen.Row(0), window->pixels);
  for (int y = 0; y < 48; ++y) std::fill(screen.Row(y), screen.Row(y) + 64, kSea);
  screen.Row(20)[10] = kLand;
  screen.MarkDirty({0, 0, 64, 48});
  EXPECT_EQ(host->WaitForInput(host->Clock().Milliseconds()), std::nullopt);

  // A window of another size gets a new framebuffer from SDL: the screen
  // keeps its pixels in memory of its own and is letterboxed from then on.
  SDL_SetWindowSize(host->Window(), 74, 58);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  SDL_PushEvent(&motion);
  ASSERT_TRUE(host->WaitForInput(std::nullopt));
  EXPECT_FALSE(screen.Borrowed());
  EXPECT_EQ(screen.Pixel(10, 20), kLand);
  EXPECT_EQ(screen.Pixel(11, 20), kSea);
  window = SDL_GetWindowSurface(host->Window());
  const auto* row =
      static_cast<const std::uint8_t*>(window->pixels) + std::ptrdiff_t{25} * window->pitch;
  EXPECT_EQ(reinterpret_cast<const std::uint32_t*>(row)[15] & 0xFFFFFF, kLand);
  EXPECT_EQ(reinterpret_cast<const std::uint32_t*>(row)[16] & 0xFFFFFF, kSea);
}

TEST_F(SdlHostWindowTest, QueuedEventsComeOutInOrderAndQuitEndsTheSession) {
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 40;
  down.button.y = 30;
  SDL_PushEvent(&down);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  text.text.text[0] = 'q';
  SDL_PushEvent(&text);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);

  auto event = m_host->WaitForInput(std::nullopt);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->kind, InputKind::ButtonDown);
  EXPECT_EQ(event->x, 20);
  EXPECT_EQ(event->y, 15);
  event = m_host->WaitForInput(std::nullopt);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->kind, InputKind::Character);
  EXPECT_EQ(event->character, 'q');
  event = m_host->WaitForInput(m_host->Clock().Milliseconds() + 60000);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->kind, InputKind::SessionEnd);
}

TEST_F(SdlHostWindowTest, InputAlreadyQueuedComesOutWhenTheDeadlineHasPassed) {
  // A poll, or a timer overdue, must not starve input.
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_RIGHT;
  SDL_PushEvent(&down);
  const auto event = m_host->WaitForInput(m_host->Clock().Milliseconds() - 100);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->kind, InputKind::ButtonDown);
  EXPECT_EQ(event->button, MouseButton::Right);
  EXPECT_EQ(PresentNow(), std::nullopt);
}

TEST_F(SdlHostWindowTest, TitleIsShownInUtf8AndIconIsAccepted) {
  m_host->SetTitle("Kestrane Telra Clock - Montag, 12/21/26 \xE9t\xE9");
  EXPECT_STREQ(SDL_GetWindowTitle(m_host->Window()),
               "Kestrane Telra Clock - Montag, 12/21/26 \xC3\xA9t\xC3\xA9");
  const std::vector<std::uint32_t> icon(std::size_t{32} * 32, 0x00FF0000);
  m_host->SetIcon(32, 32, icon.data());
  m_host->SetIcon(0, 0, nullptr);
}

}  // namespace
}  // namespace host
