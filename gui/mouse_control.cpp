#include "gui/mouse_control.h"

#include <utility>

namespace gui {

MouseControl& MouseControl::CaptureHolder() {
  // A parent that is a mouse control itself, such as a panel under a
  // picture, holds the capture, so that it goes on while the pressed
  // control hides itself.
  auto* parent = dynamic_cast<MouseControl*>(Parent());
  return parent && parent->Handle() ? *parent : *this;
}

void MouseControl::Release() {
  MouseControl* pressed = std::exchange(pressed_, nullptr);
  if (::GetCapture() == Handle()) ::ReleaseCapture();
  if (pressed->OnMouseUp) pressed->OnMouseUp(*pressed, MouseButton::Left);
}

LRESULT MouseControl::HandleMessage(UINT message, WPARAM wParam,
                                    LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN: {
      MouseControl& holder = CaptureHolder();
      holder.pressed_ = this;
      ::SetCapture(holder.Handle());
      if (OnMouseDown) OnMouseDown(*this, MouseButton::Left);
      return 0;
    }
    case WM_MOUSEMOVE: {
      MouseControl* target = pressed_ ? pressed_ : this;
      if (target->OnMouseMove) target->OnMouseMove(*target);
      return 0;
    }
    case WM_LBUTTONUP:
      if (pressed_) Release();
      return 0;
    case WM_CAPTURECHANGED:
      // Another window took the mouse, or the form lost the activation.
      if (pressed_) Release();
      return 0;
  }
  return Control::HandleMessage(message, wParam, lParam);
}

}  // namespace gui
