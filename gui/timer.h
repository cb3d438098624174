// A window-system timer whose ticks come through the form's message queue.
#pragma once

#include <windows.h>

#include "gui/component.h"

namespace gui {

class Form;

class Timer final : public Component {
 public:
  ~Timer() override;

  NotifyEvent OnTimer;

  // Arms the timer on `form`: a tick every `intervalMs` from now on.
  void Start(Form& form, UINT intervalMs);
  void Tick();

 private:
  Form* form_ = nullptr;
  UINT_PTR id_ = 0;
};

}  // namespace gui
