/*
 * Records the place and state of windows before a change, keeps a bounded history of them and puts
 * them back. Snapshot makes one entry, PushChange stores the entries of one change together,
 * PopLive takes out the newest change that still has a window, and PutBack applies a single entry.
 */
#include "keys/undo_stack.h"

#include <utility>

#include "core/sizing/restore.h"

namespace keys {

std::optional<WindowPlace> Snapshot(winsys::WindowSystem& ws,
                                    winsys::Handle h) {
  WindowPlace entry;
  entry.window = h;
  if (!ws.GetWindowRect(h, entry.rect)) return std::nullopt;
  entry.state = selection::StateOf(ws, h);
  return entry;
}

void UndoStack::PushChange(std::vector<WindowPlace> windows) {
  if (windows.empty()) return;
  changes_.push_back(std::move(windows));
  // One push adds one change, so one erase is enough: the eleventh push drops the first.
  if (changes_.size() > kDepth) changes_.erase(changes_.begin());
}

std::vector<WindowPlace> UndoStack::PopLive(winsys::WindowSystem& ws) {
  while (!changes_.empty()) {
    std::vector<WindowPlace> windows = std::move(changes_.back());
    changes_.pop_back();
    std::erase_if(windows,
                  [&](const WindowPlace& e) { return !ws.IsWindow(e.window); });
    if (!windows.empty()) return windows;
  }
  return {};
}

sizing::ResizeOutcome PutBack(winsys::WindowSystem& ws,
                              const WindowPlace& entry,
                              const sizing::Deadline& deadline) {
  const winsys::Handle h = entry.window;
  const selection::WindowState now = selection::StateOf(ws, h);
  // Recorded normal but now maximised, the window is restored first; one that is normal now needs
  // no restore, whatever was recorded.
  if (now != entry.state && now != selection::WindowState::kNormal) {
    switch (sizing::RestoreAwaited(ws, h, deadline)) {
      case sizing::RestoreOutcome::kInterrupted:
        return sizing::ResizeOutcome::kInterrupted;
      case sizing::RestoreOutcome::kGone:
        return sizing::ResizeOutcome::kGone;
      default:
        break;
    }
  }
  const sizing::ResizeOutcome outcome = sizing::ResizeAwaited(
      ws, h, winsys::Point{entry.rect.Left, entry.rect.Top},
      {base::Width(entry.rect), base::Height(entry.rect)}, deadline);
  if (outcome != sizing::ResizeOutcome::kApplied) return outcome;
  // `now` was read before the restore above: a window recorded maximised and found minimised is
  // normal by this point, and goes on to ShowAwaited.
  if (entry.state == now || entry.state == selection::WindowState::kNormal)
    return sizing::NotifyAwaited(ws, h, deadline) ==
                   sizing::Awaited::kInterrupted
               ? sizing::ResizeOutcome::kInterrupted
               : outcome;
  // Neither normal nor the state it is in now: minimised or maximised.
  return sizing::ResizeOutcomeOf(sizing::ShowAwaited(
      ws, h, *selection::ShowStateOf(entry.state), deadline));
}

}  // namespace keys
