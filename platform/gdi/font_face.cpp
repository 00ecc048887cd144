// Realising LOGFONTs: the font mapper (which file, which pixel size), the
// Windows metrics of the result, and the glyph cache.
#include "platform/gdi/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <string_view>

#include "platform/gdi/font_match.h"
#include "platform/gdi/windows_1252.h"

namespace gdi {
namespace {

// The System font's family, also taken for a LOGFONT without a face name.
// Its bold face at a 14-pixel em has the System font's 16-pixel cell; drawn
// with FreeType's auto-hinter, its strokes stay two pixels wide and its
// letters apart, as in the VGA System font.
constexpr std::string_view kSystemFamily = "DejaVu Sans";
constexpr std::string_view kSystemFaceName = "System";
constexpr FT_Int32 kLoadFlags = FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP;
constexpr FT_Int32 kSystemLoadFlags = kLoadFlags | FT_LOAD_FORCE_AUTOHINT;
// Synthetic italics lean by about 12 degrees, as Windows slants them.
constexpr FT_Fixed kItalicShear = 0x3800;

// The library lives as long as the process: faces in static tables close
// after everything else has been destroyed.
FT_Library Library() {
  static FT_Library library = [] {
    FT_Library made = nullptr;
    return FT_Init_FreeType(&made) == 0 ? made : nullptr;
  }();
  return library;
}

std::string FaceName(const LOGFONT& font) {
  return std::string(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

int Round(double value) { return static_cast<int>(std::lround(value)); }

// The vertical extent Windows uses for a TrueType cell (usWinAscent and
// usWinDescent), in font units; other outline formats give their own.
struct VerticalExtent {
  int ascent = 0;
  int descent = 0;
  int averageWidth = 0;  // 0 when the font does not say
  int strikeOutPosition = 0;
};

VerticalExtent ExtentOf(FT_Face face) {
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (os2 != nullptr && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    return {os2->usWinAscent, os2->usWinDescent, os2->xAvgCharWidth, os2->yStrikeoutPosition};
  }
  return {face->ascender, -face->descender, 0, face->ascender / 3};
}

int CellHeight(const VerticalExtent& extent, int unitsPerEm, int pixels) {
  return Round(1.0 * extent.ascent * pixels / unitsPerEm) +
         Round(1.0 * extent.descent * pixels / unitsPerEm);
}

// The largest em whose cell does not exceed `cell`, as the mapper picks
// the largest font that fits.
int EmForCell(const VerticalExtent& extent, int unitsPerEm, int cell) {
  int em = std::max(1, cell * unitsPerEm / std::max(1, extent.ascent + extent.descent));
  while (em > 1 && CellHeight(extent, unitsPerEm, em) > cell) {
    --em;
  }
  while (CellHeight(extent, unitsPerEm, em + 1) <= cell) {
    ++em;
  }
  return em;
}

// The System font is narrowed until its x, which a raster font's average
// width stands for, is the VGA System font's 7 pixels; letters then average
// about 8 pixels, as the System font's do.
int SystemPixelWidth(FT_Face face, int pixelHeight) {
  for (int width = pixelHeight; width > 1; --width) {
    FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(width), static_cast<FT_UInt>(pixelHeight));
    if (FT_Load_Char(face, 'x', kSystemLoadFlags) == 0 &&
        ((face->glyph->advance.x + 32) >> 6) <= kSystemFontAverageWidth) {
      return width;
    }
  }
  return pixelHeight;
}

}  // namespace

struct FontFace::Face {
  FT_Face face = nullptr;
  ~Face() {
    if (face != nullptr) {
      FT_Done_Face(face);
    }
  }
};

struct FontFace::FaceSetup {
  FontFile file;
  int pixelHeight = 0;
  int pixelWidth = 0;
  bool embolden = false;
  bool slant = false;
  bool system = false;
  int cellHeight = 0;  // 0: the face's own
  const LOGFONT* font = nullptr;

