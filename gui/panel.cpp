/*
 * Fills its client area and then has the windowless controls on it paint into the same device
 * context. WM_PRINTCLIENT runs that painting into the sender's context.
 */
#include "gui/panel.h"

#include "gui/form.h"

namespace gui {

Control::WindowKind Panel::Kind() const {
  return {L"TPanel", WS_CLIPCHILDREN, 0, true};
}

void Panel::PaintOn(HDC dc) const {
  RECT client;
  ::GetClientRect(Handle(), &client);
  ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_BTNFACE));
  // Controls with a window of their own are left out here.
  for (const Control* control : OwnerForm().Controls())
    if (control->Parent() == this && !control->Handle()) control->Paint(dc);
}

LRESULT Panel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleOwnPaint(message, result)) return result;
  if (message == WM_PRINTCLIENT) {
    // What a transparent child draws underneath itself.
    PaintOn(reinterpret_cast<HDC>(wParam));
    return 0;
  }
  return MouseControl::HandleMessage(message, wParam, lParam);
}

}  // namespace gui
