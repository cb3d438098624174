#include "cli/win32/console_streams.h"

#include <string>

#include "base/text.h"
#include "base/utf8.h"
#include "base/win32/wide.h"
#include "cli/text_format.h"

namespace cli {

namespace {

// The console control handler runs on a thread of its own; it only sets
// the event that the waits look at.
HANDLE interruptEvent = nullptr;

BOOL WINAPI OnControl(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  ::SetEvent(interruptEvent);
  return TRUE;
}

// WriteConsoleW and WriteFile take at most this much at once, comfortably.
constexpr std::size_t kChunk = 16384;

}  // namespace

StandardStream::StandardStream(DWORD which)
    : handle_(::GetStdHandle(which)), console_(false) {
  DWORD mode = 0;
  console_ = handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE &&
             ::GetConsoleMode(handle_, &mode);
}

void StandardStream::Write(std::u16string_view text) {
  if (console_) {
    for (std::size_t done = 0; done < text.size();) {
      // A chunk never ends between the two halves of a surrogate pair.
      std::size_t size = std::min(kChunk, text.size() - done);
      if (done + size < text.size() &&
          text::IsHighSurrogate(text[done + size - 1]))
        --size;
      DWORD written = 0;
      if (!::WriteConsoleW(handle_, text.data() + done,
                           static_cast<DWORD>(size), &written, nullptr) ||
          written == 0)
        return;
      done += written;
    }
    return;
  }
  const std::string bytes = text::EncodeUtf8(text);
  for (std::size_t done = 0; done < bytes.size();) {
    const std::size_t size = std::min(kChunk, bytes.size() - done);
    DWORD written = 0;
    if (!::WriteFile(handle_, bytes.data() + done, static_cast<DWORD>(size),
                     &written, nullptr) ||
        written == 0)
      return;
    done += written;
  }
}

InterruptibleClock::InterruptibleClock()
    : interrupted_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
  interruptEvent = interrupted_.Get();
  ::SetConsoleCtrlHandler(OnControl, TRUE);
}

InterruptibleClock::~InterruptibleClock() {
  ::SetConsoleCtrlHandler(OnControl, FALSE);
  interruptEvent = nullptr;
}

std::uint64_t InterruptibleClock::NowMs() { return ::GetTickCount64(); }

bool InterruptibleClock::Wait(unsigned ms) {
  // An answer to a message sent from this thread ends the wait early, so
  // that whoever awaits it looks at once.
  const HANDLE event = interrupted_.Get();
  const DWORD result = ::MsgWaitForMultipleObjectsEx(
      event ? 1 : 0, event ? &event : nullptr, ms, QS_SENDMESSAGE, 0);
  return !(event && result == WAIT_OBJECT_0);
}

}  // namespace cli
