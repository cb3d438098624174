// Saves one preset into the settings file's bytes, leaving every other
// byte as it was: comments, blank lines, order, line ends, a byte-order
// mark, a missing final line end, and the lines of a replaced section that
// the save does not give.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/presets/preset.h"

namespace presets {

// Whether `name` can name a preset or a layout: not empty, on one line, without
// blanks at its ends, so that its header reads back as this very name.
bool IsPresetName(std::u16string_view name);

// Whether the file has a section [preset NAME] of that name, letter case
// aside, whether or not it loads.
bool HasPresetSection(std::string_view bytes, std::u16string_view name);

// Every key of a preset, as the file names them ("size", "box", ...).
std::vector<std::u16string_view> PresetKeyNames();

// The file with the preset's section. The first section of its name (letter
// case aside) takes the name as given in its header and the `given` keys'
// values, each in the line that sets it first (a hotkey not set removes
// every line of it), or in a line after the section's last key where none does
// and the value is not the default; every other line stays as it was.
// Else the section is appended after the last line, the line end that the
// file uses. `preset.name` must be IsPresetName.
std::string WithPreset(std::string_view bytes, const Preset& preset,
                       std::span<const std::u16string_view> given);
// The same with every key given.
std::string WithPreset(std::string_view bytes, const Preset& preset);

// Whether the file has a section [layout NAME], letter case aside, whether
// or not it loads.
bool HasLayoutSection(std::string_view bytes, std::u16string_view name);

// The file with the layout's section in place of the first of its name,
// from its header to its last line that is neither blank nor a comment;
// else appended as WithPreset appends. Every other byte stays.
// `layout.name` must be IsPresetName.
std::string WithLayout(std::string_view bytes, const layouts::Layout& layout);

// The file without the first section of that name, up to the next one.
std::string WithoutLayout(std::string_view bytes, std::u16string_view name);

}  // namespace presets
