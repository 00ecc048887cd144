// SDL events, built by hand, through the translator into InputEvents.
#include "platform/host/sdl/input_translator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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
  // What came out, one word list an event: "move 10,10", "down left 10,10",
  // "key-down 0x12", "char 0x0D", "close".
  std::vector<std::string> Taken() {
    std::vector<std::string> lines;
    for (const InputEvent& event : m_out) {
      lines.push_back(Describe(event));
    }
    m_out.clear();
    return lines;
  }

  static std::string Describe(const InputEvent& event) {
    const char* buttons[] = {"left", "right", "middle"};
    const std::string at = std::to_string(event.x) + "," + std::to_string(event.y);
    char hex[8];
    switch (event.kind) {
      case InputKind::MouseMove:
        return "move " + at;
      case InputKind::ButtonDown:
      case InputKind::ButtonUp:
        return std::string(event.kind == InputKind::ButtonDown ? "down " : "up ") +
               buttons[static_cast<int>(event.button)] + " " + at;
      case InputKind::KeyDown:
      case InputKind::KeyUp:
        std::snprintf(hex, sizeof hex, "0x%02X", event.virtualKey);
        return std::string(event.kind == InputKind::KeyDown ? "key-down " : "key-up ") + hex;
      case InputKind::Character:
        std::snprintf(hex, sizeof hex, "0x%02X", event.character);
        return std::string("char ") + hex;
      case InputKind::CloseRequest:
        return event.window != 0 ? "close " + std::to_string(event.window) : "close";
      case InputKind::WindowMoved:
        return "moved " + std::to_string(event.window) + " " + at + " " +
               std::to_string(event.width) + "x" + std::to_string(event.height);
      case InputKind::WindowActivated:
        return "activated " + std::to_string(event.window);
      case InputKind::WindowMinimized:
        return "minimized " + std::to_string(event.window);
      case InputKind::WindowRestored:
        return "restored " + std::to_string(event.window);
      case InputKind::Deactivated:
        return "deactivated";
      case InputKind::KeysTaken:
        return "keys taken";
      case InputKind::SessionEnd:
        return "session-end";
    }
    return "?";
  }
};

using Lines = std::vector<std::string>;

TEST_F(InputTranslatorTest, MouseMovesInScreenPixelsAndOnlyWhenThePixelChanges) {
  Motion(25, 20);
  Motion(26, 21);  // the same screen pixel at scale 2
  Motion(27, 21);
  Motion(0, 0);  // in the border: the screen's edge
  EXPECT_EQ(Taken(), (Lines{"move 10,10", "move 11,10", "move 0,0"}));
}

TEST_F(InputTranslatorTest, ButtonsArePlainDownsAndUpsAtTheirPixel) {
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 25, 20);
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 25, 20);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 25, 20);  // a double-click is the window system's
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 205, 99);
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 0, 0);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 25, 20);  // no such button on the machine
  EXPECT_EQ(Taken(), (Lines{"down left 10,10", "up left 10,10", "down left 10,10",
                            "down right 99,49", "up middle 0,0"}));
}

TEST_F(InputTranslatorTest, AltF4IsTwoKeysDownThenUp) {
  Key(SDL_KEYDOWN, SDLK_LALT, SDL_SCANCODE_LALT);
  Key(SDL_KEYDOWN, SDLK_F4, SDL_SCANCODE_F4, KMOD_LALT);
  Key(SDL_KEYUP, SDLK_F4, SDL_SCANCODE_F4, KMOD_LALT);
  Key(SDL_KEYUP, SDLK_LALT, SDL_SCANCODE_LALT);
  EXPECT_EQ(Taken(), (Lines{"key-down 0x12", "key-down 0x73", "key-up 0x73", "key-up 0x12"}));
}

TEST_F(InputTranslatorTest, AltAndF10AloneAreTheirKeysWithNoCharacter) {
  // The way into the menu mode: each press and release as it is, either Alt.
  Key(SDL_KEYDOWN, SDLK_LALT, SDL_SCANCODE_LALT);
  Key(SDL_KEYUP, SDLK_LALT, SDL_SCANCODE_LALT);
  Key(SDL_KEYDOWN, SDLK_RALT, SDL_SCANCODE_RALT);
  Key(SDL_KEYUP, SDLK_RALT, SDL_SCANCODE_RALT);
  Key(SDL_KEYDOWN, SDLK_F10, SDL_SCANCODE_F10);
  Key(SDL_KEYUP, SDLK_F10, SDL_SCANCODE_F10);
  EXPECT_EQ(Taken(), (Lines{"key-down 0x12", "key-up 0x12", "key-down 0x12", "key-up 0x12",
                            "key-down 0x79", "key-up 0x79"}));
}

TEST_F(InputTranslatorTest, EnterAndCtrlLetterTypeTheirCharacterAfterTheKey) {
  Key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN);
  Key(SDL_KEYUP, SDLK_RETURN, SDL_SCANCODE_RETURN);
  Key(SDL_KEYDOWN, SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL);
  Key(SDL_KEYDOWN, SDLK_c, SDL_SCANCODE_C);  // its text comes from SDL's text input
  EXPECT_EQ(Taken(), (Lines{"key-down 0x0D", "char 0x0D", "key-up 0x0D", "key-down 0x43",
                            "char 0x03", "key-down 0x43"}));
}

TEST_F(InputTranslatorTest, TypedTextArrivesAsWindows1252Bytes) {
  Key(SDL_KEYDOWN, SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK);  // not a key of the machine
  Text("a\xC3\xA9\xE2\x82\xAC\xE4\xB8\xAD");               // a, e acute, euro, a CJK ideograph
  EXPECT_EQ(Taken(), (Lines{"char 0x61", "char 0xE9", "char 0x80", "char 0x3F"}));
}

// SDL's quit comes from SIGTERM, SIGINT and the hang-up: nobody closed a window.
TEST_F(InputTranslatorTest, WindowCloseIsACloseRequestQuitTheSessionsEndOtherWindowEventsNothing) {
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
  EXPECT_EQ(Taken(), (Lines{"close", "session-end"}));
}

}  // namespace
}  // namespace host
