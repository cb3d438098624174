// Another process that holds many top-level windows, for the benchmarks.
#pragma once

#include <windows.h>

#include <cstddef>

namespace bench {

// Opens `count` windows, a third of them hidden, with Cyrillic and Latin
// titles of various lengths, then signals `ready` and serves them until
// it is ended.
int RunWindowHost(int count, const wchar_t* readyEventName);

// The UTF-16 units of the titles of the windows a host of `count` shows.
std::size_t ShownTitleUnits(int count);

// A host started as a child process; ended with the object.
class WindowHost {
 public:
  WindowHost(const wchar_t* selfPath, int count);
  ~WindowHost();
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;
  DWORD ProcessId() const { return process_.dwProcessId; }

 private:
  PROCESS_INFORMATION process_ = {};
};

}  // namespace bench
