#include "gui/mouse_control.h"

#include <utility>

namespace gui {

namespace {

unsigned ShiftOf(WPARAM keys) {
  unsigned shift = 0;
  if (keys & MK_SHIFT) shift |= ssShift;
  if (keys & MK_CONTROL) shift |= ssCtrl;
  if (keys & MK_LBUTTON) shift |= ssLeft;
  if (keys & MK_RBUTTON) shift |= ssRight;
  if (keys & MK_MBUTTON) shift |= ssMiddle;
  if (::GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  return shift;
}

POINT PointOf(LPARAM lParam) {
  // Signed: a captured mouse goes left of and above the window.
  return POINT{static_cast<short>(LOWORD(lParam)),
               static_cast<short>(HIWORD(lParam))};
}

unsigned CurrentShift() {
  unsigned shift = 0;
  if (::GetKeyState(VK_SHIFT) < 0) shift |= ssShift;
  if (::GetKeyState(VK_CONTROL) < 0) shift |= ssCtrl;
  if (::GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  return shift;
}

}  // namespace

MouseControl& MouseControl::CaptureHolder() {
  // Our own kind of parent: no other class derives from MouseControl.
  auto* parent = dynamic_cast<MouseControl*>(Parent());
  return parent && parent->Handle() ? *parent : *this;
}

void MouseControl::Release(unsigned shift, POINT point) {
  MouseControl* pressed = std::exchange(pressed_, nullptr);
  if (::GetCapture() == Handle()) ::ReleaseCapture();
  ::MapWindowPoints(Handle(), pressed->Handle(), &point, 1);
  if (pressed->OnMouseUp)
    pressed->OnMouseUp(*pressed, MouseButton::Left, shift, point.x, point.y);
}

LRESULT MouseControl::HandleMessage(UINT message, WPARAM wParam,
                                    LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN: {
      MouseControl& holder = CaptureHolder();
      holder.pressed_ = this;
      ::SetCapture(holder.Handle());
      const POINT point = PointOf(lParam);
      if (OnMouseDown)
        OnMouseDown(*this, MouseButton::Left, ShiftOf(wParam), point.x,
                    point.y);
      return 0;
    }
    case WM_MOUSEMOVE: {
      MouseControl* target = pressed_ ? pressed_ : this;
      POINT point = PointOf(lParam);
      ::MapWindowPoints(Handle(), target->Handle(), &point, 1);
      if (target->OnMouseMove)
        target->OnMouseMove(*target, ShiftOf(wParam), point.x, point.y);
      return 0;
    }
    case WM_LBUTTONUP:
      if (pressed_) Release(ShiftOf(wParam), PointOf(lParam));
      return 0;
    case WM_CAPTURECHANGED:
      // Another window took the mouse, or the form lost the activation.
      if (pressed_) {
        POINT point;
        ::GetCursorPos(&point);
        ::ScreenToClient(Handle(), &point);
        Release(CurrentShift(), point);
      }
      return 0;
  }
  return Control::HandleMessage(message, wParam, lParam);
}

}  // namespace gui
