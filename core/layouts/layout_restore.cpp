#include "core/layouts/layout_restore.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "core/layouts/layout_place.h"
#include "core/selection/window_facts.h"
#include "core/selection/window_list.h"
#include "core/selection/window_program.h"
#include "core/sizing/awaited_resize.h"
#include "core/sizing/box_sizing.h"
#include "core/sizing/restore.h"

namespace layouts {

namespace {

using selection::WindowState;

winsys::Point CornerOf(const winsys::Rect& r) { return {r.Left, r.Top}; }

// Whether the box's top row lies on a monitor: then so does its title bar,
// and the box can be given as it is, without SizeBox's guard.
bool TopOnAMonitor(winsys::WindowSystem& ws, const winsys::Rect& box) {
  return ws.OnAMonitor({box.Left, box.Top, box.Right, box.Top + 1});
}

// Gives the box one by one through SizeBox: for what the boxes given all at
// once did not take as asked, or could not be given so.
void SizeAlone(winsys::WindowSystem& ws, winsys::Handle h,
               const sizing::Deadline& deadline, RestoredWindow& result) {
  const sizing::BoxResult sized = sizing::SizeBox(
      ws, h,
      {base::SizeOf(result.asked), sizing::Box::kOuter, CornerOf(result.asked)},
      deadline);
  result.outcome = sized.outcome;
  if (sized.outcome == sizing::ResizeOutcome::kApplied)
    result.readBack = winsys::Rect{sized.corner.X, sized.corner.Y,
                                   sized.corner.X + sized.size.width,
                                   sized.corner.Y + sized.size.height};
}

// The restore's steps over the found windows, each step for all of them:
// out of their states, their boxes given at once and awaited together (so
// that their programs make them side by side), the size notifications
// alike, then the saved states put back.
class Restorer {
 public:
  Restorer(winsys::WindowSystem& ws, const RestoreWaits& waits)
      : ws_(ws), waits_(waits) {}

  void Add(winsys::Handle h, const SavedWindow& saved, RestoredWindow& result) {
    found_.push_back({h, &saved, &result});
  }

  void Run() {
    LeaveStates();
    GiveBoxes();
    Notify();
    PutStatesBack();
  }

 private:
  struct Found {
    winsys::Handle h;
    const SavedWindow* saved;
    RestoredWindow* result;
  };

  sizing::Deadline FromNow() {
    return {waits_.clock, waits_.clock.NowMs() + waits_.timeoutMs};
  }

  // A maximised or minimised window takes no box: restored first, one by
  // one; a program that has not answered one window is not waited for
  // again.
  void LeaveStates() {
    std::vector<winsys::ProcessId> notAnswering;
    for (Found& f : found_) {
      if (selection::StateOf(ws_, f.h) == WindowState::kNormal) continue;
      const winsys::ProcessId process = ws_.WindowProcessId(f.h);
      const bool waitedFor = std::find(notAnswering.begin(), notAnswering.end(),
                                       process) != notAnswering.end();
      const sizing::Deadline deadline =
          waitedFor ? sizing::Deadline{waits_.clock, 0} : FromNow();
      f.result->outcome =
          sizing::ResizeOutcomeOf(sizing::RestoreAwaited(ws_, f.h, deadline));
      if (f.result->outcome != sizing::ResizeOutcome::kQueued) continue;
      if (!waitedFor) notAnswering.push_back(process);
      // Its program takes the box after the restore once it answers.
      sizing::ResizeAwaited(ws_, f.h, CornerOf(f.result->asked),
                            base::SizeOf(f.result->asked), {waits_.clock, 0});
    }
  }

  void GiveBoxes() {
    std::vector<sizing::Resize> resizes;
    std::vector<Found*> given;
    for (Found& f : found_) {
      if (f.result->outcome != sizing::ResizeOutcome::kApplied) continue;
      if (!TopOnAMonitor(ws_, f.result->asked)) {
        SizeAlone(ws_, f.h, FromNow(), *f.result);
        continue;
      }
      resizes.push_back(
          {f.h, CornerOf(f.result->asked), base::SizeOf(f.result->asked)});
      given.push_back(&f);
    }
    const std::vector<sizing::ResizeOutcome> outcomes =
        sizing::ResizeAllAwaited(ws_, resizes, FromNow());
    for (std::size_t i = 0; i < given.size(); ++i) {
      Found& f = *given[i];
      f.result->outcome = outcomes[i];
      if (outcomes[i] != sizing::ResizeOutcome::kApplied) continue;
      // A frame or a scale that changed with the move, or a program that
      // limits the size: measured and corrected by SizeBox.
      winsys::Rect now;
      if (ws_.GetWindowRect(f.h, now) && now == f.result->asked) {
        f.result->readBack = now;
        toNotify_.push_back(&f);
      } else {
        SizeAlone(ws_, f.h, FromNow(), *f.result);
      }
    }
  }

