// The chooser's choice, from and to the request's fields.
#include "platform/commdlg/font_choice.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "platform/commdlg/commdlg.h"
#include "platform/commdlg/standard_colors.h"

namespace commdlg {
namespace {

// Converts between a program's font request and the chooser's own FontChoice. InitialChoice builds
// the first choice from a LOGFONT, WithFace carries it over to another face, and LogFontOf and
// FontTypeOf turn it into the answers. Whatever the request or the user asks for is fitted to the
// face: NearestStyle and SizeOnFace settle on something the face has. ReadTypedSize and
// ListedSizes apply the request's size limits.
constexpr int kScreenDotsPerInch = 96;
constexpr int kPointsPerInch = 72;
constexpr int kDefaultPoints = 10;

// How far a face's style is from the one wanted: a lost weight counts for
// more than a lost slant.
int StyleDistance(FaceStyle wanted, FaceStyle offered) {
  return (IsBold(wanted) != IsBold(offered) ? 2 : 0) +
         (IsItalic(wanted) != IsItalic(offered) ? 1 : 0);
}

FaceStyle NearestStyle(const CatalogFace& face, FaceStyle wanted) {
  // On a face with only Italic and Bold, a wanted Bold Italic gives distances 2 and 1, so Bold
  // wins. On a tie the style that comes first in the face's list is taken.
  return *std::ranges::min_element(
      face.styles, {}, [wanted](FaceStyle offered) { return StyleDistance(wanted, offered); });
}

std::optional<FaceStyle> StyleNamed(std::string_view name) {
  for (const FaceStyle style :
       {FaceStyle::Regular, FaceStyle::Italic, FaceStyle::Bold, FaceStyle::BoldItalic}) {
    if (StyleName(style) == name) return style;
  }
  return std::nullopt;
}

std::string_view FaceNameOf(const LOGFONT& font) {
  // The length is bounded because the name may fill the whole array without a terminator.
  return std::string_view(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
}

}  // namespace

int EmPixelsOfPoints(int points) {
  // Adding half the divisor rounds to the nearest pixel for sizes that are not negative: 10 points
  // give (960 + 36) / 72 = 13 pixels, and PointsOfEmPixels turns 13 back into 10.
  return (points * kScreenDotsPerInch + kPointsPerInch / 2) / kPointsPerInch;
}

int PointsOfEmPixels(int pixels) {
  return (pixels * kPointsPerInch + kScreenDotsPerInch / 2) / kScreenDotsPerInch;
}

FontChoice InitialChoice(const std::vector<CatalogFace>& catalog, const InitialRequest& request) {
  FontChoice choice;
  choice.color = NearestStandardColor(request.color);
  const std::string_view wantedFace =
      request.font != nullptr ? FaceNameOf(*request.font) : std::string_view();
  const CatalogFace* face = FindFace(catalog, wantedFace.empty() ? kSystemFaceName : wantedFace);
  if (face == nullptr && !catalog.empty()) face = &catalog.front();
  if (face == nullptr) return choice;
  choice.face = face->name;

  FaceStyle wantedStyle = FaceStyle::Regular;
  if (request.font != nullptr) {
    wantedStyle = StyleOf(request.font->lfWeight >= FW_BOLD, request.font->lfItalic != 0);
    choice.underline = request.font->lfUnderline != 0;
    choice.strikeOut = request.font->lfStrikeOut != 0;
  }
  // A style name in the request overrides the weight and slant of the LOGFONT. A name that is not
  // one of the four, compared with case, leaves them in force.
  if (request.styleName) wantedStyle = StyleNamed(*request.styleName).value_or(wantedStyle);
  choice.style = NearestStyle(*face, wantedStyle);

  const int points = request.emPixels > 0 ? PointsOfEmPixels(request.emPixels) : kDefaultPoints;
  choice.points = SizeOnFace(*face, std::max(points, 1));
  return choice;
}

// The former style and size are not remembered. Going from 24-point Regular to the System font
// gives 10-point Bold, and the next scalable face starts from those values.
FontChoice WithFace(FontChoice choice, const CatalogFace& face) {
  choice.face = face.name;
  choice.style = NearestStyle(face, choice.style);
  choice.points = SizeOnFace(face, choice.points);
  return choice;
}

int SizeOnFace(const CatalogFace& face, int points) {
  if (face.scalable || face.pointSizes.empty()) return points;
  return *std::ranges::min_element(face.pointSizes, {},
                                   [points](int size) { return std::abs(size - points); });
}

TypedSize ReadTypedSize(std::string_view text, SizeLimits limits) {
  TypedSize typed;
  // A limit of 0 or less leaves the default bound of 1 or kLargestTypedPoints in place.
  if (limits.minimum > 0) typed.minimum = limits.minimum;
  if (limits.maximum > 0) typed.maximum = std::min(limits.maximum, kLargestTypedPoints);
  const auto first = text.find_first_not_of(' ');
  const auto last = text.find_last_not_of(' ');
  if (first == std::string_view::npos) return typed;
  const std::string_view digits = text.substr(first, last - first + 1);
  // Only surrounding spaces are allowed, so "12.5" and "+12" stay NotANumber.
  if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return typed;
  // Past the largest, the digits need not fit an int to be too many.
  const std::string_view significant =
      digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
  // From here the text is a number, and the verdict stands unless the range check passes. "000"
  // has no significant digits, so points stays 0 and falls below the minimum.
  typed.verdict = TypedSize::Verdict::OutOfRange;
  // Nine digits always fit a 32-bit int, while ten might not.
  if (significant.size() > 9) return typed;
  std::from_chars(significant.data(), significant.data() + significant.size(), typed.points);
  if (typed.points >= typed.minimum && typed.points <= typed.maximum) {
    typed.verdict = TypedSize::Verdict::Valid;
  }
  return typed;
}

std::vector<int> ListedSizes(const CatalogFace& face, int points, SizeLimits limits) {
  std::vector<int> sizes = face.pointSizes;
  // A chosen 13 is inserted between 12 and 14, which keeps the list ascending.
  if (face.scalable && std::ranges::find(sizes, points) == sizes.end()) {
    sizes.insert(std::ranges::upper_bound(sizes, points), points);
  }
  // The limits are applied after the insertion, so even the chosen size is dropped when it lies
  // outside them.
  std::erase_if(sizes, [limits](int size) {
    return size < limits.minimum || (limits.maximum > 0 && size > limits.maximum);
  });
  return sizes;
}

// For 12-point bold on a scalable face the height is -16 and the weight FW_BOLD. The largest typed
// size, 24575 points, gives 32767 pixels, the most a 16-bit height can hold.
LOGFONT LogFontOf(const FontChoice& choice, const CatalogFace& face) {
  LOGFONT font;
  // A raster font is asked for by its cell, which GDI matches exactly; an
  // outline font by its em, as a negative height.
  font.lfHeight =
      static_cast<std::int16_t>(face.scalable ? -EmPixelsOfPoints(choice.points) : face.cellHeight);
  font.lfWeight = static_cast<std::int16_t>(IsBold(choice.style) ? FW_BOLD : FW_NORMAL);
  font.lfItalic = IsItalic(choice.style) ? 1 : 0;
  font.lfUnderline = choice.underline ? 1 : 0;
  font.lfStrikeOut = choice.strikeOut ? 1 : 0;
  // The copy stops one byte short of the array, which leaves room for the terminator.
  const std::size_t length = std::min<std::size_t>(choice.face.size(), LF_FACESIZE - 1);
  std::memcpy(font.lfFaceName, choice.face.data(), length);
  return font;
}

UINT FontTypeOf(const FontChoice& choice, const CatalogFace& face) {
  // Bold italic on the System font yields the screen, bold, italic and simulated bits together,
  // while a plain outline face yields screen and regular.
  UINT type = SCREEN_FONTTYPE | (IsBold(choice.style) ? BOLD_FONTTYPE : REGULAR_FONTTYPE);
  if (IsItalic(choice.style)) type |= ITALIC_FONTTYPE;
  // A raster face's slant is made up; an outline family's styles are faces of their own.
  if (!face.scalable && IsItalic(choice.style)) type |= SIMULATED_FONTTYPE;
  return type;
}

}  // namespace commdlg
