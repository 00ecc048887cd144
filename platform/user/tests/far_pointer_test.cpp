// The tokens that carry pointers in lParam: they give their pointer back
// for as long as the ring keeps it, and nothing once their slot has been
// used again or for a value that is no token.
#include <gtest/gtest.h>

#include "platform/user/user.h"

namespace {

constexpr int kRingSize = 4096;

TEST(FarPointerTest, TokensGiveTheirPointerBackAndOtherValuesNothing) {
  int a = 0;
  int b = 0;
  const LPARAM tokenA = LParamFromPointer(&a);
  const LPARAM tokenB = LParamFromPointer(&b);
  EXPECT_NE(tokenA, tokenB);
  EXPECT_EQ(PointerFromLParam(tokenA), &a);
  EXPECT_EQ(PointerFromLParam(tokenB), &b);
  // The same pointer again is a new token; both are good.
  const LPARAM againA = LParamFromPointer(&a);
  EXPECT_NE(againA, tokenA);
  EXPECT_EQ(PointerFromLParam(againA), &a);
  EXPECT_EQ(PointerFromLParam(tokenA), &a);

  EXPECT_EQ(LParamFromPointer(nullptr), 0);
  for (const LPARAM notAToken : {LPARAM{0}, LPARAM{1}, LPARAM{0x12345678}, MAKELONG(3, 0x7D00)})
    EXPECT_EQ(PointerFromLParam(notAToken), nullptr) << notAToken;
}

TEST(FarPointerTest, ATokenExpiresWhenItsSlotIsUsedAgain) {
  int first = 0;
  int other = 0;
  const LPARAM token = LParamFromPointer(&first);
  for (int i = 1; i < kRingSize; ++i) LParamFromPointer(&other);
  EXPECT_EQ(PointerFromLParam(token), &first) << "good for the next 4095 registrations";

  const LPARAM reuse = LParamFromPointer(&other);
  EXPECT_EQ(PointerFromLParam(reuse), &other);
  EXPECT_EQ(PointerFromLParam(token), nullptr) << "an expired token must not find the new pointer";
  // A token's slot with another generation forged into it finds nothing either.
  EXPECT_EQ(PointerFromLParam(reuse ^ 0x00100000), nullptr);
}

}  // namespace
