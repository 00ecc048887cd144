// SDL keys to virtual-key codes, and the characters of keys without text.
#include "platform/host/sdl/key_map.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(VirtualKeyFor, KeysTheMachineKnows) {
  const struct {
    SDL_Keycode key;
    SDL_Scancode scancode;
    std::uint16_t virtualKey;
  } cases[] = {
      {SDLK_a, SDL_SCANCODE_A, 0x41},
      {SDLK_z, SDL_SCANCODE_Z, 0x5A},
      {SDLK_0, SDL_SCANCODE_0, 0x30},
      {SDLK_1, SDL_SCANCODE_1, 0x31},
      {SDLK_9, SDL_SCANCODE_9, 0x39},
      {SDLK_F1, SDL_SCANCODE_F1, 0x70},
      {SDLK_F4, SDL_SCANCODE_F4, 0x73},
      {SDLK_F12, SDL_SCANCODE_F12, 0x7B},
      {SDLK_TAB, SDL_SCANCODE_TAB, 0x09},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, 0x0D},
      {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 0x0D},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0x1B},
      {SDLK_SPACE, SDL_SCANCODE_SPACE, 0x20},
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 0x08},
      {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 0x21},
      {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 0x22},
      {SDLK_END, SDL_SCANCODE_END, 0x23},
      {SDLK_HOME, SDL_SCANCODE_HOME, 0x24},
      {SDLK_LEFT, SDL_SCANCODE_LEFT, 0x25},
      {SDLK_UP, SDL_SCANCODE_UP, 0x26},
      {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 0x27},
      {SDLK_DOWN, SDL_SCANCODE_DOWN, 0x28},
      {SDLK_DELETE, SDL_SCANCODE_DELETE, 0x2E},
      {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 0x10},
      {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 0x10},
      {SDLK_LCTRL, SDL_SCANCODE_LCTRL, 0x11},
      {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 0x11},
      {SDLK_LALT, SDL_SCANCODE_LALT, 0x12},
      {SDLK_RALT, SDL_SCANCODE_RALT, 0x12},
      {SDLK_MINUS, SDL_SCANCODE_MINUS, 0xBD},
      {SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, 0x6D},
      // A French layout: the key in Q's place types A, the top row's first
      // key types '&' and is still the digit 1.
      {SDLK_a, SDL_SCANCODE_Q, 0x41},
      {SDLK_AMPERSAND, SDL_SCANCODE_1, 0x31},
      // A Cyrillic layout: no Latin letter, the key's place decides.
      {0x0444, SDL_SCANCODE_A, 0x41},
      // Keys the machine has no use for.
      {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 0},
      {SDLK_F13, SDL_SCANCODE_F13, 0},
      {SDLK_AUDIOPLAY, SDL_SCANCODE_AUDIOPLAY, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VirtualKeyFor(c.key, c.scancode), c.virtualKey) << SDL_GetKeyName(c.key);
  }
}

TEST(ControlCharacterFor, KeysThatTypeWithoutText) {
  EXPECT_EQ(ControlCharacterFor(0x0D, false), '\r');
  EXPECT_EQ(ControlCharacterFor(0x09, false), '\t');
  EXPECT_EQ(ControlCharacterFor(0x1B, false), 0x1B);
  EXPECT_EQ(ControlCharacterFor(0x08, false), 0x08);
  EXPECT_EQ(ControlCharacterFor(0x41, true), 0x01);
  EXPECT_EQ(ControlCharacterFor(0x5A, true), 0x1A);
  // Text keys type through SDL's text input instead.
  EXPECT_EQ(ControlCharacterFor(0x41, false), std::nullopt);
  EXPECT_EQ(ControlCharacterFor(0x20, false), std::nullopt);
  EXPECT_EQ(ControlCharacterFor(0x31, true), std::nullopt);
  EXPECT_EQ(ControlCharacterFor(0x70, false), std::nullopt);
}

}  // namespace
}  // namespace host
