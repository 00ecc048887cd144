// The [colors] value parsing: what counts as a colour and what is
// malformed and keeps the default.
#include <gtest/gtest.h>

#include <optional>

#include "platform/gdi/sys_colors.h"

namespace gdi {
namespace {

struct ColorCase {
  const char* value;
  std::optional<COLORREF> color;
};

TEST(SysColors, ParsesThreeWholeNumbersAndRejectsAnythingElse) {
  const ColorCase cases[] = {
      {"192 192 192", RGB(192, 192, 192)},
      {"0 0 128", RGB(0, 0, 128)},
      {"255 0 7", RGB(255, 0, 7)},  // red, green, blue in that order
      {"1   2\t3", RGB(1, 2, 3)},   // any run of blanks separates
      {" 4 5 6 ", RGB(4, 5, 6)},
      {"007 010 255", RGB(7, 10, 255)},  // leading zeros are still decimal
      {"0000000000255 0 0", RGB(255, 0, 0)},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"1 2", std::nullopt},         // too few
      {"1 2 3 4", std::nullopt},     // too many
      {"1 2 3 blue", std::nullopt},  // an extra word
      {"256 0 0", std::nullopt},     // above 255
      {"0 0 99999999999", std::nullopt},
      {"-1 0 0", std::nullopt},  // a sign
      {"+1 0 0", std::nullopt},
      {"1,2,3", std::nullopt},     // commas are not blanks
      {"12x 0 0", std::nullopt},   // a number must end at a blank
      {"0x10 0 0", std::nullopt},  // no hexadecimal
      {"1.5 2 3", std::nullopt},
  };
  for (const ColorCase& c : cases) {
    EXPECT_EQ(ParseColorValue(c.value), c.color) << '"' << c.value << '"';
  }
}

}  // namespace
}  // namespace gdi
