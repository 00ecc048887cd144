// The window system's pointer pictures as SDL colour cursors.
#include "platform/host/sdl/system_cursors.h"

#include <SDL.h>

#include <cstdint>

#include "platform/host/cursor_pictures.h"

namespace host {
namespace {

SDL_Cursor* CreateCursor(const std::string& name, int scale) {
  CursorPicture picture = Scaled(CursorPictureOf(name), scale);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      picture.pixels.data(), picture.width, picture.height, 32,
      picture.width * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return nullptr;
  SDL_Cursor* cursor = SDL_CreateColorCursor(surface, picture.hotX, picture.hotY);
  SDL_FreeSurface(surface);
  return cursor;
}

}  // namespace

void SystemCursors::CursorDeleter::operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }

void SystemCursors::SetScale(int scale) {
  if (scale == m_scale || scale < 1) return;
  m_scale = scale;
  m_cursors.clear();  // SDL shows its default while none of ours is set
  if (!m_shown.empty()) Show(m_shown);
}

void SystemCursors::Show(const std::string& name) {
  auto found = m_cursors.find(name);
  if (found == m_cursors.end()) {
    SDL_Cursor* cursor = CreateCursor(name, m_scale);
    if (cursor == nullptr) return;  // the pointer keeps its shape
    found = m_cursors.emplace(name, std::unique_ptr<SDL_Cursor, CursorDeleter>(cursor)).first;
  }
  SDL_SetCursor(found->second.get());
  m_shown = name;
}

}  // namespace host
