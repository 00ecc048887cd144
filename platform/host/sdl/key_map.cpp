// The table from SDL keys to virtual keys.
#include "platform/host/sdl/key_map.h"

#include <array>
#include <utility>

#include "platform/host/virtual_keys.h"

namespace host {
namespace {

// Maps a key in two separate steps: SDL's keycode and scancode to a virtual key, then that virtual
// key and the Ctrl state to a control character. The first step tries its rules in a fixed order
// and the first match wins, so an earlier rule overrides the later ones. Neither step keeps any
// state between calls.
constexpr int kFunctionKeys = 12;
constexpr int kLetters = 26;
constexpr char kControlOffset = 0x40;  // Ctrl+A is 0x01

// Left and right modifiers, and the two Enter keys, fold into one code here, so the virtual key
// alone cannot tell them apart. The 26 counts these pairs and has nothing to do with kLetters.
constexpr std::array<std::pair<SDL_Keycode, std::uint16_t>, 26> kNamedKeys = {{
    {SDLK_BACKSPACE, vk::kBack},  {SDLK_TAB, vk::kTab},           {SDLK_RETURN, vk::kReturn},
    {SDLK_KP_ENTER, vk::kReturn}, {SDLK_ESCAPE, vk::kEscape},     {SDLK_SPACE, vk::kSpace},
    {SDLK_PAGEUP, vk::kPrior},    {SDLK_PAGEDOWN, vk::kNext},     {SDLK_END, vk::kEnd},
    {SDLK_HOME, vk::kHome},       {SDLK_LEFT, vk::kLeft},         {SDLK_UP, vk::kUp},
    {SDLK_RIGHT, vk::kRight},     {SDLK_DOWN, vk::kDown},         {SDLK_INSERT, vk::kInsert},
    {SDLK_DELETE, vk::kDelete},   {SDLK_LSHIFT, vk::kShift},      {SDLK_RSHIFT, vk::kShift},
    {SDLK_LCTRL, vk::kControl},   {SDLK_RCTRL, vk::kControl},     {SDLK_LALT, vk::kMenu},
    {SDLK_RALT, vk::kMenu},       {SDLK_KP_MINUS, vk::kSubtract}, {SDLK_MINUS, vk::kHyphen},
    {SDLK_KP_TAB, vk::kTab},      {SDLK_KP_SPACE, vk::kSpace},
}};

}  // namespace

std::uint16_t VirtualKeyFor(SDL_Keycode key, SDL_Scancode scancode) {
  if (key >= SDLK_a && key <= SDLK_z) {
    return static_cast<std::uint16_t>(vk::kLetterA + (key - SDLK_a));
  }
  if (key >= SDLK_F1 && key < SDLK_F1 + kFunctionKeys) {
    return static_cast<std::uint16_t>(vk::kF1 + (key - SDLK_F1));
  }
  // SDL numbers the top row 1..9 then 0.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
    return static_cast<std::uint16_t>(vk::kDigit0 + 1 + (scancode - SDL_SCANCODE_1));
  }
  if (scancode == SDL_SCANCODE_0) {
    return vk::kDigit0;
  }
  // Searched after the digits, so a layout whose sixth top-row key types a minus still gives digit
  // 6 there, not vk::kHyphen.
  for (const auto& [sdlKey, virtualKey] : kNamedKeys) {
    if (sdlKey == key) {
      return virtualKey;
    }
  }
  // A layout whose letter keys carry no Latin letter still has them in
  // their places.
  if (scancode >= SDL_SCANCODE_A && scancode < SDL_SCANCODE_A + kLetters) {
    return static_cast<std::uint16_t>(vk::kLetterA + (scancode - SDL_SCANCODE_A));
  }
  return 0;
}

std::optional<std::uint8_t> ControlCharacterFor(std::uint16_t virtualKey, bool controlHeld) {
  // These four come out the same with or without Ctrl; the letters below need it.
  switch (virtualKey) {
    case vk::kReturn:
      return '\r';
    case vk::kTab:
      return '\t';
    case vk::kEscape:
      return 0x1B;
    case vk::kBack:
      return 0x08;
    default:
      break;
  }
  if (controlHeld && virtualKey >= vk::kLetterA && virtualKey < vk::kLetterA + kLetters) {
    return static_cast<std::uint8_t>(virtualKey - kControlOffset);
  }
  return std::nullopt;
}

}  // namespace host
