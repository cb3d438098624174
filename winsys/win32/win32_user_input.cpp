#include "winsys/win32/win32_user_input.h"

#include <windows.h>

namespace winsys {

bool Win32UserInput::AnyHeld() {
  // Every virtual key, the mouse buttons first; the high bit is "down now".
  for (int key = VK_LBUTTON; key <= VK_OEM_CLEAR; ++key)
    if (::GetAsyncKeyState(key) < 0) return true;
  return false;
}

bool Win32UserInput::InMoveOrSize(Handle h) {
  const DWORD thread =
      ::GetWindowThreadProcessId(reinterpret_cast<HWND>(h), nullptr);
  GUITHREADINFO info = {};
  info.cbSize = sizeof(info);
  return thread != 0 && ::GetGUIThreadInfo(thread, &info) &&
         (info.flags & GUI_INMOVESIZE) != 0;
}

}  // namespace winsys
