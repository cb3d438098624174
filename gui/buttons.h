// A push button and a check box.
#pragma once

#include "gui/control.h"

namespace gui {

class Button final : public Control {
 public:
  NotifyEvent OnClick;
  void Command(WORD code) override;

 protected:
  WindowKind Kind() const override;
};

// The box left of its caption.
class CheckBox final : public Control {
 public:
  bool Checked() const;

 protected:
  WindowKind Kind() const override;
};

}  // namespace gui
