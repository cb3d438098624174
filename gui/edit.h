// A one-line edit field with a flat one-pixel border and no length limit.
#pragma once

#include "gui/control.h"

namespace gui {

class Edit final : public Control {
 public:
  // Each typed character, before the field takes it.
  KeyPressEvent OnKeyPress;

  std::u16string Text() const { return WindowText(Handle()); }
  void SetText(std::u16string_view text) { SetWindowTextOf(Handle(), text); }

 protected:
  WindowKind Kind() const override;
  void Created() override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace gui
