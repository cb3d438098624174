#include "core/selection/window_program.h"

#include "base/text.h"

namespace selection {

namespace {

// The frame host's frame window, and the app's own window inside it.
constexpr char16_t kAppFrameClass[] = u"ApplicationFrameWindow";
constexpr char16_t kAppWindowClass[] = u"Windows.UI.Core.CoreWindow";

}  // namespace

WindowProcesses ProcessesOf(winsys::WindowSystem& ws, winsys::Handle h) {
  return ProcessesOf(ws, h, ws.ClassName(h));
}

WindowProcesses ProcessesOf(winsys::WindowSystem& ws, winsys::Handle h,
                            std::u16string_view windowClass) {
  WindowProcesses processes;
  processes.owner = processes.app = ws.WindowProcessId(h);
  if (windowClass != kAppFrameClass) return processes;
  const winsys::Handle app = ws.FindChildOfClass(h, kAppWindowClass);
  if (const winsys::ProcessId inside = app ? ws.WindowProcessId(app) : 0)
    processes.app = inside;
  return processes;
}

winsys::ProcessId AppProcessId(winsys::WindowSystem& ws, winsys::Handle h) {
  return ProcessesOf(ws, h).app;
}

winsys::ProcessId AppProcessId(winsys::WindowSystem& ws, winsys::Handle h,
                               std::u16string_view windowClass) {
  return ProcessesOf(ws, h, windowClass).app;
}

bool IsProgramNamed(std::u16string_view name, std::u16string_view wanted) {
  if (text::SameIgnoringCase(name, wanted)) return true;
  constexpr std::u16string_view kExe = u".exe";
  return name.size() == wanted.size() + kExe.size() &&
         text::SameIgnoringCase(name.substr(0, wanted.size()), wanted) &&
         text::SameIgnoringCase(name.substr(wanted.size()), kExe);
}

bool RightsCheck::IsHigher(winsys::ProcessId process) {
  if (process == 0) return false;
  if (auto it = known_.find(process); it != known_.end()) return it->second;
  bool higher = false;
  if (const std::optional<std::uint32_t> theirs = ws_.IntegrityLevel(process)) {
    // The outer optional says whether our level was asked for, the inner whether it could be read,
    // so a failed read is not repeated.
    if (!ours_) ours_ = ws_.IntegrityLevel(ws_.OwnProcessId());
    higher = *ours_ && *theirs > **ours_;
  }
  // An unreadable level is remembered as false too.
  known_.emplace(process, higher);
  return higher;
}

bool RunsWithHigherRights(winsys::WindowSystem& ws, winsys::Handle h) {
  return RightsCheck(ws).IsHigher(ws.WindowProcessId(h));
}

}  // namespace selection
