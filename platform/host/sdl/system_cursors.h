// The real mouse pointer over the window, in the shape the window system
// shows: SDL's system cursors, made on first use and kept until the window
// goes. Shapes SDL has no cursor for show the arrow.
#pragma once

#include <map>
#include <memory>
#include <string>

struct SDL_Cursor;

namespace host {

class SystemCursors {
 public:
  void Show(const std::string& name);

 private:
  struct CursorDeleter {
    void operator()(SDL_Cursor* cursor) const;
  };
  std::map<std::string, std::unique_ptr<SDL_Cursor, CursorDeleter>> m_cursors;
};

}  // namespace host
