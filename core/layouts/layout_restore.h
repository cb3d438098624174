// Saving the windows open now as a layout, and giving a layout's windows
// their saved boxes and states again.
//
// For the front ends (sizer-cli's `layout`, sizer-keys' key, menu and
// display changes):
//   Layout layout = CaptureLayout(ws, windows, name);   // save
//   LayoutRestore done = RestoreLayout(ws, layout, windows, waits);
// `windows` are those `list` shows (cli::ListedWindows, or the resident's
// own walk of the same windows); `waits` says how long each program is
// waited for. RestoreLayout never activates a window nor changes the Z
// order itself; the system activates a window that it maximises or brings
// out of its icon. With `matchOnly` it only matches (a dry run).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/layouts/layout.h"
#include "core/layouts/layout_match.h"
#include "core/selection/window_facts.h"
#include "core/sizing/apply_size.h"
#include "winsys/clock.h"
#include "winsys/winsys.h"

namespace layouts {

// The windows as a layout keeps them, in their order, with the monitors as
// they are now; a window whose class a line cannot hold is left out.
Layout CaptureLayout(winsys::WindowSystem& ws,
                     std::span<const winsys::Handle> windows,
                     std::u16string name);

// The windows as the matching sees them, those still there, in order.
std::vector<Candidate> DescribeCandidates(
    winsys::WindowSystem& ws, std::span<const winsys::Handle> windows);

// How long a restore waits: each window's program `timeoutMs` at most by
// `clock`, from the moment that window's turn comes; a program that has
// not answered one window by then is not waited for again.
struct RestoreWaits {
  winsys::Clock& clock;
  unsigned timeoutMs;
  bool matchOnly = false;
};

struct RestoredWindow {
  // The window found for the saved one; none: not found.
  std::optional<Candidate> found;
  bool sameTitle = false;
  std::vector<Candidate> tiedWith;  // equally close titles
  // The outer box asked: the saved one, or where PlaceOnMonitors put it.
  winsys::Rect asked;
  bool movedToMonitor = false;  // asked != saved: its monitor has gone
  // Read back once the box was given (before any saved state was put back
  // on): none where the resize was not made.
  std::optional<winsys::Rect> readBack;
  // The state it is in at the end.
  selection::WindowState state = selection::WindowState::kNormal;
  sizing::ResizeOutcome outcome = sizing::ResizeOutcome::kApplied;
  // Found, resized, its box the one asked and its state the saved one.
  bool took = false;
};

struct LayoutRestore {
  std::vector<RestoredWindow> windows;  // one for each saved window
};

LayoutRestore RestoreLayout(winsys::WindowSystem& ws, const Layout& layout,
                            std::span<const winsys::Handle> windows,
                            const RestoreWaits& waits);

}  // namespace layouts
