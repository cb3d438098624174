// What each of the helper's windows has received, in order, kept from the
// moment the window is tracked until it is destroyed. Written on the GUI
// thread, read and emptied on the command thread.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "critical_section.h"

namespace bench {

class EventLog {
 public:
  void Track(HWND window);
  void Forget(HWND window);
  // Kept only for tracked windows, so that the messages of creation, which
  // nobody else sent, stay out of the log.
  void Record(HWND window, std::string event);
  bool Take(HWND window, std::vector<std::string>& events);

 private:
  CriticalSection section_;
  std::map<HWND, std::vector<std::string>> events_;
};

}  // namespace bench
