// The reference a ticker on X11 is measured against: the same job as the
// clock's ticker, done with well-kept libraries and nothing else. A line of
// 22 city items (about 900 characters, their times from the local clock,
// rebuilt when the second changes) scrolls from right to left along a
// strip at the top of the screen, one pixel a step, with copies side by
// side so the strip is always full. Three timers of 40, 80 and 120 ms each
// run one step, as the clock's do. A step fills the strip white and
// composites the visible glyphs in blue: the glyphs are rendered once by
// FreeType (monochrome, auto-hinted, as the clock renders its System font)
// and kept in pixman's glyph cache, the strip is an image in memory shared
// with the X server, and each wake-up that ran a step puts it with
// XShmPutImage. It waits on its X connection with the time to the next due
// timer as timeout. Built and run by bench/seamless.sh; it runs until
// killed.
//
//   reference_ticker --font FILE [--pixels N]
#include <ft2build.h>
#include <pixman.h>
#include <poll.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "bench/floor/shared_strip.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kStripHeight = 18;
constexpr int kTextTop = 1;
constexpr std::array<int, 3> kIntervals = {40, 80, 120};  // milliseconds

struct City {
  const char* name;
  int offset;  // hours from Greenwich
};

// Any 22 places will do: what counts is a line as long as the clock's.
constexpr std::array<City, 22> kCities = {{
    {"Anchorage", -9},    {"Athens", 2},  {"Auckland", 12}, {"Bangkok", 7}, {"Beijing", 8},
    {"Buenos Aires", -3}, {"Cairo", 2},   {"Chicago", -6},  {"Delhi", 5},   {"Denver", -7},
    {"Honolulu", -10},    {"Jakarta", 7}, {"Lisbon", 0},    {"London", 0},  {"Los Angeles", -8},
    {"Mexico City", -6},  {"Moscow", 3},  {"New York", -5}, {"Paris", 1},   {"Rio de Janeiro", -3},
    {"Sydney", 10},       {"Tokyo", 9},
}};

struct Options {
  const char* font = nullptr;
  int pixels = 14;  // the em of the clock's System font
};

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--font") == 0 && i + 1 < argc) {
      options.font = argv[++i];
    } else if (std::strcmp(argv[i], "--pixels") == 0 && i + 1 < argc) {
      options.pixels = std::atoi(argv[++i]);
      if (options.pixels <= 0) return false;
    } else {
      return false;
    }
  }
  return options.font != nullptr;
}

// The line as the clock's ticker has it: "Name Weekday h:mmam", dots, blanks.
std::string BuildLine(std::time_t now) {
  static constexpr std::array<const char*, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
  std::string line = " ";
  for (const City& city : kCities) {
    const std::time_t there = now + static_cast<std::time_t>(city.offset) * 3600;
    std::tm parts{};
    gmtime_r(&there, &parts);
    char item[96];
    const int hour = parts.tm_hour % 12 == 0 ? 12 : parts.tm_hour % 12;
    std::snprintf(item, sizeof item, "%s %s %d:%02d%s............  ", city.name,
                  kDays[static_cast<std::size_t>(parts.tm_wday)], hour, parts.tm_min,
                  parts.tm_hour < 12 ? "am" : "pm");
    line += item;
  }
  return line;
}

// FreeType's glyphs in pixman's cache, keyed by character.
class Glyphs {
 public:
  Glyphs(FT_Face face, int ascent) : m_face(face), m_ascent(ascent) {
    m_cache = pixman_glyph_cache_create();
  }
  ~Glyphs() { pixman_glyph_cache_destroy(m_cache); }
  Glyphs(const Glyphs&) = delete;
  Glyphs& operator=(const Glyphs&) = delete;

  pixman_glyph_cache_t* Cache() const { return m_cache; }
  int Advance(unsigned char c) {
    Load(c);
    return m_advances[c];
  }
  // The cached glyph, or null for one without pixels (a blank).
  const void* Glyph(unsigned char c) {
    Load(c);
    return m_glyphs[c];
  }

 private:
  void Load(unsigned char c) {
    if (m_loaded[c]) return;
    m_loaded[c] = true;
    if (FT_Load_Char(m_face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_FORCE_AUTOHINT) !=
        0) {
      return;
    }
    const FT_GlyphSlot slot = m_face->glyph;
    m_advances[c] = static_cast<int>((slot->advance.x + 32) >> 6);
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0) return;
    const auto width = static_cast<int>(bitmap.width);
    const auto height = static_cast<int>(bitmap.rows);
    pixman_image_t* image = pixman_image_create_bits(PIXMAN_a8, width, height, nullptr, 0);
    auto* bits = reinterpret_cast<std::uint8_t*>(pixman_image_get_data(image));
    const int stride = pixman_image_get_stride(image);
    for (int y = 0; y < height; ++y) {
      const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
      for (int x = 0; x < width; ++x) {
        const bool set = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                             ? ((row[x / 8] >> (7 - x % 8)) & 1) != 0
                             : row[x] >= 128;
        bits[static_cast<std::ptrdiff_t>(y) * stride + x] = set ? 0xFF : 0;
      }
    }
    // The origin is the pen position at the top of the cell, relative to
    // the image. The cache takes glyphs only while frozen; a few hundred
    // never make it throw any out when it thaws.
    pixman_glyph_cache_freeze(m_cache);
    m_glyphs[c] =
        pixman_glyph_cache_insert(m_cache, this, reinterpret_cast<void*>(std::uintptr_t{c}),
                                  -slot->bitmap_left, slot->bitmap_top - m_ascent, image);
    pixman_glyph_cache_thaw(m_cache);
    pixman_image_unref(image);
  }

  FT_Face m_face;
  int m_ascent;
  pixman_glyph_cache_t* m_cache;
  std::array<bool, 256> m_loaded{};
  std::array<int, 256> m_advances{};
  std::array<const void*, 256> m_glyphs{};
};

