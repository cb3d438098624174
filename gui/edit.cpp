/*
 * Lets a handler see, change or discard each typed character before the system's Edit control
 * takes it.
 */
#include "gui/edit.h"

namespace gui {

Control::WindowKind Edit::Kind() const {
  return {L"Edit", WS_TABSTOP | WS_GROUP | WS_BORDER | ES_AUTOHSCROLL, 0,
          false};
}

// Zero stands for the largest limit the system's control allows.
void Edit::Created() { ::SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0); }

LRESULT Edit::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_CHAR || !OnKeyPress)
    return Control::HandleMessage(message, wParam, lParam);
  auto key = static_cast<char16_t>(wParam);
  OnKeyPress(*this, key);
  if (key == 0) return 0;
  return Default(message, key, lParam);
}

}  // namespace gui
