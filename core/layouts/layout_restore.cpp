#include "core/layouts/layout_restore.h"

#include <algorithm>
#include <utility>

#include "core/layouts/layout_place.h"
#include "core/sizing/awaited_resize.h"
#include "core/sizing/box_sizing.h"
#include "core/sizing/restore.h"

namespace layouts {

namespace {

using selection::WindowState;

SavedState SavedStateOf(WindowState state) {
  switch (state) {
    case WindowState::kMaximized:
      return SavedState::kMaximized;
    case WindowState::kMinimized:
      return SavedState::kMinimized;
    case WindowState::kNormal:
      break;
  }
  return SavedState::kNormal;
}

std::optional<winsys::ShowState> ShowStateOf(SavedState state) {
  if (state == SavedState::kMaximized) return winsys::ShowState::kMaximized;
  if (state == SavedState::kMinimized) return winsys::ShowState::kMinimized;
  return {};
}

sizing::ResizeOutcome OutcomeOf(sizing::RestoreOutcome outcome) {
  switch (outcome) {
    case sizing::RestoreOutcome::kNotAnswering:
      return sizing::ResizeOutcome::kQueued;
    case sizing::RestoreOutcome::kInterrupted:
      return sizing::ResizeOutcome::kInterrupted;
    case sizing::RestoreOutcome::kGone:
      return sizing::ResizeOutcome::kGone;
    case sizing::RestoreOutcome::kRestored:
    case sizing::RestoreOutcome::kStillInState:
      break;
  }
  return sizing::ResizeOutcome::kApplied;
}

// Gives one found window its box and then its saved state.
void Restore(winsys::WindowSystem& ws, winsys::Handle h,
             const SavedWindow& saved, const sizing::Deadline& deadline,
             RestoredWindow& result) {
  const base::Size size{result.asked.Right - result.asked.Left,
                        result.asked.Bottom - result.asked.Top};
  const winsys::Point corner{result.asked.Left, result.asked.Top};
  // Out of its state first: a maximised or minimised window takes no box.
  result.outcome = OutcomeOf(sizing::RestoreAwaited(ws, h, deadline));
  if (result.outcome == sizing::ResizeOutcome::kApplied) {
    const sizing::BoxResult sized =
        sizing::SizeBox(ws, h, {size, sizing::Box::kOuter, corner}, deadline);
    result.outcome = sized.outcome;
    if (sized.outcome == sizing::ResizeOutcome::kApplied)
      result.readBack = winsys::Rect{sized.corner.X, sized.corner.Y,
                                     sized.corner.X + sized.size.width,
                                     sized.corner.Y + sized.size.height};
  } else if (result.outcome == sizing::ResizeOutcome::kQueued) {
    // Its program takes the box after the restore once it answers.
    sizing::ResizeAwaited(ws, h, corner, size, {deadline.clock, 0});
  }
  const std::optional<winsys::ShowState> show = ShowStateOf(saved.state);
  if (show && result.outcome == sizing::ResizeOutcome::kApplied)
    result.outcome = OutcomeOf(sizing::ShowAwaited(ws, h, *show, deadline));
  else if (show && result.outcome == sizing::ResizeOutcome::kQueued)
    ws.ShowAs(h, *show);
  result.state = selection::StateOf(ws, h);
  result.took = result.outcome == sizing::ResizeOutcome::kApplied &&
                result.readBack == result.asked &&
                SavedStateOf(result.state) == saved.state;
}

}  // namespace

std::vector<Candidate> DescribeCandidates(
    winsys::WindowSystem& ws, std::span<const winsys::Handle> windows) {
  std::vector<Candidate> candidates;
  for (selection::WindowFacts& facts : selection::DescribeWindows(
           ws, std::vector<winsys::Handle>(windows.begin(), windows.end())))
    candidates.push_back({facts.window, std::move(facts.processName),
                          ws.ClassName(facts.window), SavedTitle(facts.title),
                          facts.rect});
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
                      SavedStateOf(selection::StateOf(ws, c.window))};
    if (saved.state != SavedState::kNormal) {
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
  std::vector<winsys::ProcessId> notAnswering;
  LayoutRestore restore;
  for (std::size_t i = 0; i < layout.windows.size(); ++i) {
    const SavedWindow& saved = layout.windows[i];
    RestoredWindow& result = restore.windows.emplace_back();
    result.asked = PlaceOnMonitors(saved.box, layout.screens, monitors);
    result.movedToMonitor = result.asked != saved.box;
    result.sameTitle = matches[i].sameTitle;
    for (const std::size_t tied : matches[i].tiedWith)
      result.tiedWith.push_back(candidates[tied]);
    if (!matches[i].candidate) continue;
    result.found = candidates[*matches[i].candidate];
    const winsys::Handle h = result.found->window;
    result.state = selection::StateOf(ws, h);
    if (waits.matchOnly) continue;
    const winsys::ProcessId process = ws.WindowProcessId(h);
    const bool waitedFor = std::find(notAnswering.begin(), notAnswering.end(),
                                     process) != notAnswering.end();
    const std::uint64_t deadline =
        waitedFor ? 0 : waits.clock.NowMs() + waits.timeoutMs;
    Restore(ws, h, saved, {waits.clock, deadline}, result);
    if (result.outcome == sizing::ResizeOutcome::kQueued && !waitedFor)
      notAnswering.push_back(process);
  }
  return restore;
}

}  // namespace layouts
