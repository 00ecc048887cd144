// The framebuffer shared with a real X server (run under Xvfb by the smoke
// tests; skipped without a display): a put shows the pixels as they were
// when it was flushed, though the next frame is drawn into the same memory
// at once, as the window system draws after every present.
#include "platform/host/sdl/x11_framebuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

// After GoogleTest: SDL's window-manager header brings Xlib's macros
// (None, Bool), which GoogleTest's own names would collide with.
#include <SDL.h>
#include <SDL_syswm.h>

#ifdef TELRA_HAVE_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace host {
namespace {

#ifdef TELRA_HAVE_X11

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

class X11FramebufferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) {
      GTEST_SKIP() << "no X display";
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
        std::string_view(SDL_GetCurrentVideoDriver()) != "x11") {
      GTEST_SKIP() << "SDL has no X11 video here";
    }
    m_window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_BORDERLESS);
    ASSERT_NE(m_window, nullptr) << SDL_GetError();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_EQ(SDL_GetWindowWMInfo(m_window, &info), SDL_TRUE);
    m_display = info.info.x11.display;
    m_xWindow = info.info.x11.window;
    m_framebuffer = X11Framebuffer::Open(m_window, kWidth, kHeight);
    if (!m_framebuffer) {
      GTEST_SKIP() << "the X server shares no memory with this process";
    }
  }

  void TearDown() override {
    m_framebuffer.reset();
    if (m_window != nullptr) {
      SDL_DestroyWindow(m_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void Fill(std::uint32_t colour) {
    constexpr std::ptrdiff_t kPixels = std::ptrdiff_t{kWidth} * kHeight;
    std::fill(m_framebuffer->Pixels(), m_framebuffer->Pixels() + kPixels, colour);
  }

  // The pixels of the window on the screen that are not `colour`.
  int OthersOnScreen(std::uint32_t colour) {
    XImage* image = XGetImage(m_display, m_xWindow, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
    if (image == nullptr) {
      ADD_FAILURE() << "the window's pixels cannot be read back";
      return -1;
    }
    int others = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        others += (XGetPixel(image, x, y) & 0xFFFFFF) != colour ? 1 : 0;
      }
    }
    XDestroyImage(image);
    return others;
  }

  SDL_Window* m_window = nullptr;
  ::Display* m_display = nullptr;
  ::Window m_xWindow = 0;
  std::unique_ptr<X11Framebuffer> m_framebuffer;
};

TEST_F(X11FramebufferTest, APutShowsThePixelsOfTheMomentItWasFlushed) {
  constexpr std::uint32_t kFrames[] = {0x0000AA, 0x55AA55, 0xAA0000, 0xFFFF55, 0x00AAAA, 0x808000};
  for (const std::uint32_t frame : kFrames) {
    Fill(frame);
    m_framebuffer->Put({PixelRect{0, 0, kWidth, kHeight}});
    Fill(~frame & 0xFFFFFF);  // the next frame, drawn at once
    EXPECT_EQ(OthersOnScreen(frame), 0) << "a put of #" << std::hex << frame;
  }
}

#endif

}  // namespace
}  // namespace host
