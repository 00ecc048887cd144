// GDI speed: stretching the map onto a full-HD screen (against pixman's
// nearest-neighbour scaling of the same pixels) and drawing a long ticker
// line clipped to a screen-wide strip.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/screen.h"

namespace {

constexpr int kMapWidth = 640;
constexpr int kMapHeight = 480;
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

// Noise for a source picture of 640 x 480. The fixed seed gives both scaling benchmarks the same
// pixels on every run; the mask clears the top byte, leaving 24 bits of colour.
std::vector<std::uint32_t> MapPixels() {
  std::mt19937 random(7);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kMapWidth) * kMapHeight);
  for (std::uint32_t& pixel : pixels) {
    pixel = static_cast<std::uint32_t>(random()) & 0xFFFFFFu;
  }
  return pixels;
}

// Times one stretch of the whole map over the whole screen. The surface is attached before the
// window's DC is made, and all set-up stays outside the timed loop.
void StretchBltMap(benchmark::State& state) {
  host::Surface screen(kScreenWidth, kScreenHeight);
  gdi::AttachScreen(screen);
  HDC window =
      gdi::CreateWindowDC(HWND(1), {}, gdi::Region(RECT{0, 0, kScreenWidth, kScreenHeight}));
  HDC memory = CreateCompatibleDC(window);
  const std::vector<std::uint32_t> pixels = MapPixels();
  const HBITMAP map = CreateBitmap(kMapWidth, kMapHeight, 1, 32, pixels.data());
  SelectObject(memory, map);
  for (auto _ : state) {
    StretchBlt(window, 0, 0, kScreenWidth, kScreenHeight, memory, 0, 0, kMapWidth, kMapHeight,
               SRCCOPY);
    // Taken in every round, so the changes of one stretch are not carried into the next; its cost
    // is part of the figure.
    screen.TakeDirty();
    benchmark::DoNotOptimize(screen.Row(0)[0]);
  }
  // Counts destination pixels, 1920 * 1080 = 2,073,600 a round, as the pixman benchmark does, so
  // the two rates compare directly.
  state.SetItemsProcessed(state.iterations() * kScreenWidth * kScreenHeight);
  // The memory DC goes before the bitmap, because GDI does not delete a bitmap that is still
  // selected into a DC.
  DeleteDC(memory);
  DeleteDC(window);
  DeleteObject(map);
}
BENCHMARK(StretchBltMap)->Unit(benchmark::kMillisecond);

void PixmanNearestScale(benchmark::State& state) {
  std::vector<std::uint32_t> source = MapPixels();
  std::vector<std::uint32_t> dest(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  // The stride is in bytes, 640 * 4 = 2560 here. The image uses the vector's memory without owning
  // it, so both vectors have to outlive their images.
  pixman_image_t* from = pixman_image_create_bits(PIXMAN_x8r8g8b8, kMapWidth, kMapHeight,
                                                  source.data(), kMapWidth * 4);
  pixman_image_t* to = pixman_image_create_bits(PIXMAN_x8r8g8b8, kScreenWidth, kScreenHeight,
                                                dest.data(), kScreenWidth * 4);
  pixman_transform_t transform;
  // A pixman transform leads from destination to source, so the factors are source over
  // destination: 640 / 1920 is a third, and destination column 960 reads near source column 320.
  // Inverted factors would shrink the map instead.
  pixman_transform_init_scale(&transform, pixman_double_to_fixed(double(kMapWidth) / kScreenWidth),
                              pixman_double_to_fixed(double(kMapHeight) / kScreenHeight));
  pixman_image_set_transform(from, &transform);
  pixman_image_set_filter(from, PIXMAN_FILTER_NEAREST, nullptr, 0);
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, to, 0, 0, 0, 0, 0, 0, kScreenWidth,
                             kScreenHeight);
    benchmark::DoNotOptimize(dest[0]);
  }
  state.SetItemsProcessed(state.iterations() * kScreenWidth * kScreenHeight);
  pixman_image_unref(from);
  pixman_image_unref(to);
}
BENCHMARK(PixmanNearestScale)->Unit(benchmark::kMillisecond);

// The ticker's case: a 900-character line, mostly left of the strip, drawn
// with ETO_CLIPPED at a moving position.
void ExtTextOutClippedLine(benchmark::State& state) {
  host::Surface screen(kScreenWidth, kScreenHeight);
  gdi::AttachScreen(screen);
  HDC window =
      gdi::CreateWindowDC(HWND(1), {}, gdi::Region(RECT{0, 0, kScreenWidth, kScreenHeight}));
  std::string line;
  while (line.size() < 900) {
    line += "Johannesburg,  Saturday 12:07AM............  ";
  }
  // The loop adds whole items and may overshoot; the cut fixes the length at 900 whatever an
  // item's length is.
  line.resize(900);
  const RECT strip{0, 0, kScreenWidth, 18};
  int x = 0;
  for (auto _ : state) {
    ExtTextOut(window, -x, 1, ETO_CLIPPED, &strip, line.data(), static_cast<UINT>(line.size()),
               nullptr);
    // The line starts 3 pixels further left each round. As 4000 is no multiple of 3, the wrap
    // shifts the sequence: 3999 is followed by 2, and the next pass meets other positions.
    x = (x + 3) % 4000;
    screen.TakeDirty();
  }
  // Items are characters of the line, including those clipped away, so this rate is not comparable
  // with the pixel rates above.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(line.size()));
  gdi::TakeDrawnTexts();
  DeleteDC(window);
}
BENCHMARK(ExtTextOutClippedLine)->Unit(benchmark::kMicrosecond);

// Measures the width of 900 equal characters. Nothing is drawn, so a 16 x 16 surface is enough to
// have a screen DC.
void GetTextExtentLine(benchmark::State& state) {
  host::Surface screen(16, 16);
  gdi::AttachScreen(screen);
  HDC dc = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  const std::string line(900, 'a');
  for (auto _ : state) {
    benchmark::DoNotOptimize(GetTextExtent(dc, line.data(), static_cast<int>(line.size())));
  }
  DeleteDC(dc);
}
BENCHMARK(GetTextExtentLine)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
