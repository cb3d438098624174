// A one-line edit field with a flat one-pixel border and no length limit.
#pragma once

#include "gui/control.h"
#include "gui/controls.h"

namespace gui {

class Edit final : public Control, public TextControl {
 public:
  // Each typed character, before the field takes it.
  KeyPressEvent OnKeyPress;

  std::u16string Text() const override { return WindowText(Handle()); }
  void SetText(std::u16string_view text) override {
    SetWindowTextOf(Handle(), text);
  }

 protected:
  WindowKind Kind() const override;
  void Created() override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace gui
