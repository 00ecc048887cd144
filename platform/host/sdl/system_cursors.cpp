// The window system's cursor names as SDL system cursors.
#include "platform/host/sdl/system_cursors.h"

#include <SDL.h>

#include <utility>

namespace host {
namespace {

struct NamedCursor {
  const char* name;
  SDL_SystemCursor cursor;
};

constexpr NamedCursor kNamedCursors[] = {
    {"arrow", SDL_SYSTEM_CURSOR_ARROW},       {"wait", SDL_SYSTEM_CURSOR_WAIT},
    {"ibeam", SDL_SYSTEM_CURSOR_IBEAM},       {"cross", SDL_SYSTEM_CURSOR_CROSSHAIR},
    {"size", SDL_SYSTEM_CURSOR_SIZEALL},      {"sizenwse", SDL_SYSTEM_CURSOR_SIZENWSE},
    {"sizenesw", SDL_SYSTEM_CURSOR_SIZENESW}, {"sizewe", SDL_SYSTEM_CURSOR_SIZEWE},
    {"sizens", SDL_SYSTEM_CURSOR_SIZENS},
};

SDL_SystemCursor SystemCursorOf(const std::string& name) {
  for (const NamedCursor& named : kNamedCursors) {
    if (name == named.name) return named.cursor;
  }
  return SDL_SYSTEM_CURSOR_ARROW;
}

}  // namespace

void SystemCursors::CursorDeleter::operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }

void SystemCursors::Show(const std::string& name) {
  auto found = m_cursors.find(name);
  if (found == m_cursors.end()) {
    SDL_Cursor* cursor = SDL_CreateSystemCursor(SystemCursorOf(name));
    if (cursor == nullptr) return;  // the pointer keeps its shape
    found = m_cursors.emplace(name, std::unique_ptr<SDL_Cursor, CursorDeleter>(cursor)).first;
  }
  SDL_SetCursor(found->second.get());
}

}  // namespace host
