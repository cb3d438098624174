// The rules in the resident program: hooked to the system while the
// settings have rules, to the changes of windows' boxes only while a window
// settles, and a timer that runs only while a window created hidden or
// untitled waits to be looked at again or a window settles.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>

#include "keys/rule_watch.h"
#include "keys/win32/window_events.h"

namespace keys {

class RulesAtWork {
 public:
  using Show = std::function<void(const Notice&)>;

  // The timer `timer` of `window` is this one's.
  RulesAtWork(HWND window, UINT_PTR timer, winsys::WindowSystem& ws,
              winsys::UserInput& input, Resident& resident,
              winsys::Clock& clock, unsigned waitMs, Show show);
  ~RulesAtWork();
  RulesAtWork(const RulesAtWork&) = delete;
  RulesAtWork& operator=(const RulesAtWork&) = delete;

  // Takes the rules of a reading, and applies those for windows open now.
  void Load(const presets::Settings& settings);
  // True for its own timer, which it has handled.
  bool OnTimer(UINT_PTR timer);
  // Another program of this utility is about to size h for its user.
  void UserSizes(HWND h);

 private:
  void Said(const std::vector<Notice>& notices);

  HWND window_;
  UINT_PTR timer_;
  RuleWatch watch_;
  Show show_;
  std::unique_ptr<WindowEventHooks> hooks_;
  std::optional<unsigned> tickEveryMs_;  // while the timer runs
};

}  // namespace keys
