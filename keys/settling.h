// A rule's settling time: after a rule sizes a window, the window is
// watched, so that a program that puts back its own size as it opens (from
// its settings, or once its content has loaded) still ends at the rule's.
// A change of the window's box that is not its user's has the rule applied
// again; the watch ends when the time is up, when the user changes the
// window, or, for a program that changes it after every application, after
// the last one allowed, with a notice.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/presets/preset.h"
#include "core/sizing/apply_size.h"
#include "keys/notices.h"
#include "winsys/clock.h"
#include "winsys/user_input.h"
#include "winsys/winsys.h"

namespace keys {

class Settling {
 public:
  // Applications within a settling time, the first included; a change
  // after the last gives the window up.
  static constexpr int kMostApplications = 3;
  // How often a window is looked at where the system does not tell of
  // its changes (Wine 8): the system's shortest timer.
  static constexpr unsigned kLookEveryMs = 10;

  // Each application again waits `waitMs` at most for the window's
  // program, as the rule's first does.
  Settling(winsys::WindowSystem& ws, winsys::UserInput& input,
           winsys::Clock& clock, unsigned waitMs)
      : ws_(ws), input_(input), clock_(clock), waitMs_(waitMs) {}

  // The rule `rule` has just applied `preset` to h, which came to
  // `outcome`: h is watched for the rule's settling time, where it has
  // one and the resize was made or is still to come.
  void Start(winsys::Handle h, const presets::Rule& rule,
             const presets::Preset& preset, sizing::ResizeOutcome outcome,
             presets::Notify notify);
  // The window's box changed, as the system tells (Windows): looked at now;
  // from then on it is not looked at by the timer.
  void Moved(winsys::Handle h);
  // Its user changes it (a move or size loop began, a key or another of
  // this utility's programs sizes it), or it is gone: no longer watched.
  void Stop(winsys::Handle h) { watched_.erase(h); }
  // Looks at the windows that the system does not tell of, and ends the
  // settling times that are up.
  void Look();

  bool Any() const { return !watched_.empty(); }
  // When to call Look next, from now: every kLookEveryMs while a window is
  // looked at by the timer, else when the first settling time ends; none
  // while nothing is watched.
  std::optional<unsigned> NextLookInMs();
  // The notices of the windows given up since the last call.
  std::vector<Notice> TakeNotices() { return std::exchange(notices_, {}); }

 private:
  struct Watched {
    std::u16string rule;
    presets::Preset preset;
    presets::Notify notify = presets::Notify::kProblems;
    std::uint64_t untilMs = 0;
    int applications = 1;
    // The box as the last application left it; none until that resize is
    // known to be made.
    std::optional<winsys::Rect> left;
    bool told = false;  // the system tells of its changes
  };

  void LookAt(winsys::Handle h, Watched& watched);
  // Notes the box that the application just made left, at once or once
  // the window's program has answered, where the resize was queued.
  void NoteLeft(winsys::Handle h, Watched& watched,
                sizing::ResizeOutcome outcome);
  bool UsersChange(winsys::Handle h);
  void GiveUp(winsys::Handle h, const Watched& watched);

  winsys::WindowSystem& ws_;
  winsys::UserInput& input_;
  winsys::Clock& clock_;
  unsigned waitMs_;
  std::unordered_map<winsys::Handle, Watched> watched_;
  std::vector<Notice> notices_;
  // Whether this still exists, for an answer that comes after it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace keys
