// SDL's keys to the window system's virtual-key codes, and the characters
// that keys without text of their own type (Enter, Tab, Escape, Backspace,
// Ctrl+letter), which SDL's text input leaves out.
#pragma once

#include <SDL_keyboard.h>

#include <cstdint>
#include <optional>

namespace host {

// 0 for a key the emulated machine has no use for. Letters follow the
// keyboard layout; digits follow the key's place on the top row, as the
// window system's codes do on every layout.
std::uint16_t VirtualKeyFor(SDL_Keycode key, SDL_Scancode scancode);

std::optional<std::uint8_t> ControlCharacterFor(std::uint16_t virtualKey, bool controlHeld);

}  // namespace host
