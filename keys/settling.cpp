#include "keys/settling.h"

#include <algorithm>
#include <variant>

#include "core/presets/apply_preset.h"

namespace keys {

namespace {

// A preset that keeps the window where it stands has only its size to
// hold: the program may move it as it likes.
bool SameBox(const winsys::Rect& now, const winsys::Rect& left,
             const presets::Preset& preset) {
  if (!std::holds_alternative<std::monostate>(preset.place)) return now == left;
  return now.Right - now.Left == left.Right - left.Left &&
         now.Bottom - now.Top == left.Bottom - left.Top;
}

bool Made(sizing::ResizeOutcome outcome) {
  return outcome == sizing::ResizeOutcome::kApplied ||
         outcome == sizing::ResizeOutcome::kQueued ||
         outcome == sizing::ResizeOutcome::kInterrupted;
}

}  // namespace

void Settling::Start(winsys::Handle h, const presets::Rule& rule,
                     const presets::Preset& preset,
                     sizing::ResizeOutcome outcome, presets::Notify notify) {
  if (rule.settleMs <= 0 || !Made(outcome)) return;
  Watched& watched = watched_[h];
  watched = {};
  watched.rule = rule.name;
  watched.preset = preset;
  watched.notify = notify;
  watched.untilMs = clock_.NowMs() + static_cast<std::uint64_t>(rule.settleMs);
  NoteLeft(h, watched, outcome);
}

void Settling::NoteLeft(winsys::Handle h, Watched& watched,
                        sizing::ResizeOutcome outcome) {
  watched.left.reset();
  winsys::Rect rect;
  if (outcome == sizing::ResizeOutcome::kApplied &&
      ws_.GetWindowRect(h, rect)) {
    watched.left = rect;
    return;
  }
  // Its program answers once it has made the resize queued before.
  const int application = watched.applications;
  ws_.SendMessageWithAnswer(
      h, winsys::kWmNull, 0, 0,
      [this, h, application, alive = std::weak_ptr(alive_)] {
        if (alive.expired()) return;
        const auto it = watched_.find(h);
        winsys::Rect made;
        if (it != watched_.end() && it->second.applications == application &&
            ws_.GetWindowRect(h, made))
          it->second.left = made;
      });
}

void Settling::Moved(winsys::Handle h) {
  const auto it = watched_.find(h);
  if (it == watched_.end()) return;
  it->second.told = true;
  LookAt(h, it->second);
}

void Settling::Look() {
  const std::uint64_t now = clock_.NowMs();
  std::erase_if(watched_, [now](const auto& entry) {
    return now >= entry.second.untilMs;
  });
  std::vector<winsys::Handle> looked;
  for (const auto& [h, watched] : watched_)
    if (!watched.told) looked.push_back(h);
  for (const winsys::Handle h : looked)
    if (const auto it = watched_.find(h); it != watched_.end())
      LookAt(h, it->second);
}

void Settling::LookAt(winsys::Handle h, Watched& watched) {
  if (clock_.NowMs() >= watched.untilMs) {
    watched_.erase(h);
    return;
  }
  if (!watched.left) return;
  // The one question of a look that finds nothing changed.
  winsys::Rect now;
  if (!ws_.GetWindowRect(h, now)) {
    watched_.erase(h);
    return;
  }
  if (SameBox(now, *watched.left, watched.preset)) return;
  if (UsersChange(h)) {
    watched_.erase(h);
    return;
  }
  if (watched.applications >= kMostApplications) {
    GiveUp(h, watched);
    watched_.erase(h);
    return;
  }
  ++watched.applications;
  // Not kept for undo: undo gives back what the window opened with, before
  // the rule's first application.
  const presets::PresetResult result = presets::ApplyPreset(
      ws_, h, watched.preset, {clock_, clock_.NowMs() + waitMs_});
  if (!Made(result.outcome)) {
    watched_.erase(h);
    return;
  }
  NoteLeft(h, watched, result.outcome);
}

bool Settling::UsersChange(winsys::Handle h) {
  // A window minimised or maximised is left in that state, whoever chose
  // it, as a rule leaves a window that opens so; a click on its caption's
  // buttons is over before the change is seen.
  return ws_.ShownAs(h) || input_.InMoveOrSize(h) || input_.AnyHeld();
}

void Settling::GiveUp(winsys::Handle h, const Watched& watched) {
  if (std::optional<Notice> notice =
          GaveUpNotice(watched.notify, NamesOf(ws_, h), watched.rule))
    notices_.push_back(std::move(*notice));
}

std::optional<unsigned> Settling::NextLookInMs() {
  if (watched_.empty()) return std::nullopt;
  const std::uint64_t now = clock_.NowMs();
  std::uint64_t first = watched_.begin()->second.untilMs;
  for (const auto& [h, watched] : watched_) {
    if (!watched.told) return kLookEveryMs;
    first = std::min(first, watched.untilMs);
  }
  return static_cast<unsigned>(first > now ? first - now : 0);
}

}  // namespace keys
