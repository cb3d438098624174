// A resize that its caller waits for, up to a deadline that it keeps: for
// a program that has nothing else to do meanwhile, as sizer-cli. Every
// message is sent without waiting and its answer is looked for between
// short waits of the clock, so that a program that does not answer, or
// stops answering halfway, never keeps the caller beyond the deadline, and
// the user can end any wait at once.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/sizing/apply_size.h"
#include "winsys/clock.h"
#include "winsys/winsys.h"

namespace sizing {

// How often an answer is looked for while it is awaited.
inline constexpr unsigned kAnswerPollMs = 10;

// The time that the waits may take: until `deadlineMs` by `clock`.
struct Deadline {
  winsys::Clock& clock;
  std::uint64_t deadlineMs;
};

enum class Awaited {
  kAnswered,     // handled by its program, or the window has gone
  kTimedOut,     // no answer by the deadline
  kInterrupted,  // the user ended the wait
  kNotSent,      // the handle names no window
};

// Sends h the message and waits until its program has handled it. With a
// deadline already passed, looks once for the answer without waiting.
Awaited SendAndAwait(winsys::WindowSystem& ws, winsys::Handle h,
                     unsigned message, std::uintptr_t wParam,
                     std::intptr_t lParam, const Deadline& deadline);

struct SentMessage {
  winsys::Handle h = 0;
  unsigned message = winsys::kWmNull;
  std::uintptr_t wParam = 0;
  std::intptr_t lParam = 0;
};

// The same for several windows at once: every message sent before any is
// awaited, so that their programs handle them side by side; what became
// of each, in their order.
std::vector<Awaited> SendAllAndAwait(winsys::WindowSystem& ws,
                                     std::span<const SentMessage> messages,
                                     const Deadline& deadline);

// Gives h that outer size, and moves its top-left corner to `corner` when
// given, without activating it or changing its place in the Z order; the
// resize is queued and awaited, so kApplied means that it has been made.
// Sends no size notification: see NotifyAwaited. The engine of every
// caller but the main window, whose SetWindowSize answers at once instead
// of waiting for a queued resize, as a window with a message loop must.
ResizeOutcome ResizeAwaited(winsys::WindowSystem& ws, winsys::Handle h,
                            const std::optional<winsys::Point>& corner,
                            base::Size size, const Deadline& deadline);

struct Resize {
  winsys::Handle h = 0;
  std::optional<winsys::Point> corner;
  base::Size size;
};

// ResizeAwaited for several windows at once, every resize queued before
// any is awaited; the outcomes in their order.
std::vector<ResizeOutcome> ResizeAllAwaited(winsys::WindowSystem& ws,
                                            std::span<const Resize> resizes,
                                            const Deadline& deadline);

// Tells h the client area it has now and waits for the handling.
Awaited NotifyAwaited(winsys::WindowSystem& ws, winsys::Handle h,
                      const Deadline& deadline);

// The same for several windows at once, as SendAllAndAwait sends.
std::vector<Awaited> NotifyAllAwaited(winsys::WindowSystem& ws,
                                      std::span<const winsys::Handle> windows,
                                      const Deadline& deadline);

}  // namespace sizing
