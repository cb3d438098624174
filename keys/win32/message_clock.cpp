/*
 * Tells time by the system's tick count and sleeps on the message queue, so that a waiting key,
 * click or posted message cuts the sleep short.
 */
#include "keys/win32/message_clock.h"

#include <windows.h>

namespace keys {

namespace {

constexpr UINT kCutsWaitsShort =
    QS_HOTKEY | QS_MOUSEBUTTON | QS_KEY | QS_POSTMESSAGE;

}  // namespace

std::uint64_t MessageClock::NowMs() { return ::GetTickCount64(); }

bool MessageClock::Wait(unsigned ms) {
  // The last flag lets input that was seen earlier but is still queued end the wait too.
  const DWORD woke = ::MsgWaitForMultipleObjectsEx(
      0, nullptr, ms, kCutsWaitsShort, MWMO_INPUTAVAILABLE);
  return woke == WAIT_TIMEOUT;
}

}  // namespace keys
