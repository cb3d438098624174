// Bringing a minimised or maximised window back to its normal state before
// it is sized, and putting one back into such a state, waited for as a
// resize is.
#pragma once

#include "core/sizing/awaited_resize.h"
#include "winsys/winsys.h"

namespace sizing {

// How long a window whose program has handled the restore is given to
// leave its state, at most, and how often it is looked at meanwhile.
inline constexpr unsigned kRestoreSettleMs = 500;
inline constexpr unsigned kRestorePollMs = 20;

enum class RestoreOutcome {
  kRestored,      // in its normal state (or was already)
  kStillInState,  // its program answers, but the window kept its state
  kNotAnswering,  // its program did not handle the restore in time
  kInterrupted,   // the user ended the wait
  kGone,          // the window no longer exists
};

// A window minimised from maximised, which a restore gives back maximised,
// is restored twice.
RestoreOutcome RestoreAwaited(winsys::WindowSystem& ws, winsys::Handle h,
                              const Deadline& deadline);

// The other way: puts h back into its minimised or maximised state,
// awaited alike; kRestored then means that it is in that state, and
// kStillInState that it kept its own.
RestoreOutcome ShowAwaited(winsys::WindowSystem& ws, winsys::Handle h,
                           winsys::ShowState state, const Deadline& deadline);

// What a restore or show that ended so makes of the window's move: made
// (whether or not the window took the state), queued behind its program,
// cut short, or gone.
ResizeOutcome ResizeOutcomeOf(RestoreOutcome outcome);

}  // namespace sizing
