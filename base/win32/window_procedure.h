// The window procedure of a window made for a C++ object, which is given to
// CreateWindowExW as its creation parameter.
#pragma once

#include <windows.h>

namespace base {

// Binds the object to the window at WM_NCCREATE, the first message that
// brings it, and lets go of it at WM_NCDESTROY, the last. The object's
// `Handle` gets every message in between, both of those included; a message
// before the first goes to DefWindowProcW.
template <class Owner, LRESULT (Owner::*Handle)(HWND, UINT, WPARAM, LPARAM)>
LRESULT CALLBACK BoundWindowProcedure(HWND window, UINT message, WPARAM wParam,
                                      LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* owner = static_cast<Owner*>(
        reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    ::SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(owner));
  }
  auto* owner =
      reinterpret_cast<Owner*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!owner) return ::DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  return (owner->*Handle)(window, message, wParam, lParam);
}

}  // namespace base
