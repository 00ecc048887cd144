// A small stand-in for the clock in the SDL host, so that the smoke test's
// mechanics (a window under Xvfb, its title, its pixels, closing it with
// SIGTERM, a settings file written on close) can be checked without the
// program: it draws sea with one island, moves a strip along the top like a
// ticker, sets the title once a second and writes WINDOWS/TELRA.INI under
// --root when asked to close.
#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/sdl/sdl_host.h"

namespace {

constexpr std::uint32_t kSea = 0x0000FF;  // the map picture's most frequent colour
constexpr std::uint32_t kLand = 0x55AA55;
constexpr std::uint32_t kStrip = 0xFFFFFF;
constexpr int kStripHeight = 16;
constexpr std::uint32_t kTickMilliseconds = 1000;
constexpr std::uint32_t kStepMilliseconds = 40;

std::optional<int> Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

std::optional<host::PixelSize> Size(std::string_view text) {
  const auto x = text.find('x');
  if (x == std::string_view::npos) {
    return std::nullopt;
  }
  const auto width = Number(text.substr(0, x));
  const auto height = Number(text.substr(x + 1));
  if (!width || !height) {
    return std::nullopt;
  }
  return host::PixelSize{*width, *height};
}

void Fill(host::Surface& screen, host::PixelRect rect, std::uint32_t colour) {
  for (int y = rect.top; y < rect.bottom; ++y) {
    std::fill(screen.Row(y) + rect.left, screen.Row(y) + rect.right, colour);
  }
  screen.MarkDirty(rect);
}

void DrawStrip(host::Surface& screen, int offset) {
  Fill(screen, {0, 0, screen.Width(), kStripHeight}, kStrip);
  const int x = screen.Width() - 1 - offset % screen.Width();
  Fill(screen, {x, 2, x + 8, kStripHeight - 2}, kSea);
}

void WriteSettings(const std::filesystem::path& root) {
  const auto windows = root / "WINDOWS";
  std::filesystem::create_directories(windows);
  std::ofstream(windows / "TELRA.INI") << "[TelraClock]\r\nLocalZone=  0\r\n";
}

int Run(int argc, char** argv) {
  host::SdlHostOptions options;
  std::filesystem::path root = ".";
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view option = argv[i];
    const std::string_view value = argv[i + 1];
    if (option == "--root") {
      root = value;
    } else if (option == "--screen") {
      options.screen = Size(value);
    } else if (option == "--scale") {
      options.scale = Number(value);
    }
  }

  host::SdlHost machine(options);
  host::Surface& screen = machine.Screen();
  Fill(screen, {0, 0, screen.Width(), screen.Height()}, kSea);
  Fill(screen, {screen.Width() / 4, screen.Height() / 3, screen.Width() / 3, screen.Height() / 2},
       kLand);
  machine.SetTitle("Kestrane Telra Clock ");
  const std::vector<std::uint32_t> icon(std::size_t{32} * 32, kLand);
  machine.SetIcon(32, 32, icon.data());

  std::uint32_t nextTick = machine.Clock().Milliseconds() + kTickMilliseconds;
  std::uint32_t nextStep = machine.Clock().Milliseconds();
  int ticks = 0;
  int steps = 0;
  for (;;) {
    const std::uint32_t now = machine.Clock().Milliseconds();
    if (static_cast<std::int32_t>(now - nextStep) >= 0) {
      DrawStrip(screen, steps++);
      nextStep += kStepMilliseconds;
    }
    if (static_cast<std::int32_t>(now - nextTick) >= 0) {
      machine.SetTitle("Kestrane Telra Clock - demo tick " + std::to_string(++ticks));
      nextTick += kTickMilliseconds;
    }
    const std::uint32_t deadline =
        static_cast<std::int32_t>(nextStep - nextTick) < 0 ? nextStep : nextTick;
    const auto event = machine.WaitForInput(deadline);
    if (event && (event->kind == host::InputKind::CloseRequest ||
                  event->kind == host::InputKind::SessionEnd)) {
      WriteSettings(root);
      return 0;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "host_sdl_demo: " << error.what() << '\n';
    return 1;
  }
}
