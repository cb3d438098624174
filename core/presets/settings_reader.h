// Reads the settings file: every preset and rule that loads and every
// fault, with its line, in the order of lines. A preset whose size, box,
// place, taskbar or restore is bad is left out whole; one whose hotkey is
// bad, or taken by an earlier section, loads without it. A rule without a
// key of what windows it is for, or without a preset that loads, or with
// an empty or bad value, is left out whole; so is a layout with a bad
// value but its hotkey's, or without its screens. An unknown key is named
// and passed over; a repeated one keeps its first value, but a layout's
// `window`, one line a window.
#pragma once

#include <string_view>

#include "core/presets/preset.h"

namespace presets {

// `bytes` is the whole file: UTF-8, with or without a byte-order mark,
// lines ending in CR LF or LF.
Settings ReadSettings(std::string_view bytes);

}  // namespace presets
