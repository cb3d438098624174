/*
 * Remembers where windows were and puts them back. Snapshot makes an entry before a change, Push
 * keeps it, PopLive takes it off for good, and PutBack applies it, so an undo that fails is not
 * offered again.
 */
#include "keys/undo_stack.h"

#include "core/sizing/restore.h"

namespace keys {

std::optional<UndoEntry> Snapshot(winsys::WindowSystem& ws, winsys::Handle h) {
  UndoEntry entry;
  entry.window = h;
  if (!ws.GetWindowRect(h, entry.rect)) return std::nullopt;
  if (ws.IsMinimized(h))
    entry.state = selection::WindowState::kMinimized;
  else if (ws.IsMaximized(h))
    entry.state = selection::WindowState::kMaximized;
  return entry;
}

void UndoStack::Push(const UndoEntry& entry) {
  entries_.push_front(entry);
  // The eleventh entry pushes out the first.
  if (entries_.size() > kDepth) entries_.pop_back();
}

std::optional<UndoEntry> UndoStack::PopLive(winsys::WindowSystem& ws) {
  while (!entries_.empty()) {
    const UndoEntry entry = entries_.front();
    entries_.pop_front();
    if (ws.IsWindow(entry.window)) return entry;
  }
  return std::nullopt;
}

sizing::ResizeOutcome PutBack(winsys::WindowSystem& ws, const UndoEntry& entry,
                              const sizing::Deadline& deadline) {
  const winsys::Handle h = entry.window;
  // Restoring comes first because the window was normal when remembered and isn't now. An entry
  // taken from a maximised window skips this step.
  if (entry.state == selection::WindowState::kNormal &&
      (ws.IsMinimized(h) || ws.IsMaximized(h))) {
    switch (sizing::RestoreAwaited(ws, h, deadline)) {
      case sizing::RestoreOutcome::kInterrupted:
        return sizing::ResizeOutcome::kInterrupted;
      case sizing::RestoreOutcome::kGone:
        return sizing::ResizeOutcome::kGone;
      // Other outcomes of the restore don't stop the undo; the resize below decides the result.
      default:
        break;
    }
  }
  const sizing::ResizeOutcome outcome = sizing::ResizeAwaited(
      ws, h, winsys::Point{entry.rect.Left, entry.rect.Top},
      {base::Width(entry.rect), base::Height(entry.rect)}, deadline);
  // A resize that went through still counts as interrupted if the wait after it is cut short.
  if (outcome == sizing::ResizeOutcome::kApplied &&
      sizing::NotifyAwaited(ws, h, deadline) == sizing::Awaited::kInterrupted)
    return sizing::ResizeOutcome::kInterrupted;
  return outcome;
}

}  // namespace keys
