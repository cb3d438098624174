// Applying a size to a window of another program.
#pragma once

#include <cstdint>
#include <optional>

#include "base/size.h"
#include "winsys/winsys.h"

namespace sizing {

// How long the main window's resize waits for the window's program: it
// asks briefly whether the program answers, so that the main window never
// seems frozen, resizes at once a program that does, and waits that long
// at most for the notification to be handled.
struct ResizeWaits {
  unsigned probeMs = 250;
  unsigned notifyMs = 500;
};

enum class ResizeOutcome {
  kApplied,      // resized, and the program told of it
  kQueued,       // the program does not answer: it resizes when it answers
  kRefused,      // the system refused, as for a program with higher rights
  kGone,         // the window no longer exists
  kInterrupted,  // the user ended the wait; the resize stays queued
};

// The size notification for the client area that h has now: the kind
// that its state gives and the packed size, the width in the low 16 bits
// and the height in the high 16 bits, each taken modulo 65536. None when
// h names no window.
struct SizeNotification {
  std::uintptr_t kind = winsys::kSizeRestored;
  std::intptr_t packed = 0;
};
std::optional<SizeNotification> ClientAreaNotification(winsys::WindowSystem& ws,
                                                       winsys::Handle h);

// Gives h that outer size in place, without activating it or changing its
// place in the Z order, then tells it the client area it has. A program
// that does not answer gets the resize queued, and is told once it has
// made it: from the caller's message loop, which must run on.
// The main window's own engine, beside ResizeAwaited: it waits only for
// its probe and its notification, with no deadline or clock, and never
// moves the window, so that its window keeps answering while a hung
// program's resize is queued; ResizeAwaited would hold it up to a deadline.
ResizeOutcome SetWindowSize(winsys::WindowSystem& ws, winsys::Handle h,
                            base::Size size, const ResizeWaits& waits = {});

}  // namespace sizing
