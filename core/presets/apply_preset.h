// Giving a window a preset: the one function that every front end calls,
// so that a key, a menu and the command line size alike.
#pragma once

#include "core/presets/preset.h"
#include "core/sizing/awaited_resize.h"
#include "core/sizing/box_sizing.h"
#include "winsys/winsys.h"

namespace presets {

struct PresetResult {
  // kApplied also when the window took another size than asked; compare
  // `asked` with `box.size`.
  sizing::ResizeOutcome outcome = sizing::ResizeOutcome::kApplied;
  // The size chosen for the preset's box (the next one where it cycles),
  // and the box's corner where it is placed.
  base::Size asked;
  sizing::BoxResult box;
};

// The preset's box of h as it is now: its outer box, client area or
// visible frame (the outer box where the system reports none).
base::Size CurrentBoxSize(winsys::WindowSystem& ws, winsys::Handle h, Box box);

// Restores h where the preset says so and it is minimised or maximised,
// picks the preset's size for the work area of h's monitor (cycling from
// the size its box has), then sizes and places the box and reads it back,
// all within the deadline.
PresetResult ApplyPreset(winsys::WindowSystem& ws, winsys::Handle h,
                         const Preset& preset,
                         const sizing::Deadline& deadline);

}  // namespace presets