  std::string Key() const {
    return file.path + '|' + std::to_string(file.index) + '|' + std::to_string(pixelHeight) + 'x' +
           std::to_string(pixelWidth) + '|' + std::to_string(embolden) + std::to_string(slant) +
           std::to_string(system) + '|' + std::to_string(cellHeight) + '|' +
           std::to_string(font->lfWeight) + std::to_string(font->lfItalic != 0) +
           std::to_string(font->lfUnderline != 0) + std::to_string(font->lfStrikeOut != 0);
  }
};

std::shared_ptr<FontFace> FontFace::Realize(const LOGFONT& font) {
  const std::string name = FaceName(font);
  const bool system = EqualsNoCase(name, kSystemFaceName);
  const bool bold = system || font.lfWeight >= 600;
  const bool italic = font.lfItalic != 0;
  const std::optional<FontFile> file =
      MatchFontFile(system || name.empty() ? kSystemFamily : std::string_view(name), bold, italic);
  if (!file || Library() == nullptr) {
    return nullptr;
  }
  auto face = std::make_unique<Face>();
  if (FT_New_Face(Library(), file->path.c_str(), file->index, &face->face) != 0 ||
      !FT_IS_SCALABLE(face->face)) {
    return nullptr;
  }
  const VerticalExtent extent = ExtentOf(face->face);
  const int unitsPerEm = std::max<int>(1, face->face->units_per_EM);
  FaceSetup setup{*file};
  setup.font = &font;
  setup.embolden = bold && !file->bold;
  setup.slant = italic && !file->italic;
  setup.system = system;
  if (font.lfHeight < 0) {
    setup.pixelHeight = -font.lfHeight;
  } else {
    // 0 asks for the default size, the System font's cell.
    setup.cellHeight = font.lfHeight > 0 ? font.lfHeight : kSystemFontHeight;
    setup.pixelHeight = EmForCell(extent, unitsPerEm, setup.cellHeight);
  }
  setup.pixelWidth = setup.pixelHeight;
  if (system && font.lfHeight == 0) {
    setup.pixelWidth = SystemPixelWidth(face->face, setup.pixelHeight);
  } else if (font.lfWidth > 0 && extent.averageWidth > 0) {
    setup.pixelWidth = std::max(1, Round(1.0 * font.lfWidth * unitsPerEm / extent.averageWidth));
  }

  static std::map<std::string, std::weak_ptr<FontFace>> cache;
  const std::string key = setup.Key();
  if (std::shared_ptr<FontFace> shared = cache[key].lock()) {
    return shared;
  }
  if (FT_Set_Pixel_Sizes(face->face, static_cast<FT_UInt>(setup.pixelWidth),
                         static_cast<FT_UInt>(setup.pixelHeight)) != 0) {
    return nullptr;
  }
  auto realized = std::make_shared<FontFace>(std::move(face), setup);
  std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
  cache[key] = realized;
  return realized;
}

FontFace::FontFace(std::unique_ptr<Face> face, const FaceSetup& setup)
    : m_face(std::move(face)),
      m_embolden(setup.embolden),
      m_slant(setup.slant),
      m_system(setup.system) {
  const FT_Face ft = m_face->face;
  const VerticalExtent extent = ExtentOf(ft);
  const double unitsPerEm = std::max<int>(1, ft->units_per_EM);
  const double yScale = setup.pixelHeight / unitsPerEm;
  const double xScale = setup.pixelWidth / unitsPerEm;
  const int ascent = Round(extent.ascent * yScale);
  const int descent = Round(extent.descent * yScale);
  // Padding above makes the cell as tall as asked.
  const int extraAscent = std::max(0, setup.cellHeight - ascent - descent);
  const int bolder = m_embolden ? 1 : 0;

  TEXTMETRIC& metrics = m_metrics;
  metrics.tmAscent = ascent + extraAscent;
  metrics.tmDescent = descent;
  metrics.tmHeight = metrics.tmAscent + descent;
  metrics.tmInternalLeading = std::max(0, metrics.tmHeight - setup.pixelHeight);
  metrics.tmExternalLeading =
      std::max(0, Round((ft->height - extent.ascent - extent.descent) * yScale));
  metrics.tmAveCharWidth = extent.averageWidth > 0 && !m_system
                               ? Round(extent.averageWidth * xScale) + bolder
                               : Advance('x');
  // The widest of the characters that can be drawn, not of the whole font.
  for (int character = ' '; character <= 0xFF; ++character) {
    metrics.tmMaxCharWidth =
        std::max(metrics.tmMaxCharWidth, Advance(static_cast<std::uint8_t>(character)));
  }
  metrics.tmWeight = setup.font->lfWeight != 0 ? setup.font->lfWeight : FW_NORMAL;
  metrics.tmItalic = setup.font->lfItalic != 0 ? 1 : 0;
  metrics.tmUnderlined = setup.font->lfUnderline != 0 ? 1 : 0;
  metrics.tmStruckOut = setup.font->lfStrikeOut != 0 ? 1 : 0;

  m_lineThickness = std::max(1, Round(ft->underline_thickness * yScale));
  m_underlineTop = std::clamp(
      metrics.tmAscent + std::max(1, Round(-ft->underline_position * yScale)) - m_lineThickness / 2,
      0, metrics.tmHeight - m_lineThickness);
  m_strikeOutTop = std::clamp(metrics.tmAscent - Round(extent.strikeOutPosition * yScale), 0,
                              metrics.tmHeight - m_lineThickness);
}

FontFace::~FontFace() = default;

const Glyph& FontFace::GlyphFor(std::uint8_t character) {
  if (!m_glyphs[character]) {
    LoadGlyph(character);
    const FT_GlyphSlot slot = m_face->face->glyph;
    Glyph glyph;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) == 0) {
      const FT_Bitmap& bitmap = slot->bitmap;
      glyph.left = slot->bitmap_left;
      glyph.top = -slot->bitmap_top;
      glyph.width = static_cast<int>(bitmap.width);
      glyph.height = static_cast<int>(bitmap.rows);
      for (int y = 0; y < glyph.height; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        const auto set = [&](int x) {
          return bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x / 8] >> (7 - x % 8)) & 1) != 0
                                                         : row[x] >= 128;
        };
        for (int x = 0; x < glyph.width;) {
          if (!set(x)) {
            ++x;
            continue;
          }
          const int from = x;
          while (x < glyph.width && set(x)) {
            ++x;
          }
          glyph.runs.push_back({y, from, x});
        }
      }
    }
    m_glyphs[character] = std::move(glyph);
  }
  return *m_glyphs[character];
}

