/*
 * Registers itself with a form on Start and removes itself when destroyed.
 */
#include "gui/timer.h"

#include "gui/form.h"

namespace gui {

Timer::~Timer() {
  if (form_) form_->RemoveTimer(id_);
}

void Timer::Start(Form& form, UINT intervalMs) {
  form_ = &form;
  id_ = form.AddTimer(*this, intervalMs);
}

void Timer::Tick() {
  if (OnTimer) OnTimer(*this);
}

}  // namespace gui
