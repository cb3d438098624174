// The size a rule gives a window that opened minimised or maximised, for
// when its user restores it.
#pragma once

#include "core/presets/preset.h"
#include "winsys/winsys.h"

namespace keys {

// Gives a minimised or maximised h, left in its state, the preset's first
// size for when it is restored, at the preset's place (where it is: its
// restored rectangle's corner). Only an outer box: the frame of a window
// in such a state is not the one it has restored. False where it was not
// set: another box, or a system that does not let another program do it.
bool SetRestoredSize(winsys::WindowSystem& ws, winsys::Handle h,
                     const presets::Preset& preset);

}  // namespace keys