CachedLine& FontFace::LineOf(std::string_view text) {
  if (CachedLine* line = m_lines.Find(text)) {
    return *line;
  }
  std::vector<int> pens(1, 0);
  pens.reserve(text.size() + 1);
  for (const char c : text) {
    pens.push_back(pens.back() + Advance(static_cast<std::uint8_t>(c)));
  }
  return m_lines.Add(text, std::move(pens));
}

const std::vector<int>& FontFace::PenPositions(std::string_view text) { return LineOf(text).pens; }

int FontFace::Width(std::string_view text) {
  if (const CachedLine* line = m_lines.Find(text)) {
    return line->pens.back();
  }
  int width = 0;
  for (const char c : text) {
    width += Advance(static_cast<std::uint8_t>(c));
  }
  return width;
}

const LineMask* FontFace::RepeatedLineMask(CachedLine& line) {
  if (!line.drawn) {
    line.drawn = true;
    return nullptr;
  }
  if (!line.maskMade) {
    line.mask = MakeLineMask(*this, line.text);
    line.maskMade = true;
    m_lines.MaskMade(line);
  }
  return line.mask.pixels.empty() ? nullptr : &line.mask;
}

// Loads the hinted outline into the face's slot, with synthetic bold and
// italic applied, and records the advance.
void FontFace::LoadGlyph(std::uint8_t character) {
  const FT_Face face = m_face->face;
  const FT_UInt index = FT_Get_Char_Index(face, UnicodeFromAnsi(character));
  std::optional<int>& advance = m_advances[character];
  if (FT_Load_Glyph(face, index, m_system ? kSystemLoadFlags : kLoadFlags) != 0) {
    advance = 0;
    return;
  }
  const FT_GlyphSlot slot = face->glyph;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    if (m_embolden) {
      FT_Outline_EmboldenXY(&slot->outline, 64, 0);
    }
    if (m_slant) {
      FT_Matrix shear{0x10000, kItalicShear, 0, 0x10000};
      FT_Outline_Transform(&slot->outline, &shear);
    }
  }
  advance = static_cast<int>((slot->advance.x + 32) >> 6) + (m_embolden ? 1 : 0);
}

}  // namespace gdi
