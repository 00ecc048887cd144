// The demo program's window, dialog and application classes.
#include "platform/framework/demo/demo_program.h"

#include <memory>
#include <string>

#include "platform/framework/application.h"
#include "platform/framework/dialog.h"
#include "platform/framework/list_box.h"
#include "platform/framework/window.h"
#include "platform/user/resources.h"

namespace framework_demo {
namespace {

using framework::Message;

constexpr UINT kTickTimer = 1;
constexpr UINT kDialogCommand = 150;
constexpr UINT kHelpCommand = 300;
constexpr int kCityListId = 101;
constexpr int kColourListId = 1017;
constexpr const char* kDialogName = "DEMODLG";
constexpr const char* kAcceleratorName = "DEMOKEYS";

void RegisterDemoResources() {
  user::DialogTemplate dialog;
  dialog.caption = "Demo Dialog";
  dialog.x = 40;
  dialog.y = 30;
  dialog.width = 120;
  dialog.height = 90;
  dialog.controls = {
      {user::ControlKind::ListBox, kColourListId, "", 8, 8, 104, 50,
       LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
      {user::ControlKind::Button, IDOK, "OK", 8, 66, 48, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {user::ControlKind::Button, IDCANCEL, "Cancel", 64, 66, 48, 14, BS_PUSHBUTTON | WS_TABSTOP},
  };
  user::RegisterDialogTemplate(kDialogName, std::move(dialog));
  user::RegisterAccelerators(kAcceleratorName, {ACCEL{FVIRTKEY, VK_F1, kHelpCommand}});
}

// Text drawn straight into the window's client area, outside painting.
void DrawLine(HWND window, int y, const std::string& text) {
  const HDC dc = GetDC(window);
  TextOut(dc, 160, y, text.c_str(), static_cast<int>(text.size()));
  ReleaseDC(window, dc);
}

// Picks a colour from a list; OK hands the choice back to the caller.
class ColourDialog : public framework::Dialog {
 public:
  ColourDialog(Window* parent, std::string* choice) : Dialog(parent, "DemoDlg"), m_choice(choice) {
    m_colours = MakeChild<framework::ListBox>(kColourListId);
  }

 protected:
  void SetupWindow() override {
    Dialog::SetupWindow();
    for (const char* colour : {"Red", "Green", "Blue"}) m_colours->AddString(colour);
    m_colours->SetSelIndex(0);
  }
  void Ok(Message& message) override {
    char text[16] = {};
    if (m_colours->GetSelString(text, sizeof text) >= 0) *m_choice = text;
    Dialog::Ok(message);
  }

 private:
  framework::WindowRef<framework::ListBox> m_colours;
  std::string* m_choice;  // not owned
};

class DemoWindow : public framework::Window {
 public:
  DemoWindow() : Window(nullptr, kDemoTitle) {
    Attributes().x = 20;
    Attributes().y = 20;
    Attributes().width = 400;
    Attributes().height = 200;
    m_cities = MakeChild<framework::ListBox>(kCityListId, 0, 0, 150, 120);
  }
  ~DemoWindow() override { KillTimer(HWnd(), kTickTimer); }

 protected:
  void SetupWindow() override {
    Window::SetupWindow();
    for (const char* city : {"Seattle", "Denver", "Anchorage", "Boston"}) m_cities->AddString(city);
    const HMENU menu = GetSystemMenu(HWnd(), FALSE);
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING, kDialogCommand, "&Colour...");
    SetTimer(HWnd(), kTickTimer, 1000, nullptr);
  }
  void GetWindowClass(WNDCLASS& windowClass) const override {
    Window::GetWindowClass(windowClass);
    windowClass.style = CS_DBLCLKS;
  }
  LPCSTR GetClassName() const override { return "FrameworkDemo"; }
  framework::ResponseTable Responses() const override {
    static const framework::Response kTable[] = {
        framework::OnMessage(WM_TIMER, &DemoWindow::Tick),
        framework::OnMessage(WM_SYSCOMMAND, &DemoWindow::SystemCommand),
        framework::OnCommand(kHelpCommand, &DemoWindow::Help),
        framework::OnChild(kCityListId, &DemoWindow::CityNotification)};
    return kTable;
  }

 private:
  void Tick(Message&) {
    ++m_ticks;
    SetWindowText(HWnd(), (std::string(kDemoTitle) + " - " + std::to_string(m_ticks)).c_str());
  }
  void SystemCommand(Message& message) {
    switch (message.wParam) {
      case kDialogCommand: {
        std::string choice = "nothing";
        const int result =
            GetApplication()->ExecDialog(std::make_unique<ColourDialog>(this, &choice));
        DrawLine(HWnd(), 40, "Dialog " + std::to_string(result) + ": " + choice);
        return;
      }
      default:
        DefaultProcessing(message);
    }
  }
  void Help(Message&) { DrawLine(HWnd(), 20, "Help"); }
  void CityNotification(Message& message) {
    if (message.NotificationCode() != LBN_SELCHANGE) return;
    char city[16] = {};
    if (m_cities->GetSelString(city, sizeof city) >= 0) DrawLine(HWnd(), 0, city);
  }

  framework::WindowRef<framework::ListBox> m_cities;
  int m_ticks = 0;
};

class DemoApplication : public framework::Application {
 public:
  explicit DemoApplication(int showCommand) : Application(kDemoTitle, HINSTANCE(), showCommand) {}

 protected:
  void InitMainWindow() override { SetMainWindow(std::make_unique<DemoWindow>()); }
  void InitInstance() override {
    Application::InitInstance();
    SetAccelerators(LoadAccelerators(Instance(), kAcceleratorName));
  }
};

}  // namespace

int RunDemoProgram(int showCommand) {
  RegisterDemoResources();
  DemoApplication application(showCommand);
  return application.Run();
}

}  // namespace framework_demo
