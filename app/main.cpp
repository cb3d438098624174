// The program: the application object titled, the main window created, the
// message loop run until the main window is closed.
#include <windows.h>

#include <exception>

#include "app/main_window_names.h"
#include "app/ufmain.h"
#include "gui/application.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  gui::Application application(instance);
  application.SetTitle(main_window::kApplicationTitle);
  try {
    application.CreateForm(Form1);
  } catch (const std::exception& error) {
    application.ShowException(error.what());
    return 1;
  }
  return application.Run(showCommand);
}
