// Hands work from the command thread to the GUI thread, which owns the
// helper's windows, and waits for its answer. A job may then keep the GUI
// thread from its messages for a while, which is how the helper plays a
// program that has stopped answering.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace bench {

class GuiThreadChannel {
 public:
  // Made on the GUI thread.
  GuiThreadChannel();
  ~GuiThreadChannel();
  GuiThreadChannel(const GuiThreadChannel&) = delete;
  GuiThreadChannel& operator=(const GuiThreadChannel&) = delete;

  // Runs `job` on the GUI thread and gives its reply; with `stallMs`, the GUI
  // thread then handles nothing for that long, after the reply is given.
  std::string Run(const std::function<std::string()>& job, DWORD stallMs = 0);

 private:
  static LRESULT CALLBACK SinkProc(HWND window, UINT message, WPARAM wParam,
                                   LPARAM lParam);

  HWND sink_;
};

}  // namespace bench
