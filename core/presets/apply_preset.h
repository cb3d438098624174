// Giving a window a preset: the one function that every front end calls,
// so that a key, a menu and the command line size alike.
#pragma once

#include <optional>

#include "core/presets/cycling.h"
#include "core/presets/preset.h"
#include "core/selection/window_facts.h"
#include "core/sizing/awaited_resize.h"
#include "core/sizing/box_sizing.h"
#include "core/sizing/restore.h"
#include "winsys/winsys.h"

namespace presets {

struct PresetResult {
  // kApplied also when the window took another size than asked; compare
  // `asked` with `box.size`. kRefused for a window whose program runs with
  // higher rights than ours (`higherRights`): without trying, unless the
  // rights are checked only on a refusal.
  sizing::ResizeOutcome outcome = sizing::ResizeOutcome::kApplied;
  bool higherRights = false;
  // What the restore came to, where the preset asked for one and the
  // window was minimised or maximised.
  std::optional<sizing::RestoreOutcome> restore;
  // The rectangle it had once restored, its normal one: what undo gives
  // it back before it minimises or maximises it again.
  std::optional<base::Rect> restoredRect;
  // Where the preset asked for a restore: the state the window is still
  // in, read back once it was sized; none when it is normal.
  std::optional<winsys::ShowState> leftIn;
  // The size chosen for the preset's box (the next one where it cycles),
  // the taskbar taken off where the preset says so.
  base::Size asked;
  sizing::BoxResult box;
};

// When the rights of h's program are read: before anything is asked of
// it, or only once it has refused, which spares a key's resize the reading
// (asking a program of higher rights is harmless: the system refuses).
enum class RightsRead { kFirst, kOnRefusal };

// What the caller has read of h already, so that it is not asked twice.
struct KnownOfWindow {
  // What this preset last asked of h, where the caller remembers it: a
  // cycle goes on from it (see NextSizeIndex).
  std::optional<LastAsked> last;
  // h's state, read just before.
  std::optional<selection::WindowState> state;
  // h's outer rectangle, read just before: measured anew only once a
  // restore has changed it.
  std::optional<winsys::Rect> rect;
};

// Restores h where the preset says so and it is minimised or maximised,
// picks the preset's size for the work area of h's monitor (cycling from
// the size its box has now, or from what it last asked),
// then sizes and places the box and reads it back, all within the
// deadline.
PresetResult ApplyPreset(winsys::WindowSystem& ws, winsys::Handle h,
                         const Preset& preset, const sizing::Deadline& deadline,
                         RightsRead rights = RightsRead::kFirst,
                         const KnownOfWindow& known = {});

}  // namespace presets
