// The utility with its start-up phases marked, for the bench only: the same
// program as app/main.cpp, its steps taken one by one so that the moment
// after each can be written down. The shipped program carries none of this.
#include <windows.h>

#include <exception>
#include <utility>

#include "app/main_window_names.h"
#include "app/ufmain.h"
#include "gui/application.h"
#include "phase_recorder.h"
#include "winsys/win32/win32_window_system.h"

namespace {

bench::PhaseRecorder* recorder = nullptr;
HHOOK creationHook = nullptr;

// The main window is made once its first child window is about to be.
LRESULT CALLBACK WatchCreations(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND &&
      (reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs->style & WS_CHILD)) {
    recorder->Mark(bench::kMainWindowMade);
    ::UnhookWindowsHookEx(std::exchange(creationHook, nullptr));
    return 0;
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  bench::PhaseRecorder phases;
  recorder = &phases;
  phases.Mark(bench::kEnteredWinMain);
  winsys::Win32WindowSystem windowSystem;
  gui::Application application(instance);
  phases.Mark(bench::kApplicationMade);
  application.SetTitle(main_window::kApplicationTitle);
  creationHook = ::SetWindowsHookExW(WH_CBT, WatchCreations, nullptr,
                                     ::GetCurrentThreadId());
  try {
    application.CreateForm(Form1, windowSystem);
  } catch (const std::exception& error) {
    application.ShowException(error.what());
    return 1;
  }
  phases.Mark(bench::kControlsMade);
  gui::NotifyEvent formShow = std::move(Form1->OnShow);
  Form1->OnShow = [&](gui::Component& sender) {
    formShow(sender);
    phases.Mark(bench::kShowEventHandled);
  };
  // What Form::Show does, one step at a time; Run then finds the window
  // shown and painted.
  ::ShowWindow(Form1->Handle(), showCommand);
  phases.Mark(bench::kWindowShown);
  ::UpdateWindow(Form1->Handle());
  phases.Mark(bench::kFirstPainted);
  return application.Run(showCommand);
}
