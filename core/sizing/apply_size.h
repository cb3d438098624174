// Applying a size to a window of another program.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/sizing/pixel_arithmetic.h"
#include "winsys/winsys.h"

namespace sizing {

// The height of the taskbar's rectangle; 0 when the query fails.
std::int32_t GetTaskbarHeight(winsys::WindowSystem& ws);

// What the apply button acts on: a window that still exists and is visible.
bool CanResize(winsys::WindowSystem& ws, winsys::Handle h);

// The size that the two size texts ask for, each read by the number rule,
// with the taskbar's height taken off the height when `lessTaskbar`; none
// when either text is no number.
std::optional<Size> RequestedSize(winsys::WindowSystem& ws,
                                  std::u16string_view width,
                                  std::u16string_view height, bool lessTaskbar);

// How long a resize waits for the window's program. The main window asks
// briefly, so that it never seems frozen, and resizes a program that
// answers at once. `queueAlways` queues every resize, so that the caller
// never waits longer than the limits even for a program that stops
// answering in the middle; the notification, sent after it, then tells
// when the resize has been made.
struct ResizeWaits {
  unsigned probeMs = 250;
  unsigned notifyMs = 500;
  bool queueAlways = false;
};

enum class ResizeOutcome {
  kApplied,  // resized, or the program handled the notification after it
  kQueued,   // the program does not answer: it resizes when it answers again
  kRefused,  // the system refused, as for a program with higher rights
  kGone,     // the window no longer exists
};

// Gives h that outer size in place, without activating it or changing its
// place in the Z order, then sends it the size notification. Never blocks
// the caller for long on a program that does not answer.
ResizeOutcome SetWindowSize(winsys::WindowSystem& ws, winsys::Handle h,
                            Size size, const ResizeWaits& waits = {});

// The same, moving the window's top left corner to `place` as well.
ResizeOutcome SetWindowBounds(winsys::WindowSystem& ws, winsys::Handle h,
                              winsys::Point place, Size size,
                              const ResizeWaits& waits);

}  // namespace sizing
