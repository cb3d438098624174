// A window of this program's own, destroyed when its owner goes.
#pragma once

#include <windows.h>

#include "base/owned.h"

namespace keys {

struct DestroyWindowHandle {
  void operator()(HWND h) const { ::DestroyWindow(h); }
};
using OwnedWindow = base::Owned<HWND, DestroyWindowHandle>;

}  // namespace keys
