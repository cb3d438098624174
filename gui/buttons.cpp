/*
 * Both classes wrap the system's Button window class and differ in style; the check box toggles
 * itself, so its state is read from the window.
 */
#include "gui/buttons.h"

namespace gui {

Control::WindowKind Button::Kind() const {
  return {L"Button", WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, 0, false};
}

void Button::Command(WORD code) {
  if (code == BN_CLICKED && OnClick) OnClick(*this);
}

Control::WindowKind CheckBox::Kind() const {
  return {L"Button", WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, 0, false};
}

bool CheckBox::Checked() const {
  return ::SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

}  // namespace gui
