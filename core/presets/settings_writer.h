// Saves one preset into the settings file's bytes, leaving every other
// byte as it was: comments, blank lines, order, line ends, a byte-order
// mark and a missing final line end.
#pragma once

#include <string>
#include <string_view>

#include "core/presets/preset.h"

namespace presets {

// Whether `name` can name a preset: not empty, on one line, without blanks
// at its ends, so that its header reads back as this very name.
bool IsPresetName(std::u16string_view name);

// Whether the file has a section [preset NAME] of that name, letter case
// aside, whether or not it loads.
bool HasPresetSection(std::string_view bytes, std::u16string_view name);

// The file with the preset's section: the first section of its name
// replaced, from its header to its last line that is neither blank nor a
// comment; else appended after the last line, the line end that the file
// uses. `preset.name` must be IsPresetName.
std::string WithPreset(std::string_view bytes, const Preset& preset);

}  // namespace presets
