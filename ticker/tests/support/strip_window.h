// A stand-in for the main window in the ticker's tests: a popup with a
// caption and system menu at the screen's top left whose timer messages each run one ticker step
// with its own text, font and colour, and which notes every timer message.
#pragma once

#include <string>
#include <vector>

#include "platform/framework/window.h"

namespace program_test {

struct TimerTick {
  UINT id;
  std::uint32_t time;
};

class StripWindow : public framework::Window {
 public:
  StripWindow(int width, int height);
  ~StripWindow() override;

  std::string text = " Cairo,  Saturday 12:07AM............  ";
  HFONT font;
  COLORREF color = RGB(0, 0, 255);
  std::vector<TimerTick> ticks;

 protected:
  void SetupWindow() override;
  framework::ResponseTable Responses() const override;

 private:
  void Timer(framework::Message& message);
};

}  // namespace program_test
