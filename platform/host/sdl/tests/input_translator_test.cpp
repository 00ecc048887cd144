// SDL events, built by hand, through the translator into InputEvents.
#include "platform/host/sdl/input_translator.h"

#include <gtest/gtest.h>

#include <cstring>

namespace host {
namespace {

class InputTranslatorTest : public ::testing::Test {
 protected:
  // 100 x 50 at scale 2 in a 210 x 100 window: 5 pixels of border left.
  const Viewport m_viewport{{{100, 50}, 2}, {210, 100}};
  InputTranslator m_translator;
  std::deque<InputEvent> m_out;

  void Feed(const SDL_Event& event) { m_translator.Translate(event, m_viewport, m_out); }

  void Motion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    Feed(event);
  }
  void Button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    Feed(event);
  }
  void Key(Uint32 type, SDL_Keycode key, SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = mod;
    Feed(event);
  }
  void Text(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
    Feed(event);
  }
  InputEvent Take() {
    EXPECT_FALSE(m_out.empty());
    if (m_out.empty()) {
      return {};
    }
    const InputEvent event = m_out.front();
    m_out.pop_front();
    return event;
  }
};

TEST_F(InputTranslatorTest, MouseMovesInScreenPixelsAndOnlyWhenThePixelChanges) {
  Motion(25, 20);
  Motion(26, 21);  // the same screen pixel at scale 2
  Motion(27, 21);
  ASSERT_EQ(m_out.size(), 2u);
  InputEvent first = Take();
  EXPECT_EQ(first.kind, InputKind::MouseMove);
  EXPECT_EQ(first.x, 10);
  EXPECT_EQ(first.y, 10);
  InputEvent second = Take();
  EXPECT_EQ(second.x, 11);
  EXPECT_EQ(second.y, 10);
}

TEST_F(InputTranslatorTest, ButtonsArePlainDownsAndUpsAtTheirPixel) {
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 25, 20);
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 25, 20);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 205, 99);
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 0, 0);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 25, 20);  // no such button on the machine
  ASSERT_EQ(m_out.size(), 4u);
  const InputEvent down = Take();
  EXPECT_EQ(down.kind, InputKind::ButtonDown);
  EXPECT_EQ(down.button, MouseButton::Left);
  EXPECT_EQ(down.x, 10);
  EXPECT_EQ(down.y, 10);
  const InputEvent up = Take();
  EXPECT_EQ(up.kind, InputKind::ButtonUp);
  EXPECT_EQ(up.button, MouseButton::Left);
  const InputEvent right = Take();
  EXPECT_EQ(right.button, MouseButton::Right);
  EXPECT_EQ(right.x, 99);
  EXPECT_EQ(right.y, 49);
  const InputEvent middle = Take();
  EXPECT_EQ(middle.kind, InputKind::ButtonUp);
  EXPECT_EQ(middle.button, MouseButton::Middle);
  EXPECT_EQ(middle.x, 0);
}

TEST_F(InputTranslatorTest, AltF4IsTwoKeysDownThenUp) {
  Key(SDL_KEYDOWN, SDLK_LALT, SDL_SCANCODE_LALT);
  Key(SDL_KEYDOWN, SDLK_F4, SDL_SCANCODE_F4, KMOD_LALT);
  Key(SDL_KEYUP, SDLK_F4, SDL_SCANCODE_F4, KMOD_LALT);
  Key(SDL_KEYUP, SDLK_LALT, SDL_SCANCODE_LALT);
  const InputKind kinds[] = {InputKind::KeyDown, InputKind::KeyDown, InputKind::KeyUp,
                             InputKind::KeyUp};
  const std::uint16_t keys[] = {0x12, 0x73, 0x73, 0x12};
  ASSERT_EQ(m_out.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const InputEvent event = Take();
    EXPECT_EQ(event.kind, kinds[i]);
    EXPECT_EQ(event.virtualKey, keys[i]);
  }
}

TEST_F(InputTranslatorTest, EnterAndCtrlLetterTypeTheirCharacterAfterTheKey) {
  Key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN);
  Key(SDL_KEYUP, SDLK_RETURN, SDL_SCANCODE_RETURN);
  Key(SDL_KEYDOWN, SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL);
  ASSERT_EQ(m_out.size(), 5u);
  EXPECT_EQ(Take().virtualKey, 0x0D);
  const InputEvent enter = Take();
  EXPECT_EQ(enter.kind, InputKind::Character);
  EXPECT_EQ(enter.character, '\r');
  EXPECT_EQ(Take().kind, InputKind::KeyUp);
  EXPECT_EQ(Take().virtualKey, 0x43);
  EXPECT_EQ(Take().character, 0x03);
}

TEST_F(InputTranslatorTest, TypedTextArrivesAsWindows1252Bytes) {
  Key(SDL_KEYDOWN, SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK);  // not a key of the machine
  Text("a\xC3\xA9\xE2\x82\xAC\xE4\xB8\xAD");                // a, e acute, euro, a CJK ideograph
  ASSERT_EQ(m_out.size(), 4u);
  const std::uint8_t expected[] = {'a', 0xE9, 0x80, '?'};
  for (const std::uint8_t byte : expected) {
    const InputEvent event = Take();
    EXPECT_EQ(event.kind, InputKind::Character);
    EXPECT_EQ(event.character, byte);
  }
}

TEST_F(InputTranslatorTest, WindowCloseAndQuitAreCloseRequestsOtherWindowEventsNothing) {
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Feed(close);
  Feed(exposed);
  Feed(quit);
  ASSERT_EQ(m_out.size(), 2u);
  EXPECT_EQ(Take().kind, InputKind::CloseRequest);
  EXPECT_EQ(Take().kind, InputKind::CloseRequest);
}

}  // namespace
}  // namespace host
