#include "keys/rule_watch.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "core/selection/window_list.h"
#include "core/selection/window_match.h"
#include "core/selection/window_program.h"
#include "keys/restored_size.h"
#include "keys/rule_match.h"

namespace keys {

namespace {

// This utility's own programs, whose windows no rule sizes.
bool IsOurProgram(std::u16string_view process) {
  return selection::IsProgramNamed(process, u"sizer") ||
         selection::IsProgramNamed(process, u"sizer-keys");
}

}  // namespace

RuleWatch::RuleWatch(winsys::WindowSystem& ws, winsys::UserInput& input,
                     Resident& resident, winsys::Clock& clock, unsigned waitMs)
    : ws_(ws),
      resident_(resident),
      clock_(clock),
      waitMs_(waitMs),
      settling_(ws, input, clock, waitMs) {
  resident_.TellSizingForUser(
      [this](winsys::Handle h) { OnEvent(WindowEvent::kUserSizing, h); });
}

RuleWatch::~RuleWatch() { resident_.TellSizingForUser(nullptr); }

std::vector<Notice> RuleWatch::Load(const presets::Settings& settings) {
  rules_ = settings.rules;
  notify_ = settings.keys.notify;
  presets_ = settings.presets;
  // Without rules no window is heard of, and none need be known.
  if (rules_.empty()) return {};
  // Only a rule that says so sizes a window open now: without one, what a
  // window is (its program's name above all, which takes a few calls to
  // read) need not be known.
  const bool anyExisting = std::ranges::any_of(
      rules_, [](const presets::Rule& rule) { return rule.existing; });
  busy_ = true;
  for (const selection::WindowEntry& entry :
       selection::ListOtherProgramsWindows(ws_, selection::WalkStartAtTop(ws_),
                                           0)) {
    const winsys::Handle h = entry.window;
    const winsys::ProcessId process = ws_.WindowProcessId(h);
    auto [it, added] = record_.try_emplace(h, Seen{process, Stage::kDecided});
    if (!added && it->second.process != process)
      it->second = {process, Stage::kDecided};
    // One still being looked at gets the new rules as it shows.
    if (anyExisting && it->second.stage == Stage::kDecided) Consider(h, true);
  }
  busy_ = false;
  Drain();
  Prune();
  return std::exchange(notices_, {});
}

std::vector<Notice> RuleWatch::OnEvent(WindowEvent event, winsys::Handle h) {
  queued_.emplace_back(event, h);
  if (!busy_) Drain();
  return busy_ ? std::vector<Notice>{} : std::exchange(notices_, {});
}

std::vector<Notice> RuleWatch::LookAgain() {
  if (busy_) return {};
  busy_ = true;
  const std::vector<winsys::Handle> looked = std::exchange(pending_, {});
  for (const winsys::Handle h : looked) Decide(h);
  settling_.Look();
  busy_ = false;
  Drain();
  return std::exchange(notices_, {});
}

std::optional<unsigned> RuleWatch::NextLookInMs() {
  if (!pending_.empty()) return kLookAgainEveryMs;
  return settling_.NextLookInMs();
}

void RuleWatch::Drain() {
  busy_ = true;
  // Handling one may queue more, which are handled in turn.
  for (std::size_t i = 0; i < queued_.size(); ++i) {
    const auto [event, h] = queued_[i];
    Handle(event, h);
  }
  queued_.clear();
  busy_ = false;
  for (Notice& notice : settling_.TakeNotices())
    notices_.push_back(std::move(notice));
}

void RuleWatch::Handle(WindowEvent event, winsys::Handle h) {
  switch (event) {
    case WindowEvent::kDestroyed:
      // Its handle may name a new window next.
      record_.erase(h);
      settling_.Stop(h);
      return;
    case WindowEvent::kMoved:
      settling_.Moved(h);
      return;
    case WindowEvent::kUserSizing:
      settling_.Stop(h);
      return;
    default:
      break;
  }
  if (rules_.empty() || !ws_.IsTopLevel(h)) return;
  const auto it = record_.find(h);
  if (event == WindowEvent::kCreated || it == record_.end() ||
      it->second.process != ws_.WindowProcessId(h)) {
    StartLooking(h);
  } else if (it->second.stage != Stage::kPending) {
    return;
  }
  Decide(h);
}

void RuleWatch::StartLooking(winsys::Handle h) {
  Seen& seen = record_[h];
  const bool wasPending = seen.stage == Stage::kPending && seen.until != 0;
  seen = {ws_.WindowProcessId(h), Stage::kPending,
          clock_.NowMs() + kLookAgainForMs};
  if (!wasPending) pending_.push_back(h);
  if (record_.size() >= pruneAt_) Prune();
}

void RuleWatch::Decide(winsys::Handle h) {
  const auto it = record_.find(h);
  if (it == record_.end() || it->second.stage != Stage::kPending) return;
  const bool visible = ws_.IsWindowVisible(h);
  const bool ready = visible && ws_.WindowTextLength(h) > 0;
  if (!ready && ws_.IsWindow(h) && clock_.NowMs() < it->second.until) {
    if (std::ranges::find(pending_, h) == pending_.end()) pending_.push_back(h);
    AskToAnswer(h, it->second);
    return;
  }
  std::erase(pending_, h);
  if (!visible || !ws_.IsWindow(h)) {
    // Not opened yet: a later show looks at it anew.
    record_.erase(it);
    return;
  }
  it->second.stage = Stage::kDecided;
  Consider(h, false);
}

void RuleWatch::AskToAnswer(winsys::Handle h, Seen& seen) {
  if (seen.asked) return;
  seen.asked = true;
  // Its program answers once it has done with what it was doing, such as
  // creating the window and showing it, as a window created visible is:
  // then it is looked at again at once, where nothing tells of its showing
  // (Wine 8). The timer's looks remain for a window shown later.
  ws_.SendMessageWithAnswer(
      h, winsys::kWmNull, 0, 0, [this, h, alive = std::weak_ptr(alive_)] {
        if (alive.expired()) return;
        const std::vector<Notice> notices = OnEvent(WindowEvent::kShown, h);
        if (!notices.empty() && sayLater_) sayLater_(notices);
      });
}

void RuleWatch::Consider(winsys::Handle h, bool existingOnly) {
  if (!selection::IsOtherProgramsWindow(ws_, h)) return;
  const selection::MatchFacts facts = selection::FactsOf(ws_, h);
  if (IsOurProgram(facts.process)) return;
  const presets::Rule* rule = FirstMatch(rules_, facts, IsMainWindow(ws_, h));
  if (!rule || (existingOnly && !rule->existing)) return;
  const presets::Preset* preset = presets::FindPreset(presets_, rule->preset);
  if (!preset) return;
  record_[h].stage = Stage::kSized;
  // A rule gives a window the preset's first size, however the window
  // opened.
  presets::Preset first = *preset;
  first.sizes.resize(1);
  // A window opened minimised or maximised keeps the state its user left
  // it in, unless its preset says in writing that it restores; it gets
  // the size for when it is restored, where the system lets it.
  if (ws_.ShownAs(h) && !(preset->restore && preset->restoreWritten)) {
    SetRestoredSize(ws_, h, first);
    return;
  }
  Resident::RuleApplied applied =
      resident_.ApplyRule(h, first, {clock_, clock_.NowMs() + waitMs_});
  if (applied.notice) notices_.push_back(std::move(*applied.notice));
  settling_.Start(h, *rule, first, applied.outcome, notify_);
}

void RuleWatch::Prune() {
  std::erase_if(record_, [&](const auto& entry) {
    return entry.second.stage != Stage::kPending && !ws_.IsWindow(entry.first);
  });
  pruneAt_ = std::max(kFirstPrune, record_.size() * 2);
}

}  // namespace keys