// The strip, and pixman's view of its pixels.
struct Strip {
  SharedStrip shared;
  pixman_image_t* pixels = nullptr;
};

bool OpenStrip(Display* display, Window window, int width, Strip& strip) {
  if (!OpenSharedStrip(display, window, width, kStripHeight, strip.shared)) return false;
  XImage* image = strip.shared.image;
  strip.pixels = pixman_image_create_bits(PIXMAN_x8r8g8b8, width, kStripHeight,
                                          reinterpret_cast<std::uint32_t*>(image->data),
                                          image->bytes_per_line);
  return strip.pixels != nullptr;
}

// The scrolling line: its text, pen positions and place.
class Ticker {
 public:
  Ticker(Glyphs& glyphs, int width) : m_glyphs(glyphs), m_width(width) {
    const pixman_color_t blue{0, 0, 0xFFFF, 0xFFFF};
    m_blue = pixman_image_create_solid_fill(&blue);
  }
  ~Ticker() { pixman_image_unref(m_blue); }
  Ticker(const Ticker&) = delete;
  Ticker& operator=(const Ticker&) = delete;

  void SetText(std::string text) {
    m_text = std::move(text);
    m_pens.assign(1, 0);
    for (const char c : m_text) {
      m_pens.push_back(m_pens.back() + m_glyphs.Advance(static_cast<unsigned char>(c)));
    }
  }

  void Step(pixman_image_t* strip) {
    const int lineWidth = m_pens.back();
    const pixman_color_t white{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    const pixman_box32_t whole{0, 0, m_width, kStripHeight};
    pixman_image_fill_boxes(PIXMAN_OP_SRC, strip, &white, 1, &whole);
    m_placed.clear();
    for (int left = m_x; lineWidth > 0 && left < m_width; left += lineWidth) {
      // The first character that reaches into the strip, then on to its end.
      auto first = std::upper_bound(m_pens.begin() + 1, m_pens.end(), -left) - (m_pens.begin() + 1);
      for (auto i = static_cast<std::size_t>(first); i < m_text.size(); ++i) {
        const int pen = left + m_pens[i];
        if (pen >= m_width) break;
        if (const void* glyph = m_glyphs.Glyph(static_cast<unsigned char>(m_text[i]))) {
          m_placed.push_back({pen, kTextTop, glyph});
        }
      }
    }
    pixman_composite_glyphs_no_mask(PIXMAN_OP_OVER, m_blue, strip, 0, 0, 0, 0, m_glyphs.Cache(),
                                    static_cast<int>(m_placed.size()), m_placed.data());
    --m_x;
    if (m_x + lineWidth < 0) m_x = 0;
  }

 private:
  Glyphs& m_glyphs;
  int m_width;
  pixman_image_t* m_blue;
  std::string m_text;
  std::vector<int> m_pens{0};
  std::vector<pixman_glyph_t> m_placed;
  int m_x = 0;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: reference_ticker --font FILE [--pixels N]\n");
    return 2;
  }
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, options.font, 0, &face) != 0 ||
      FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(options.pixels)) != 0) {
    std::fprintf(stderr, "reference_ticker: cannot open the font %s\n", options.font);
    return 1;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "reference_ticker: no X display\n");
    return 1;
  }
  const int width = DisplayWidth(display, DefaultScreen(display));
  const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0,
                                            static_cast<unsigned>(width), kStripHeight, 0, 0, 0);
  XStoreName(display, window, "reference ticker");
  XSelectInput(display, window, ExposureMask);
  XMapWindow(display, window);
  Strip strip;
  if (!OpenStrip(display, window, width, strip)) {
    std::fprintf(stderr, "reference_ticker: the X server shares no memory\n");
    return 1;
  }
  XFlush(display);

  Glyphs glyphs(face, static_cast<int>((face->size->metrics.ascender + 63) >> 6));
  Ticker ticker(glyphs, width);
  std::time_t shown = std::time(nullptr);
  ticker.SetText(BuildLine(shown));

  const auto start = Clock::now();
  std::array<Clock::time_point, kIntervals.size()> due;
  for (std::size_t i = 0; i < due.size(); ++i) {
    due[i] = start + std::chrono::milliseconds(kIntervals[i]);
  }
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
    }
    auto now = Clock::now();
    bool stepped = false;
    for (std::size_t i = 0; i < due.size(); ++i) {
      if (now < due[i]) continue;
      if (const std::time_t second = std::time(nullptr); second != shown) {
        shown = second;
        ticker.SetText(BuildLine(shown));
      }
      ticker.Step(strip.pixels);
      stepped = true;
      // A timer that fell behind starts again from now, as the clock's do.
      due[i] += std::chrono::milliseconds(kIntervals[i]);
      if (due[i] <= now) due[i] = now + std::chrono::milliseconds(kIntervals[i]);
    }
    if (stepped) {
      XShmPutImage(display, window, strip.shared.gc, strip.shared.image, 0, 0, 0, 0,
                   static_cast<unsigned>(width), kStripHeight, False);
      XFlush(display);
    }
    now = Clock::now();
    const auto next = *std::min_element(due.begin(), due.end());
    if (now < next) {
      // Rounded up, so the wake-up is never before the timer is due.
      const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - now).count();
      poll(&connection, 1, static_cast<int>(wait));
    }
  }
}
