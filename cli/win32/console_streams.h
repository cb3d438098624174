// sizer-cli's standard output and error, and its Ctrl+C-aware clock, on
// Win32.
#pragma once

#include <windows.h>

#include "base/owned.h"
#include "cli/console.h"

namespace cli {

// A console gets the text with the wide console API, so that every title
// shows right whatever its code page; a pipe or a file gets UTF-8.
class StandardStream final : public Output {
 public:
  explicit StandardStream(DWORD which);
  void Write(std::u16string_view text) override;

 private:
  HANDLE handle_;
  bool console_;
};

// Ctrl+C and Ctrl+Break interrupt a wait instead of ending the program, so
// that it can end cleanly.
class InterruptibleClock final : public winsys::Clock {
 public:
  InterruptibleClock();
  ~InterruptibleClock() override;
  InterruptibleClock(const InterruptibleClock&) = delete;
  InterruptibleClock& operator=(const InterruptibleClock&) = delete;

  std::uint64_t NowMs() override;
  bool Wait(unsigned ms) override;

 private:
  struct CloseEvent {
    void operator()(HANDLE event) const { ::CloseHandle(event); }
  };
  base::Owned<HANDLE, CloseEvent> interrupted_;
};

}  // namespace cli
