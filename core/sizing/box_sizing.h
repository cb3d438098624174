// Giving one of a window's boxes a size, and a place: the outer box, the
// client area or the visible frame, placed where it is, at a point or in
// the work area; then reading back what it has.
#pragma once

#include <optional>

#include "core/sizing/awaited_resize.h"
#include "core/sizing/box.h"
#include "core/sizing/placement.h"
#include "winsys/winsys.h"

namespace sizing {

struct BoxRequest {
  base::Size size;
  Box box = Box::kOuter;
  // The box placed is the visible frame for Box::kVisible, else the
  // window's outer box.
  Placement place;
};

struct BoxResult {
  ResizeOutcome outcome = ResizeOutcome::kApplied;
  // The box measured: the outer box where no visible frame is reported.
  Box measured = Box::kOuter;
  // With kApplied, read back once the resize was made: the box's size and
  // the placed box's top-left corner.
  base::Size size;
  winsys::Point corner;
  // Where that corner was to stand when a place was asked (in the work
  // area: the place for the size it has, or with another outcome than
  // kApplied for the size asked), whatever the outcome once it was measured.
  std::optional<winsys::Point> askedCorner;
  // The place asked would have left no part of the title bar on any
  // monitor: the window was sized where it stands, not moved.
  bool offScreen = false;
};

// Sizes and places the box as asked, with the frame measured at that
// moment; measures again once that is made, and corrects once what a
// frame that changed with the size (a menu bar wrapping onto a second
// line), a move onto a monitor of another scale (the window resizing
// itself for it) or a window that took another size in the work area (no
// longer in its place there) left off. Then tells the window its client
// area.
// Waits as ResizeAwaited does. `outerNow`: h's outer rectangle where the
// caller has just read it, not read again.
BoxResult SizeBox(winsys::WindowSystem& ws, winsys::Handle h,
                  const BoxRequest& request, const Deadline& deadline,
                  const std::optional<winsys::Rect>& outerNow = std::nullopt);

// Whether a window sized with kApplied took what was asked: the size
// `asked`, and the place where one was asked.
struct BoxTaken {
  bool size = true;
  bool place = true;
};
BoxTaken TakenOf(const BoxResult& result, base::Size asked);

// The size that the box has now; for Box::kVisible where the system reports
// no visible frame, the outer box's, and `box` becomes Box::kOuter. None
// when the window has gone. `outerNow` as for SizeBox.
std::optional<base::Size> MeasureBoxSize(
    winsys::WindowSystem& ws, winsys::Handle h, Box& box,
    const std::optional<winsys::Rect>& outerNow = std::nullopt);

}  // namespace sizing
