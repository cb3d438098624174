// The rules at work: each window of another program that opens is looked
// at once it shows with its title, and given the first matching rule's
// preset, again only where its program puts back its own size within the
// rule's settling time (see Settling), never after, so that a rule never
// fights the user who sizes the window afterwards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/presets/preset.h"
#include "keys/notices.h"
#include "keys/resident.h"
#include "keys/settling.h"
#include "winsys/clock.h"
#include "winsys/user_input.h"
#include "winsys/winsys.h"

namespace keys {

// What the window system tells of a top-level window: besides its life,
// that its box changed, and that its user is about to change it (a move or
// size loop begins, or another of this utility's programs sizes it).
enum class WindowEvent {
  kCreated,
  kShown,
  kRetitled,
  kDestroyed,
  kMoved,
  kUserSizing
};

class RuleWatch {
 public:
  // A window created hidden or untitled is looked at again this long at
  // most, until it shows with its title; one still hidden then is let go.
  static constexpr unsigned kLookAgainForMs = 2000;
  // How often, meanwhile: the system's shortest timer, so that a window
  // that shows is sized soon after even where its showing is not signalled
  // (Wine 8).
  static constexpr unsigned kLookAgainEveryMs = 10;

  // Each resize waits `waitMs` at most for the window's program, by
  // `clock`, whose waits a key or a click cut short, as a key's resize
  // does: a program that does not answer has its resize queued.
  // A window that a rule has sized is watched for the rule's settling
  // time; `input` tells its user's changes from its program's.
  RuleWatch(winsys::WindowSystem& ws, winsys::UserInput& input,
            Resident& resident, winsys::Clock& clock, unsigned waitMs);
  ~RuleWatch();
  RuleWatch(const RuleWatch&) = delete;
  RuleWatch& operator=(const RuleWatch&) = delete;

  // Takes the rules of a reading. The windows open now count as opened:
  // those that no rule has sized get the first rule they match, where it
  // says `existing = yes`.
  std::vector<Notice> Load(const presets::Settings& settings);
  bool HasRules() const { return !rules_.empty(); }

  // What the system told; a window that has shown with its title is sized
  // now, where a rule calls for it. Called again from within a resize's
  // wait, it queues the event for after it.
  std::vector<Notice> OnEvent(WindowEvent event, winsys::Handle h);
  // Looks again at the windows that were hidden or untitled, and at those
  // settling.
  std::vector<Notice> LookAgain();
  // Whether any window waits to be looked at again.
  bool LooksAgain() const { return !pending_.empty(); }
  // When to call LookAgain next, from now; none while no window waits to be
  // looked at again nor settles.
  std::optional<unsigned> NextLookInMs();
  // Whether any window settles: only then is a change of a window's box
  // worth hearing of.
  bool Settles() const { return settling_.Any(); }
  // Where what a look that no call asked for, at a window whose program
  // has answered, is said.
  void SayLaterTo(std::function<void(const std::vector<Notice>&)> say) {
    sayLater_ = std::move(say);
  }

 private:
  enum class Stage { kPending, kDecided, kSized };
  struct Seen {
    winsys::ProcessId process = 0;
    Stage stage = Stage::kPending;
    std::uint64_t until = 0;  // for kPending
    bool asked = false;       // for kPending: its program asked to answer
  };

  void Handle(WindowEvent event, winsys::Handle h);
  void StartLooking(winsys::Handle h);
  void Decide(winsys::Handle h);
  void AskToAnswer(winsys::Handle h, Seen& seen);
  void Consider(winsys::Handle h, bool existingOnly);
  void Drain();
  void Prune();

  winsys::WindowSystem& ws_;
  Resident& resident_;
  winsys::Clock& clock_;
  unsigned waitMs_;
  Settling settling_;
  presets::Notify notify_ = presets::Notify::kProblems;
  std::vector<presets::Rule> rules_;
  std::vector<presets::Preset> presets_;
  // Every window seen since it opened, until it is destroyed; the closed
  // ones are dropped whenever the record has doubled.
  std::unordered_map<winsys::Handle, Seen> record_;
  std::size_t pruneAt_ = kFirstPrune;
  static constexpr std::size_t kFirstPrune = 1024;
  std::vector<winsys::Handle> pending_;
  // Events that came while a resize was awaited.
  std::vector<std::pair<WindowEvent, winsys::Handle>> queued_;
  bool busy_ = false;
  std::vector<Notice> notices_;
  std::function<void(const std::vector<Notice>&)> sayLater_;
  // Whether this watch still exists, for an answer that comes after it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace keys
