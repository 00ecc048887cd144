// SDL events to InputEvents.
#include "platform/host/sdl/input_translator.h"

#include "platform/host/sdl/key_map.h"
#include "platform/kernel/text_encoding.h"

namespace host {
namespace {

std::optional<MouseButton> ButtonOf(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

InputEvent Character(std::uint8_t byte) {
  InputEvent event;
  event.kind = InputKind::Character;
  event.character = byte;
  return event;
}

}  // namespace

void InputTranslator::Mouse(InputKind kind, PixelPoint window, const Viewport& viewport,
                            MouseButton button, std::deque<InputEvent>& out) {
  const PixelPoint screen = viewport.WindowToScreen(window);
  if (kind == InputKind::MouseMove && m_lastMouse == screen) {
    return;
  }
  m_lastMouse = screen;
  InputEvent event;
  event.kind = kind;
  event.x = screen.x;
  event.y = screen.y;
  event.button = button;
  out.push_back(event);
}

void InputTranslator::Translate(const SDL_Event& event, const Viewport& viewport,
                                std::deque<InputEvent>& out) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      Mouse(InputKind::MouseMove, {event.motion.x, event.motion.y}, viewport, MouseButton::Left,
            out);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (const auto button = ButtonOf(event.button.button)) {
        Mouse(event.type == SDL_MOUSEBUTTONDOWN ? InputKind::ButtonDown : InputKind::ButtonUp,
              {event.button.x, event.button.y}, viewport, *button, out);
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const std::uint16_t virtualKey =
          VirtualKeyFor(event.key.keysym.sym, event.key.keysym.scancode);
      if (virtualKey == 0) {
        break;
      }
      InputEvent key;
      key.kind = event.type == SDL_KEYDOWN ? InputKind::KeyDown : InputKind::KeyUp;
      key.virtualKey = virtualKey;
      out.push_back(key);
      if (event.type == SDL_KEYDOWN) {
        const bool control = (event.key.keysym.mod & KMOD_CTRL) != 0;
        if (const auto character = ControlCharacterFor(virtualKey, control)) {
          out.push_back(Character(*character));
        }
      }
      break;
    }
    case SDL_TEXTINPUT:
      for (const char byte : kernel::Utf8ToAnsi(event.text.text)) {
        out.push_back(Character(static_cast<std::uint8_t>(byte)));
      }
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
        InputEvent close;
        close.kind = InputKind::CloseRequest;
        out.push_back(close);
      }
      break;
    case SDL_QUIT: {
      // SIGTERM, SIGINT, a hang-up: the session ends, no user to ask.
      InputEvent end;
      end.kind = InputKind::SessionEnd;
      out.push_back(end);
      break;
    }
    default:
      break;
  }
}

}  // namespace host
