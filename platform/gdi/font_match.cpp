// fontconfig lookups: matching a family and style to a file, and listing the
// installed families.
#include "platform/gdi/font_match.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

#include "platform/gdi/font_list.h"

namespace gdi {
namespace {

// Turns a family and style into a font file, and lists installed scalable families, through
// fontconfig patterns. Both lookups first make sure the library is loaded and come back empty if
// it is not. The deleters tie fontconfig's objects to scope, so strings read from them are copied
// out before the lookup returns.
struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct ObjectSetDeleter {
  void operator()(FcObjectSet* set) const { FcObjectSetDestroy(set); }
};
struct FontSetDeleter {
  void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// fontconfig keeps its configuration for the process once loaded, and lets
// it go at exit (no pattern outlives a call here).
bool Initialised() {
  // A failed load is remembered too: later calls get false without trying again.
  static const bool initialised = [] {
    const bool loaded = FcInit() == FcTrue;
    if (loaded) {
      std::atexit(FcFini);
    }
    return loaded;
  }();
  return initialised;
}

// Folds fontconfig's weight scale into three LOGFONT weights: medium (100) gives 400, black (210)
// gives 700.
int LogicalWeight(int fontconfigWeight) {
  return fontconfigWeight >= FC_WEIGHT_DEMIBOLD ? 700
         : fontconfigWeight <= FC_WEIGHT_LIGHT  ? 300
                                                : 400;
}

}  // namespace

std::optional<FontFile> MatchFontFile(std::string_view family, bool bold, bool italic) {
  if (!Initialised()) {
    return std::nullopt;
  }
  Pattern pattern(FcPatternCreate());
  // A string_view need not end in a null, which fontconfig's string call relies on.
  const std::string name(family);
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  // FcFontMatch expects both substitutions done first, the configuration's rules before the
  // defaults.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
    return std::nullopt;
  }
  FontFile found;
  found.path = reinterpret_cast<const char*>(file);
  // These getters leave their target alone on failure, so index 0, regular and roman stand in for
  // missing properties.
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &found.index);
  int weight = FC_WEIGHT_REGULAR;
  int slant = FC_SLANT_ROMAN;
  FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
  FcPatternGetInteger(match.get(), FC_SLANT, 0, &slant);
  // Reports the style found, not the one asked for: a bold request answered by a regular file
  // gives false here, and FontFace::Realize then emboldens. Oblique counts as italic.
  found.bold = weight >= FC_WEIGHT_DEMIBOLD;
  found.italic = slant != FC_SLANT_ROMAN;
  return found;
}

std::vector<FontFamily> ListFontFamilies() {
  if (!Initialised()) {
    return {};
  }
  Pattern pattern(FcPatternCreate());
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  const std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(
      FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_WEIGHT, FC_SLANT, nullptr));
  const std::unique_ptr<FcFontSet, FontSetDeleter> fonts(
      FcFontList(nullptr, pattern.get(), objects.get()));
  std::map<std::string, std::vector<FontStyle>> families;
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcPattern* font = fonts->fonts[i];
    FcChar8* family = nullptr;
    FcChar8* style = nullptr;
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    // The first family and style names are the fonts' own (English) names.
    if (FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch) {
      continue;
    }
    FcPatternGetString(font, FC_STYLE, 0, &style);
    FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(font, FC_SLANT, 0, &slant);
    FontStyle entry{style != nullptr ? reinterpret_cast<const char*>(style) : "Regular",
                    LogicalWeight(weight), slant != FC_SLANT_ROMAN};
    std::vector<FontStyle>& styles = families[reinterpret_cast<const char*>(family)];
    // Files that agree in style name, folded weight and slant appear once.
    if (std::ranges::find(styles, entry) == styles.end()) {
      styles.push_back(std::move(entry));
    }
  }
  std::vector<FontFamily> list;
  for (auto& [name, styles] : families) {
    std::ranges::stable_sort(styles, [](const FontStyle& a, const FontStyle& b) {
      // False sorts before true, so upright 700 precedes italic 300; ties keep fontconfig's order.
      return std::pair(a.italic, a.weight) < std::pair(b.italic, b.weight);
    });
    // The map has already sorted the names bytewise. Its keys are const, so the name is copied
    // while the styles are moved.
    list.push_back({name, std::move(styles)});
  }
  return list;
}

}  // namespace gdi
