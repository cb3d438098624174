// What tells a person's change of a window from one its program makes
// itself: the keys and mouse buttons held, and the move or size loop that a
// person starts from a window's frame or its menu. Both are read from
// outside the window's program, on Windows and under Wine alike.
#pragma once

#include "winsys/winsys.h"

namespace winsys {

class UserInput {
 public:
  virtual ~UserInput() = default;
  // GetAsyncKeyState: whether any mouse button or key is held down now.
  virtual bool AnyHeld() = 0;
  // GetGUIThreadInfo's GUI_INMOVESIZE: whether the thread of h is in a move
  // or size loop, as while a person drags its frame.
  virtual bool InMoveOrSize(Handle h) = 0;
};

}  // namespace winsys
