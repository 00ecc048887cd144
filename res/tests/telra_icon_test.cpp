// The icon "Telra" as the window system gets it: 32 x 32 pixels of the 16
// VGA colours, transparent around the globe, with the colours its picture
// is described by: a cyan, blue and magenta globe, a grey face in a red
// frame, yellow hour marks and black hands.
#include <gtest/gtest.h>

#include <set>

#include "platform/user/resources.h"
#include "res/telra_icon.h"

namespace res {

namespace {

TEST(TelraIconTest, IsA32By32PictureInTheVgaColours) {
  RegisterTelraIcon();
  const user::IconImage* icon = user::FindIcon("telra");
  ASSERT_NE(icon, nullptr);
  ASSERT_EQ(icon->width, 32);
  ASSERT_EQ(icon->height, 32);
  ASSERT_EQ(icon->pixels.size(), 32u * 32u);
  ASSERT_EQ(icon->transparent.size(), 32u * 32u);

  const std::set<std::uint32_t> vga = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                       0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                       0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  std::set<std::uint32_t> used;
  for (std::size_t i = 0; i < icon->pixels.size(); ++i) {
    if (icon->transparent[i]) continue;
    EXPECT_TRUE(vga.count(icon->pixels[i])) << "pixel " << i;
    used.insert(icon->pixels[i]);
  }
  for (std::uint32_t colour :
       {0x00FFFFu, 0x0000FFu, 0xFF00FFu, 0xC0C0C0u, 0xFF0000u, 0xFFFF00u, 0x000000u}) {
    EXPECT_TRUE(used.count(colour)) << std::hex << colour;
  }
  // Round the globe the desktop shows through; the clock fills its corner.
  EXPECT_TRUE(icon->transparent[0]);
  EXPECT_TRUE(icon->transparent[31]);
  EXPECT_TRUE(icon->transparent[std::size_t{31} * 32]);
  EXPECT_FALSE(icon->transparent[std::size_t{31} * 32 + 31]);
}

}  // namespace

}  // namespace res
