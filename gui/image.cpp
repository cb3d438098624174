/*
 * Draws an icon with its transparency by first having the parent draw what lies beneath. Rescale
 * loads the icon at the control's present size; PaintOn then prints the parent into the same
 * device context and puts the icon on top.
 */
#include "gui/image.h"

#include "gui/application.h"
#include "gui/form.h"

namespace gui {

Control::WindowKind Image::Kind() const { return {L"TImage", 0, 0, true}; }

void Image::SetVisible(bool visible) {
  ::ShowWindow(Handle(), visible ? SW_SHOWNA : SW_HIDE);
}

void Image::Rescale() {
  MouseControl::Rescale();
  if (!iconName_) return;
  // The picture takes the control's size at this DPI.
  const Bounds place = Placement();
  icon_.Reset(static_cast<HICON>(
      ::LoadImageW(OwnerForm().App().Instance(), iconName_, IMAGE_ICON,
                   place.width, place.height, LR_DEFAULTCOLOR)));
  ::InvalidateRect(Handle(), nullptr, TRUE);
}

void Image::PaintOn(HDC dc) const {
  HWND parent = ::GetParent(Handle());
  POINT origin = {0, 0};
  ::MapWindowPoints(Handle(), parent, &origin, 1);
  // The shifted origin lines the parent's drawing up with this window: for an image at (20, 30),
  // the parent's point (20, 30) lands on (0, 0).
  POINT previous;
  ::SetViewportOrgEx(dc, -origin.x, -origin.y, &previous);
  ::SendMessageW(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc),
                 PRF_CLIENT);
  ::SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
  if (!icon_) return;
  RECT client;
  ::GetClientRect(Handle(), &client);
  ::DrawIconEx(dc, 0, 0, icon_.Get(), client.right, client.bottom, 0, nullptr,
               DI_NORMAL);
}

LRESULT Image::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleOwnPaint(message, result)) return result;
  return MouseControl::HandleMessage(message, wParam, lParam);
}

}  // namespace gui
