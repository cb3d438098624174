// The program: the window system made, the application object titled, the
// main window created on that window system, the message loop run until the
// main window is closed.
#include <windows.h>

#include <exception>

#include "app/main_window_names.h"
#include "app/ufmain.h"
#include "gui/application.h"
#include "winsys/win32/win32_window_system.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  winsys::Win32WindowSystem windowSystem;
  gui::Application application(instance);
  application.SetTitle(main_window::kApplicationTitle);
  try {
    application.CreateForm(Form1, windowSystem);
  } catch (const std::exception& error) {
    application.ShowException(error.what());
    return 1;
  }
  return application.Run(showCommand);
}
