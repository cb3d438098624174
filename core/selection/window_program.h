// The program behind a window as its user knows it: the process whose
// window it is, seen through a store app's frame, and whether it runs with
// higher rights than ours.
#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>

#include "winsys/winsys.h"

namespace selection {

// The processes behind a window: the one that owns it, and the one of the
// program it shows. A store app's window is a frame of the frame host's
// process with the app's own window, of another process, inside it as a
// child: the app's process is the program's then. A frame without its app
// inside (a suspended app) and every other window show their owner's.
struct WindowProcesses {
  winsys::ProcessId owner = 0;
  winsys::ProcessId app = 0;
};

WindowProcesses ProcessesOf(winsys::WindowSystem& ws, winsys::Handle h);
// The same, with h's class as the caller has read it.
WindowProcesses ProcessesOf(winsys::WindowSystem& ws, winsys::Handle h,
                            std::u16string_view windowClass);

// The process of the program that h shows.
winsys::ProcessId AppProcessId(winsys::WindowSystem& ws, winsys::Handle h);
winsys::ProcessId AppProcessId(winsys::WindowSystem& ws, winsys::Handle h,
                               std::u16string_view windowClass);

// Whether the executable's file name is `wanted`, as a user names it:
// letter case aside, as the file system compares, and ".exe" optional
// ("notepad" names "Notepad.exe").
bool IsProgramNamed(std::u16string_view name, std::u16string_view wanted);

// Tells which processes run with a higher integrity level than ours, so
// that the system refuses to let us resize their windows; false where
// either level cannot be read. Our level is read at the first question
// that needs it, each process's once.
class RightsCheck {
 public:
  explicit RightsCheck(winsys::WindowSystem& ws) : ws_(ws) {}

  bool IsHigher(winsys::ProcessId process);

 private:
  winsys::WindowSystem& ws_;
  std::optional<std::optional<std::uint32_t>> ours_;
  std::unordered_map<winsys::ProcessId, bool> known_;
};

// Whether the program that owns h runs with higher rights than ours.
bool RunsWithHigherRights(winsys::WindowSystem& ws, winsys::Handle h);

}  // namespace selection
