// What the system tells of other programs' top-level windows: out-of-context
// WinEvent hooks, which cost other programs nothing and this one nothing
// while no window opens.
#pragma once

#include <windows.h>

#include <functional>

#include "keys/rule_watch.h"

namespace keys {

class WindowEventHooks {
 public:
  using Listener = std::function<void(WindowEvent, HWND)>;

  // Hooks the creation, showing, retitling and end of windows of other
  // processes; events come through this thread's message loop. One set of
  // hooks to a thread.
  explicit WindowEventHooks(Listener listener);
  ~WindowEventHooks();
  WindowEventHooks(const WindowEventHooks&) = delete;
  WindowEventHooks& operator=(const WindowEventHooks&) = delete;

  // Whether the system took the hooks.
  bool Hooked() const { return lifetime_ && names_; }
  // Hooks or unhooks the changes of windows' boxes and the start of move
  // or size loops, which Windows tells (Wine 8 does not): heard only while
  // a window settles, as a box's changes come for every move of the mouse
  // pointer too.
  void HearMoves(bool hear);

 private:
  static void CALLBACK OnEvent(HWINEVENTHOOK hook, DWORD event, HWND h,
                               LONG object, LONG child, DWORD thread,
                               DWORD time);

  Listener listener_;
  HWINEVENTHOOK lifetime_ = nullptr;  // created, destroyed, shown
  HWINEVENTHOOK names_ = nullptr;     // retitled
  HWINEVENTHOOK moves_ = nullptr;     // a box changed
  HWINEVENTHOOK loops_ = nullptr;     // a move or size loop began
};

}  // namespace keys
