// Reads the settings file: every preset that loads and every fault, with
// its line. A preset whose size, box, place, taskbar or restore is bad is
// left out whole; one whose hotkey is bad, or taken by an earlier section,
// loads without it; an unknown key is named and passed over.
#pragma once

#include <string_view>

#include "core/presets/preset.h"

namespace presets {

// `bytes` is the whole file: UTF-8, with or without a byte-order mark,
// lines ending in CR LF or LF.
Settings ReadSettings(std::string_view bytes);

}  // namespace presets
