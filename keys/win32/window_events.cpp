#include "keys/win32/window_events.h"

namespace keys {

namespace {

// The system gives a WinEvent callback no context of its own; out-of-context
// events come to the thread that hooked them, so each thread's one set of
// hooks is found by the thread.
thread_local WindowEventHooks::Listener* listening = nullptr;

HWINEVENTHOOK Hook(DWORD first, DWORD last, WINEVENTPROC procedure) {
  return ::SetWinEventHook(first, last, nullptr, procedure, 0, 0,
                           WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
}

}  // namespace

WindowEventHooks::WindowEventHooks(Listener listener)
    : listener_(std::move(listener)) {
  listening = &listener_;
  // Windows signals a window's opening by its showing; Wine 8 only by its
  // creation.
  lifetime_ = Hook(EVENT_OBJECT_CREATE, EVENT_OBJECT_SHOW, &OnEvent);
  names_ = Hook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, &OnEvent);
}

WindowEventHooks::~WindowEventHooks() {
  HearMoves(false);
  if (lifetime_) ::UnhookWinEvent(lifetime_);
  if (names_) ::UnhookWinEvent(names_);
  listening = nullptr;
}

void WindowEventHooks::HearMoves(bool hear) {
  if (hear && !moves_) {
    moves_ = Hook(EVENT_OBJECT_LOCATIONCHANGE, EVENT_OBJECT_LOCATIONCHANGE,
                  &OnEvent);
    loops_ =
        Hook(EVENT_SYSTEM_MOVESIZESTART, EVENT_SYSTEM_MOVESIZESTART, &OnEvent);
  } else if (!hear && moves_) {
    ::UnhookWinEvent(moves_);
    if (loops_) ::UnhookWinEvent(loops_);
    moves_ = loops_ = nullptr;
  }
}

void CALLBACK WindowEventHooks::OnEvent(HWINEVENTHOOK, DWORD event, HWND h,
                                        LONG object, LONG child, DWORD, DWORD) {
  // The window itself, not a part of it such as its caret or scroll bar.
  if (!listening || !h || object != OBJID_WINDOW || child != CHILDID_SELF)
    return;
  switch (event) {
    case EVENT_OBJECT_CREATE:
      (*listening)(WindowEvent::kCreated, h);
      return;
    case EVENT_OBJECT_DESTROY:
      (*listening)(WindowEvent::kDestroyed, h);
      return;
    case EVENT_OBJECT_SHOW:
      (*listening)(WindowEvent::kShown, h);
      return;
    case EVENT_OBJECT_NAMECHANGE:
      (*listening)(WindowEvent::kRetitled, h);
      return;
    case EVENT_OBJECT_LOCATIONCHANGE:
      (*listening)(WindowEvent::kMoved, h);
      return;
    case EVENT_SYSTEM_MOVESIZESTART:
      (*listening)(WindowEvent::kUserSizing, h);
      return;
    default:
      return;
  }
}

}  // namespace keys
