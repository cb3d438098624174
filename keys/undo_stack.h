// What the keys changed, so that undo can put it back: the last changes,
// newest first, each of one window or, for a layout, of several.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/selection/window_facts.h"
#include "core/sizing/awaited_resize.h"
#include "keys/window_place.h"
#include "winsys/winsys.h"

namespace keys {

// The window as it is now, before a change: for a minimised or maximised
// one, the rectangle it is restored to. None when it cannot be measured.
std::optional<WindowPlace> Snapshot(winsys::WindowSystem& ws, winsys::Handle h);

class UndoStack {
 public:
  static constexpr std::size_t kDepth = 10;

  // Forgets the oldest beyond kDepth.
  void Push(const WindowPlace& entry) { PushChange({entry}); }
  // A change of several windows at once, undone in one step; none for no
  // window.
  void PushChange(std::vector<WindowPlace> windows);
  // The windows still there of the newest change of which any is; changes
  // whose windows have all closed since are dropped on the way. Empty when
  // there is none.
  std::vector<WindowPlace> PopLive(winsys::WindowSystem& ws);

 private:
  // The newest last.
  std::vector<std::vector<WindowPlace>> changes_;
};

// Gives the window back its rectangle and its state: out of a state it has
// been put in since, and into the minimised or maximised one it had, with
// its rectangle as the one it is restored to.
sizing::ResizeOutcome PutBack(winsys::WindowSystem& ws,
                              const WindowPlace& entry,
                              const sizing::Deadline& deadline);

}  // namespace keys
