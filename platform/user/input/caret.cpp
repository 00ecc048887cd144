// The system caret: a rectangle inverted on its window, blinking on a timer
// of that window while it is shown. Painting hides it for the while (see
// caret.h), so a window's WM_PAINT never leaves half a caret behind.
#include "platform/user/input/caret.h"

#include "platform/kernel/machine_context.h"

namespace user {
namespace {

// Timer ids of a window are the program's; this one is far above any it uses.
constexpr UINT kBlinkTimerId = 0xCA7E;
constexpr UINT kDefaultBlinkTime = 530;

struct CaretState {
  HWND owner;
  int width = 0;
  int height = 0;
  POINT position{0, 0};
  int hideLevel = 1;   // shown at 0
  bool drawn = false;  // inverted on the screen now
  int paintDepth = 0;  // BeginPaint calls of the owner not yet ended
  UINT blinkTime = kDefaultBlinkTime;
};

CaretState& State() { return kernel::MachineState<CaretState>(); }

void Invert(CaretState& caret) {
  const HDC dc = GetDC(caret.owner);
  const RECT rect{caret.position.x, caret.position.y, caret.position.x + caret.width,
                  caret.position.y + caret.height};
  InvertRect(dc, &rect);
  ReleaseDC(caret.owner, dc);
  caret.drawn = !caret.drawn;
}

bool Visible(const CaretState& caret) {
  return caret.owner && caret.hideLevel == 0 && caret.paintDepth == 0;
}

void TakeOff(CaretState& caret) {
  if (caret.drawn) Invert(caret);
}

// Drawn at once and blinking from now, as after each move, so a caret that
// moves with the typing stays in sight.
void RestartBlink(CaretState& caret) {
  if (!caret.owner) return;
  if (Visible(caret) && !caret.drawn) Invert(caret);
  if (Visible(caret)) {
    SetTimer(caret.owner, kBlinkTimerId, caret.blinkTime, BlinkCaret);
  } else {
    KillTimer(caret.owner, kBlinkTimerId);
  }
}

bool Owns(HWND window) {
  const CaretState& caret = State();
  return caret.owner && (!window || window == caret.owner);
}

}  // namespace

void BlinkCaret(HWND, UINT, UINT, DWORD) {
  CaretState& caret = State();
  if (Visible(caret)) Invert(caret);
}

void CaretPaintBegins(HWND window) {
  CaretState& caret = State();
  if (!caret.owner || window != caret.owner) return;
  TakeOff(caret);
  ++caret.paintDepth;
}

void CaretPaintEnds(HWND window) {
  CaretState& caret = State();
  if (!caret.owner || window != caret.owner || caret.paintDepth == 0) return;
  --caret.paintDepth;
  RestartBlink(caret);
}

void ForgetCaretOf(HWND window) {
  CaretState& caret = State();
  if (caret.owner == window) {
    caret.owner = HWND();
    caret.drawn = false;
  }
}

}  // namespace user

BOOL CreateCaret(HWND window, HBITMAP, int width, int height) {
  if (!IsWindow(window)) return FALSE;
  DestroyCaret();
  user::CaretState& caret = user::State();
  caret.owner = window;
  caret.width = width > 0 ? width : 1;
  caret.height = height > 0 ? height : 1;
  caret.position = POINT{0, 0};
  caret.hideLevel = 1;
  caret.drawn = false;
  caret.paintDepth = 0;
  return TRUE;
}

BOOL DestroyCaret() {
  user::CaretState& caret = user::State();
  if (!caret.owner) return FALSE;
  if (IsWindow(caret.owner)) {
    user::TakeOff(caret);
    KillTimer(caret.owner, user::kBlinkTimerId);
  }
  caret.owner = HWND();
  caret.drawn = false;
  return TRUE;
}

BOOL SetCaretPos(int x, int y) {
  user::CaretState& caret = user::State();
  if (!caret.owner) return FALSE;
  user::TakeOff(caret);
  caret.position = POINT{x, y};
  user::RestartBlink(caret);
  return TRUE;
}

BOOL GetCaretPos(POINT* point) {
  const user::CaretState& caret = user::State();
  if (!caret.owner || point == nullptr) return FALSE;
  *point = caret.position;
  return TRUE;
}

BOOL ShowCaret(HWND window) {
  user::CaretState& caret = user::State();
  if (!user::Owns(window) || caret.hideLevel == 0) return FALSE;
  --caret.hideLevel;
  user::RestartBlink(caret);
  return TRUE;
}

BOOL HideCaret(HWND window) {
  user::CaretState& caret = user::State();
  if (!user::Owns(window)) return FALSE;
  user::TakeOff(caret);
  ++caret.hideLevel;
  user::RestartBlink(caret);
  return TRUE;
}

UINT GetCaretBlinkTime() { return user::State().blinkTime; }

BOOL SetCaretBlinkTime(UINT milliseconds) {
  if (milliseconds == 0) return FALSE;
  user::CaretState& caret = user::State();
  caret.blinkTime = milliseconds;
  user::RestartBlink(caret);
  return TRUE;
}
