// The utility with its start-up phases marked, for the bench only: the same
// program as app/main.cpp, its steps taken one by one so that the moment
// after each can be written down. The shipped program carries none of this.
#include <windows.h>

#include <exception>
#include <utility>

#include "app/main_window_names.h"
#include "app/ufmain.h"
#include "gui/application.h"
#include "phase_marks.h"

namespace {

bench::PhaseMarks* marks = nullptr;
HHOOK creationHook = nullptr;

LONGLONG HeapBusyBytes() {
  HANDLE heaps[64];
  const DWORD count = ::GetProcessHeaps(64, heaps);
  LONGLONG busy = 0;
  for (DWORD i = 0; i < count && i < 64; ++i) {
    PROCESS_HEAP_ENTRY entry = {};
    while (::HeapWalk(heaps[i], &entry))
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) busy += entry.cbData;
  }
  return busy;
}

void Mark(bench::Phase phase) {
  if (!marks) return;
  LARGE_INTEGER now;
  ::QueryPerformanceCounter(&now);
  marks->ticks[phase] = now.QuadPart;
  if (marks->walkHeaps) marks->heapBytes[phase] = HeapBusyBytes();
}

// The main window is made once its first child window is about to be.
LRESULT CALLBACK WatchCreations(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND &&
      (reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs->style & WS_CHILD)) {
    Mark(bench::kMainWindowMade);
    ::UnhookWindowsHookEx(std::exchange(creationHook, nullptr));
    return 0;
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

bench::PhaseMarks* OpenMarks() {
  HANDLE mapping =
      ::OpenFileMappingW(FILE_MAP_WRITE, FALSE, bench::kPhaseMarksName);
  if (!mapping) return nullptr;
  return static_cast<bench::PhaseMarks*>(
      ::MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0));
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  marks = OpenMarks();
  Mark(bench::kEnteredWinMain);
  gui::Application application(instance);
  Mark(bench::kApplicationMade);
  application.SetTitle(main_window::kApplicationTitle);
  creationHook = ::SetWindowsHookExW(WH_CBT, WatchCreations, nullptr,
                                     ::GetCurrentThreadId());
  try {
    application.CreateForm(Form1);
  } catch (const std::exception& error) {
    application.ShowException(error.what());
    return 1;
  }
  Mark(bench::kControlsMade);
  gui::NotifyEvent formShow = std::move(Form1->OnShow);
  Form1->OnShow = [&formShow](gui::Component& sender) {
    formShow(sender);
    Mark(bench::kShowEventHandled);
  };
  // What Form::Show does, one step at a time; Run then finds the window
  // shown and painted.
  ::ShowWindow(Form1->Handle(), showCommand);
  Mark(bench::kWindowShown);
  ::UpdateWindow(Form1->Handle());
  Mark(bench::kFirstPainted);
  return application.Run(showCommand);
}
