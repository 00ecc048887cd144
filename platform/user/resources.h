// The program's resources as data: dialog templates, icons and accelerator
// tables, registered by name at start-up and found by LoadIcon,
// LoadAccelerators and DialogBox. Names match without regard to case.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/user/user.h"

namespace user {

enum class ControlKind { Static, Button, ScrollBar, ListBox, ComboBox, Edit };

// One control of a dialog template; position and size in dialog units.
struct DialogControl {
  ControlKind kind = ControlKind::Static;
  int id = -1;
  std::string text;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  DWORD style = 0;  // the kind's own style bits with WS_ bits; WS_CHILD and WS_VISIBLE are implied
};

struct DialogTemplate {
  std::string caption;
  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  int x = 0;  // dialog units
  int y = 0;
  int width = 0;
  int height = 0;
  std::string fontName;  // empty: the System font
  int fontPointSize = 0;
  std::vector<DialogControl> controls;
};

// A 32 x 32 (or other size) picture; pixels 0x00RRGGBB, row by row from the
// top; `mask` true where the pixel is transparent.
struct IconImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::vector<bool> transparent;
};

void RegisterDialogTemplate(const std::string& name, DialogTemplate dialog);
void RegisterIcon(const std::string& name, IconImage icon);
void RegisterAccelerators(const std::string& name, std::vector<ACCEL> table);

const DialogTemplate* FindDialogTemplate(LPCSTR name);
const IconImage* FindIcon(LPCSTR name);
const std::vector<ACCEL>* FindAccelerators(LPCSTR name);
const IconImage* IconOfHandle(HICON icon);
const std::vector<ACCEL>* AcceleratorsOfHandle(HACCEL table);

}  // namespace user
