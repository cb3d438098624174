#include "keys/resident.h"

#include <algorithm>

#include "base/text.h"
#include "core/layouts/layout_match.h"
#include "core/layouts/layout_place.h"
#include "core/layouts/layout_restore.h"
#include "core/presets/apply_preset.h"
#include "core/selection/window_list.h"
#include "core/sizing/box_sizing.h"
#include "keys/layout_for_display.h"
#include "keys/listed_windows.h"

namespace keys {

namespace {

constexpr std::size_t kCycledKept = 64;

// The rectangle and state the snapshot read, so that the preset does not
// read them again.
presets::KnownOfWindow KnownOf(const std::optional<WindowPlace>& before,
                               std::optional<presets::LastAsked> last) {
  if (!before) return {last, std::nullopt, std::nullopt};
  return {last, before->state, before->rect};
}

}  // namespace

std::optional<Notice> Resident::Load(const presets::Settings& settings,
                                     std::u16string_view path) {
  std::vector<std::u16string> taken =
      registry_.Register(BindKeys(settings, registry_.Bindings()));
  notify_ = settings.keys.notify;
  presets_ = settings.presets;
  layouts_ = settings.layouts;
  rules_ = static_cast<int>(settings.rules.size());
  const bool changed = settings.faults != faults_ || taken != taken_;
  faults_ = settings.faults;
  taken_ = std::move(taken);
  if (!changed || (faults_.empty() && taken_.empty())) return std::nullopt;
  return FaultsNotice(path, faults_, taken_);
}

std::optional<Notice> Resident::Apply(const TargetWindow& chosen,
                                      const presets::Preset& preset,
                                      const sizing::Deadline& deadline) {
  const winsys::Handle target = chosen.window;
  if (target == 0) return NoWindowNotice(notify_);
  if (sizingForUser_) sizingForUser_(target);
  std::optional<WindowPlace> before = Snapshot(ws_, target);
  const std::function<WindowNames()> names = NamesLater(chosen);
  // The rights explain a refusal, and the program's name goes into a
  // notice: both are read after the resize, which they would only delay.
  const presets::PresetResult result = presets::ApplyPreset(
      ws_, target, preset, deadline, presets::RightsRead::kOnRefusal,
      KnownOf(before, LastAskedOf(chosen, preset)));
  RememberAsked(target, preset, result);
  KeepForUndo(before, result);
  // Where the resize was queued and not yet awaited to its end; a restore
  // cut short sent no resize, and says what it does now.
  if (result.outcome == sizing::ResizeOutcome::kInterrupted &&
      result.restore != sizing::RestoreOutcome::kInterrupted &&
      notify_ != presets::Notify::kNone) {
    cutShort_.Add(
        ws_, target, deadline.deadlineMs,
        [this, target, names, preset, result](sizing::ResizeOutcome later) {
          return SettledNotice(target, names, preset, result, later);
        });
    return std::nullopt;
  }
  return PresetNotice(notify_, names, preset, result);
}

std::optional<Notice> Resident::SettledNotice(
    winsys::Handle target, const std::function<WindowNames()>& names,
    const presets::Preset& preset, presets::PresetResult result,
    sizing::ResizeOutcome outcome) {
  result.outcome = outcome;
  // Read now: the resize may have been made only after the wait.
  if (outcome == sizing::ResizeOutcome::kApplied) {
    const std::optional<base::Size> size =
        sizing::MeasureBoxSize(ws_, target, result.box.measured);
    if (size)
      result.box.size = *size;
    else
      result.outcome = sizing::ResizeOutcome::kGone;
  }
  return PresetNotice(notify_, names, preset, result);
}

Resident::RuleApplied Resident::ApplyRule(winsys::Handle window,
                                          const presets::Preset& preset,
                                          const sizing::Deadline& deadline) {
  std::optional<WindowPlace> before = Snapshot(ws_, window);
  const std::function<WindowNames()> names = NamesLater(TargetOf(ws_, window));
  const presets::PresetResult result =
      presets::ApplyPreset(ws_, window, preset, deadline,
                           presets::RightsRead::kFirst, KnownOf(before, {}));
  KeepForUndo(before, result);
  return {RuleNotice(notify_, names, preset, result), result.outcome};
}

void Resident::KeepForUndo(std::optional<WindowPlace> before,
                           const presets::PresetResult& result) {
  // A resize that is queued still comes, so it too can be undone.
  if (!before || result.outcome == sizing::ResizeOutcome::kGone ||
      result.outcome == sizing::ResizeOutcome::kRefused)
    return;
  // A minimised or maximised window is put back with its normal
  // rectangle: the one it had once the preset restored it.
  if (result.restoredRect) before->rect = *result.restoredRect;
  undo_.Push(*before);
}

std::optional<presets::LastAsked> Resident::LastAskedOf(
    const TargetWindow& target, const presets::Preset& preset) {
  const auto it = cycled_.find(target.window);
  if (it == cycled_.end() || it->second.process != target.process ||
      !text::SameIgnoringCase(it->second.preset, preset.name))
    return std::nullopt;
  return it->second.last;
}

void Resident::RememberAsked(winsys::Handle target,
                             const presets::Preset& preset,
                             const presets::PresetResult& result) {
  if (preset.sizes.size() < 2 ||
      result.outcome == sizing::ResizeOutcome::kGone ||
      result.outcome == sizing::ResizeOutcome::kRefused) {
    cycled_.erase(target);
    return;
  }
  // A resize still to come is taken to give what was asked.
  const base::Size got = result.outcome == sizing::ResizeOutcome::kApplied
                             ? result.box.size
                             : result.asked;
  cycled_[target] = {
      ws_.WindowProcessId(target), preset.name, {result.asked, got}};
  // The closed windows' go once there are many.
  if (cycled_.size() > kCycledKept)
    std::erase_if(
        cycled_, [&](const auto& entry) { return !ws_.IsWindow(entry.first); });
}

std::function<WindowNames()> Resident::NamesLater(const TargetWindow& target) {
  // Its title and process, read without a message to its program, still
  // name a window that closes before its notice.
  WindowNames early{target.title, {}};
  const winsys::Handle h = target.window;
  const winsys::ProcessId process = target.process;
  return [this, h, early, process]() mutable {
    if (ws_.IsWindow(h)) return NamesOf(ws_, h);
    early.program = ws_.ProcessName(process);
    return early;
  };
}

void Resident::RestoreLayout(const layouts::Layout& layout,
                             const sizing::Deadline& deadline) {
  const std::vector<layouts::Candidate> candidates =
      layouts::DescribeCandidates(ws_, ListedWindows(ws_));
  const std::vector<layouts::WindowMatch> matches =
      layouts::MatchLayout(layout.windows, candidates);
  const std::vector<winsys::Monitor> monitors = ws_.Monitors();
  std::vector<PlaceReport> reports;
  std::vector<WindowPlace> before;
  for (std::size_t i = 0; i < layout.windows.size(); ++i) {
    const layouts::SavedWindow& saved = layout.windows[i];
    if (!matches[i].candidate) {
      reports.push_back({{saved.title, saved.program}, {}});
      continue;
    }
    const layouts::Candidate& found = candidates[*matches[i].candidate];
    if (sizingForUser_) sizingForUser_(found.window);
    if (std::optional<WindowPlace> entry = Snapshot(ws_, found.window)) {
      // A minimised or maximised one comes back to its normal rectangle.
      if (winsys::Rect normal;
          entry->state != selection::WindowState::kNormal &&
          ws_.RestoredRect(found.window, normal))
        entry->rect = normal;
      before.push_back(*entry);
    }
    reports.push_back({{found.title, found.program},
                       PlaceResult{{found.window,
                                    layouts::PlaceOnMonitors(
                                        saved.box, layout.screens, monitors),
                                    saved.state}}});
  }
  undo_.PushChange(std::move(before));
  places_.Start(ws_, u"расположение «" + layout.name + u"»", std::move(reports),
                deadline.clock.NowMs() + kLayoutAnswerMs);
}

bool Resident::RestoreLayoutForDisplay(const sizing::Deadline& deadline) {
  const layouts::Layout* layout = LayoutForDisplay(layouts_, ws_.Monitors());
  if (!layout) return false;
  RestoreLayout(*layout, deadline);
  return true;
}

bool Resident::HasAutoLayouts() const {
  return std::ranges::any_of(
      layouts_, [](const layouts::Layout& l) { return l.autoRestore; });
}

std::vector<Notice> Resident::Settle(std::uint64_t nowMs) {
  std::vector<Notice> notices = cutShort_.Settle(ws_, nowMs);
  for (Notice& notice : places_.Settle(ws_, nowMs, notify_))
    notices.push_back(std::move(notice));
  return notices;
}

std::optional<Notice> Resident::Undo(const sizing::Deadline& deadline) {
  const std::vector<WindowPlace> change = undo_.PopLive(ws_);
  if (change.empty()) return UndoNotice(notify_, std::nullopt, {});
  if (change.size() > 1) {
    UndoChange(change, deadline.clock.NowMs());
    return std::nullopt;
  }
  const std::optional<WindowPlace> entry = change.front();
  if (sizingForUser_) sizingForUser_(entry->window);
  const WindowNames names = NamesOf(ws_, entry->window);
  const sizing::ResizeOutcome outcome = PutBack(ws_, *entry, deadline);
  if (outcome == sizing::ResizeOutcome::kInterrupted &&
      notify_ != presets::Notify::kNone) {
    cutShort_.Add(ws_, entry->window, deadline.deadlineMs,
                  [this, names](sizing::ResizeOutcome later) {
                    return UndoNotice(notify_, names, later);
                  });
    return std::nullopt;
  }
  return UndoNotice(notify_, names, outcome);
}

void Resident::UndoChange(const std::vector<WindowPlace>& change,
                          std::uint64_t nowMs) {
  std::vector<PlaceReport> reports;
  for (const WindowPlace& entry : change) {
    if (sizingForUser_) sizingForUser_(entry.window);
    reports.push_back({NamesOf(ws_, entry.window),
                       PlaceResult{{entry.window, entry.rect, entry.state}}});
  }
  places_.Start(ws_, u"прежние места окон", std::move(reports),
                nowMs + kLayoutAnswerMs);
}

std::u16string Resident::Tooltip() const {
  int onKeys = 0;
  for (int id = 1; id <= static_cast<int>(registry_.Bindings().size()); ++id)
    if (const Binding* b = registry_.Find(id);
        b && b->action == Action::kPreset)
      ++onKeys;
  return TooltipText(onKeys, static_cast<int>(layouts_.size()), rules_,
                     static_cast<int>(faults_.size()));
}

}  // namespace keys
