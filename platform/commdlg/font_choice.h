// What the font chooser has chosen so far, as a value: face, style, size,
// effects and colour. It is made from the request's LOGFONT when the
// dialog opens, follows the lists as the user changes them, and turns back
// into the LOGFONT and the other answers of the request on OK.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/commdlg/font_catalog.h"
#include "platform/gdi/gdi.h"

namespace commdlg {

struct FontChoice {
  std::string face;  // a catalog face's name
  FaceStyle style = FaceStyle::Regular;
  int points = 10;
  bool underline = false;
  bool strikeOut = false;
  std::size_t color = 0;  // into kStandardColors
  friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

// CF_LIMITSIZE: the smallest and largest point size listed; 0 for no limit.
struct SizeLimits {
  int minimum = 0;
  int maximum = 0;
};

// The screen's 96 dots an inch, rounded to the nearest pixel and point.
int EmPixelsOfPoints(int points);
int PointsOfEmPixels(int pixels);

struct InitialRequest {
  const LOGFONT* font = nullptr;  // null: the defaults
  // The em in pixels of `font` as the screen realises it; 0 when the font
  // asks for no particular size.
  int emPixels = 0;
  COLORREF color = 0;
  std::optional<std::string_view> styleName;  // CF_USESTYLE
};

// The choice the dialog opens on: the named face (a face that is not there:
// the first one; no face at all: the System font), the nearest style it
// has, and the size and colour asked for.
FontChoice InitialChoice(const std::vector<CatalogFace>& catalog, const InitialRequest& request);

// The choice after the user picked another face: the style and size kept
// where the face has them, else the nearest.
FontChoice WithFace(FontChoice choice, const CatalogFace& face);

// The sizes the size list shows for a face: a scalable face's standard
// sizes, with the chosen size among them even when it is not standard.
std::vector<int> ListedSizes(const CatalogFace& face, int points, SizeLimits limits);

// The size the face is drawn at for `points`: those points on a scalable
// face, the nearest size it has on another.
int SizeOnFace(const CatalogFace& face, int points);

// A size typed in the Size box: any whole number of points from 1 up (or
// within the request's limits), as far as a LOGFONT's height reaches.
inline constexpr int kLargestTypedPoints = 24575;  // an em of 32767 pixels
struct TypedSize {
  enum class Verdict { Valid, NotANumber, OutOfRange } verdict = Verdict::NotANumber;
  int points = 0;
  // The range it must lie in, for the message when it does not.
  int minimum = 1;
  int maximum = kLargestTypedPoints;
};
TypedSize ReadTypedSize(std::string_view text, SizeLimits limits);

// What goes back to the program.
LOGFONT LogFontOf(const FontChoice& choice, const CatalogFace& face);
UINT FontTypeOf(const FontChoice& choice, const CatalogFace& face);

}  // namespace commdlg
