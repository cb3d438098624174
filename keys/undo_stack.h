// What the keys changed, so that undo can put it back: the last changes,
// newest first, each of one window or, for a layout, of several.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "core/selection/window_facts.h"
#include "core/sizing/awaited_resize.h"
#include "winsys/winsys.h"

namespace keys {

// A window's rectangle and state before a change: for a minimised or
// maximised one that a preset restored, the rectangle it had once restored.
struct UndoEntry {
  winsys::Handle window = 0;
  winsys::Rect rect;
  selection::WindowState state = selection::WindowState::kNormal;
};

// The window as it is now; none when it cannot be measured.
std::optional<UndoEntry> Snapshot(winsys::WindowSystem& ws, winsys::Handle h);

class UndoStack {
 public:
  static constexpr std::size_t kDepth = 10;

  // Forgets the oldest beyond kDepth.
  void Push(const UndoEntry& entry) { PushChange({entry}); }
  // A change of several windows at once, undone in one step; none for no
  // window.
  void PushChange(std::vector<UndoEntry> windows);
  // The windows still there of the newest change of which any is; changes
  // whose windows have all closed since are dropped on the way. Empty when
  // there is none.
  std::vector<UndoEntry> PopLive(winsys::WindowSystem& ws);

 private:
  std::deque<std::vector<UndoEntry>> changes_;
};

// Gives the window back its rectangle and its state: out of a state it has
// been put in since, and into the minimised or maximised one it had, with
// its rectangle as the one it is restored to.
sizing::ResizeOutcome PutBack(winsys::WindowSystem& ws, const UndoEntry& entry,
                              const sizing::Deadline& deadline);

}  // namespace keys
