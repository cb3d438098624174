// A control that reports mouse presses, moves and releases. A left press
// captures the mouse until the release: from then every move, wherever on the
// screen, and the release reach the pressed control. The capture is held by
// the parent when that is a mouse control too, so that it goes on working
// while the pressed control hides itself. A lost capture ends the press with
// a release. Other buttons raise nothing.
#pragma once

#include "gui/control.h"

namespace gui {

class MouseControl : public Control {
 public:
  MouseEvent OnMouseDown;
  MouseMoveEvent OnMouseMove;
  MouseEvent OnMouseUp;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  MouseControl& CaptureHolder();
  void Release();

  // Set while this window holds the capture for a press on that control.
  MouseControl* pressed_ = nullptr;
};

}  // namespace gui
