// The real mouse pointer over the window, in the window system's own
// shapes: its pictures drawn at the screen's scale as SDL colour cursors,
// made on first use and kept until the window goes.
#pragma once

#include <map>
#include <memory>
#include <string>

struct SDL_Cursor;

namespace host {

class SystemCursors {
 public:
  void Show(const std::string& name);
  // Emulated pixels are shown `scale` real pixels wide; so are the pointers.
  void SetScale(int scale);

 private:
  struct CursorDeleter {
    void operator()(SDL_Cursor* cursor) const;
  };
  int m_scale = 1;
  std::string m_shown;
  std::map<std::string, std::unique_ptr<SDL_Cursor, CursorDeleter>> m_cursors;
};

}  // namespace host
