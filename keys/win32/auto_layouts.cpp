/*
 * Turns display and power events into one wait, whose timer runs until the windows settle or the
 * computer suspends.
 */
#include "keys/win32/auto_layouts.h"

namespace keys {

void AutoLayouts::PowerEvent(WPARAM event) {
  if (event == PBT_APMRESUMEAUTOMATIC) StartWaiting();
  if (event == PBT_APMSUSPEND) Stop();
}

bool AutoLayouts::Settled() {
  if (!wait_.Look()) return false;
  Stop();
  return true;
}

void AutoLayouts::StartWaiting() {
  if (!wanted_()) return;
  // Setting a running timer again would restart its interval and delay the next look.
  if (!wait_.Waiting())
    ::SetTimer(window_, timer_, SettleWait::kLookEveryMs, nullptr);
  wait_.Start();
}

void AutoLayouts::Stop() {
  wait_.Stop();
  ::KillTimer(window_, timer_);
}

}  // namespace keys