  void Notify() {
    std::vector<winsys::Handle> windows;
    for (const Found* f : toNotify_) windows.push_back(f->h);
    const std::vector<sizing::Awaited> told =
        sizing::NotifyAllAwaited(ws_, windows, FromNow());
    for (std::size_t i = 0; i < told.size(); ++i)
      if (told[i] == sizing::Awaited::kInterrupted)
        toNotify_[i]->result->outcome = sizing::ResizeOutcome::kInterrupted;
  }

  void PutStatesBack() {
    for (Found& f : found_) {
      RestoredWindow& result = *f.result;
      const std::optional<winsys::ShowState> show =
          selection::ShowStateOf(f.saved->state);
      if (show && result.outcome == sizing::ResizeOutcome::kApplied)
        result.outcome = sizing::ResizeOutcomeOf(
            sizing::ShowAwaited(ws_, f.h, *show, FromNow()));
      else if (show && result.outcome == sizing::ResizeOutcome::kQueued)
        ws_.ShowAs(f.h, *show);
      result.state = selection::StateOf(ws_, f.h);
      result.took = result.outcome == sizing::ResizeOutcome::kApplied &&
                    result.readBack == result.asked &&
                    result.state == f.saved->state;
    }
  }

  winsys::WindowSystem& ws_;
  const RestoreWaits& waits_;
  std::vector<Found> found_;
  std::vector<Found*> toNotify_;
};

}  // namespace

std::vector<Candidate> DescribeCandidates(
    winsys::WindowSystem& ws, std::span<const winsys::Handle> windows) {
  // A program's name read once, for all its windows.
  std::unordered_map<winsys::ProcessId, std::u16string> programs;
  std::vector<Candidate> candidates;
  for (const winsys::Handle h : windows) {
    Candidate c;
    c.window = h;
    if (!ws.GetWindowRect(h, c.rect)) continue;  // closed since it was listed
    // Copied without asking its length, a message that its program would
    // answer only in its turn: a layout reads every window.
    c.title = SavedTitle(selection::CopiedTitle(ws, h));
    c.windowClass = ws.ClassName(h);
    const winsys::ProcessId process =
        selection::AppProcessId(ws, h, c.windowClass);
    auto program = programs.find(process);
    if (program == programs.end())
      program = programs.emplace(process, ws.ProcessName(process)).first;
    c.program = program->second;
    candidates.push_back(std::move(c));
  }
  return candidates;
}

Layout CaptureLayout(winsys::WindowSystem& ws,
                     std::span<const winsys::Handle> windows,
                     std::u16string name) {
  Layout layout;
  layout.name = std::move(name);
  for (const winsys::Monitor& monitor : ws.Monitors())
    layout.screens.push_back(monitor.rect);
  for (Candidate& c : DescribeCandidates(ws, windows)) {
    SavedWindow saved{std::move(c.program), std::move(c.windowClass),
                      std::move(c.title), c.rect,
                      selection::StateOf(ws, c.window)};
    if (saved.state != WindowState::kNormal) {
      if (winsys::Rect normal; ws.RestoredRect(c.window, normal))
        saved.box = normal;
    }
    if (IsSavable(saved)) layout.windows.push_back(std::move(saved));
  }
  return layout;
}

LayoutRestore RestoreLayout(winsys::WindowSystem& ws, const Layout& layout,
                            std::span<const winsys::Handle> windows,
                            const RestoreWaits& waits) {
  const std::vector<Candidate> candidates = DescribeCandidates(ws, windows);
  const std::vector<WindowMatch> matches =
      MatchLayout(layout.windows, candidates);
  const std::vector<winsys::Monitor> monitors = ws.Monitors();
  LayoutRestore restore;
  restore.windows.resize(layout.windows.size());
  Restorer restorer(ws, waits);
  for (std::size_t i = 0; i < layout.windows.size(); ++i) {
    const SavedWindow& saved = layout.windows[i];
    RestoredWindow& result = restore.windows[i];
    result.asked = PlaceOnMonitors(saved.box, layout.screens, monitors);
    result.movedToMonitor = result.asked != saved.box;
    result.sameTitle = matches[i].sameTitle;
    for (const std::size_t tied : matches[i].tiedWith)
      result.tiedWith.push_back(candidates[tied]);
    if (!matches[i].candidate) continue;
    result.found = candidates[*matches[i].candidate];
    restorer.Add(result.found->window, saved, result);
  }
  if (!waits.matchOnly) restorer.Run();
  return restore;
}

}  // namespace layouts
