// The window classes of the GUI layer's own windows, registered once each.
#pragma once

#include <windows.h>

namespace gui {

// What a class gives its windows beside the arrow cursor.
struct ClassLook {
  WNDPROC procedure = ::DefWindowProcW;
  bool programIcon = false;     // the program's icon, large and small
  HBRUSH background = nullptr;  // none: the window paints it all
};

// Registers the class `className` of `instance` unless it is registered
// already (by an earlier window of it); throws when the system refuses.
void RegisterWindowClass(HINSTANCE instance, const wchar_t* className,
                         const ClassLook& look);

}  // namespace gui
