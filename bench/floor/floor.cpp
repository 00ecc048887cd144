// The floor a clock on X11 is measured against: the least a program can do
// that wakes as often as the clock's ticker. It wakes 25 times a second,
// waiting on its X connection with the time to the next wake-up as timeout
// (as the clock's host does), reads what arrived, and, with --strip WxH,
// changes a strip of that size in memory shared with the X server and puts
// it into its window at the top of the screen each time. Without --strip it
// only wakes. Built and run by bench/seamless.sh; it runs until killed.
//
//   floor [--strip WxH] [--rate N]
#include <poll.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/floor/shared_strip.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  int width = 0;  // 0: no strip
  int height = 0;
  int rate = 25;
};

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--strip") == 0 && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2 ||
          options.width <= 0 || options.height <= 0) {
        return false;
      }
    } else if (std::strcmp(argv[i], "--rate") == 0 && i + 1 < argc) {
      options.rate = std::atoi(argv[++i]);
      if (options.rate <= 0) return false;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: floor [--strip WxH] [--rate N]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "floor: no X display\n");
    return 1;
  }
  const int width = options.width > 0 ? options.width : 1;
  const int height = options.height > 0 ? options.height : 1;
  const Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, static_cast<unsigned>(width),
                          static_cast<unsigned>(height), 0, 0, 0);
  XStoreName(display, window, options.width > 0 ? "floor strip" : "floor wake");
  XSelectInput(display, window, ExposureMask);
  XMapWindow(display, window);
  SharedStrip strip;
  if (options.width > 0 && !OpenSharedStrip(display, window, width, height, strip)) {
    std::fprintf(stderr, "floor: the X server shares no memory\n");
    return 1;
  }
  XFlush(display);
  const auto period = std::chrono::microseconds(1'000'000 / options.rate);
  auto next = Clock::now() + period;
  std::uint32_t step = 0;
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
    }
    const auto now = Clock::now();
    if (now < next) {
      const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count();
      poll(&connection, 1, static_cast<int>(wait) + 1);
      continue;
    }
    next += period;
    if (options.width > 0) {
      // A new column of the strip each time, as a ticker's text moves on.
      auto* pixels = reinterpret_cast<std::uint32_t*>(strip.image->data);
      for (int y = 0; y < height; ++y) {
        pixels[static_cast<std::size_t>(y) * width + step % width] = step * 0x010101u;
      }
      XShmPutImage(display, window, strip.gc, strip.image, 0, 0, 0, 0, static_cast<unsigned>(width),
                   static_cast<unsigned>(height), False);
      XFlush(display);
    }
    ++step;
  }
}
