// MapWindow, the main window: the world map stretched over the client
// area, the ticker strip along its top, the city labels, the zone bands
// under the mouse and the program's commands in the system menu. It owns
// the map bitmap, its miniature and the ticker font; the ticker, the city
// list and the commands are reached through their own modules, which get
// what they need of this window as arguments.
#pragma once

#include <string>

#include "platform/commdlg/commdlg.h"
#include "platform/framework/window.h"
#include "platform/gdi/gdi.h"
#include "windows/ticker_font.h"

namespace app {

inline constexpr int kMiniatureSize = 64;

class MapWindow : public framework::Window {
 public:
  MapWindow(framework::Window* parent, std::string title);
  ~MapWindow() override;

  // One step of the ticker strip; every ticker timer message runs one.
  virtual void TickerStep();

  // Reads the map file at `path` into MapBitmap. A missing file ends the
  // program with its message; any other failure is shown and leaves the
  // window as it was. True when a new map is in place.
  bool LoadMapBitmap(const char* path);

  HBITMAP MapBitmapHandle() const { return MapBitmap; }
  bool HasMiniature() const { return MiniatureMade; }

 protected:
  LPCSTR GetClassName() const override;
  void GetWindowClass(WNDCLASS& windowClass) const override;
  void SetupWindow() override;
  void Paint(HDC dc, PAINTSTRUCT& paint) override;
  framework::ResponseTable Responses() const override;

 private:
  void AppendSystemMenuItems();
  void MakeMiniature(int width, int height);

  void SizeResponse(framework::Message& message);
  void TimerResponse(framework::Message& message);
  void MouseMoveResponse(framework::Message& message);
  void ButtonDownResponse(framework::Message& message);
  void ButtonUpResponse(framework::Message& message);
  void DoubleClickResponse(framework::Message& message);
  void SystemCommandResponse(framework::Message& message);
  void HelpKeyResponse(framework::Message& message);

  // In the order of the window's data.
  HBITMAP MapBitmap;
  HBITMAP Miniature;
  bool MiniatureMade = false;
  LONG MapWidth = 0;
  LONG MapHeight = 0;
  // TickerLogFont, TickerFont, TickerColor and the chooser's request; the
  // font is deleted with the window.
  windows::TickerFont m_tickerFont;
};

}  // namespace app
