// A window's rectangle and state as a layout gives them, and what became of
// the moves that give them.
#pragma once

#include "core/selection/window_facts.h"
#include "core/sizing/apply_size.h"
#include "winsys/winsys.h"

namespace keys {

// A window's rectangle in the normal state (the one it is restored to
// where it is minimised or maximised) and its state: what a layout asks of
// it, or what undo gives back.
struct WindowPlace {
  winsys::Handle window = 0;
  winsys::Rect rect;
  selection::WindowState state = selection::WindowState::kNormal;
};

struct PlaceResult {
  WindowPlace asked;
  // kApplied: its program answered after the moves; kQueued: not in time
  // (they come once it answers); kRefused, kGone.
  sizing::ResizeOutcome outcome = sizing::ResizeOutcome::kApplied;
  // For kApplied: whether it has the rectangle and state asked, read back.
  bool taken = false;
  winsys::Rect got = {};
};

// Queues h's moves: out of the state it is in where it is to be in
// another, to the rectangle, into the state asked. kApplied where they
// were queued, else what stopped them.
sizing::ResizeOutcome QueuePlace(winsys::WindowSystem& ws,
                                 const WindowPlace& place);

// Whether h has what was asked now.
bool HasPlace(winsys::WindowSystem& ws, const WindowPlace& place,
              winsys::Rect& got);

}  // namespace keys
