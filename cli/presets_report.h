// How sizer-cli shows the settings file: its presets and rules for a
// person or as JSON, and its faults.
#pragma once

#include <string>
#include <string_view>

#include "core/presets/preset.h"
#include "core/presets/settings_location.h"

namespace cli {

// One line a preset, in the file's order: the name, then every key as the
// file writes it; then one line a rule, in the file's order: its name, its
// preset and what a window must match.
std::u16string PresetLines(const presets::Settings& settings);

// {"file", "exists", "presets": [...], "keys": {...}, "rules": [...],
// "faults": [...]}.
std::u16string PresetsJson(const presets::SettingsLocation& location,
                           bool exists, const presets::Settings& settings);

// A line a layout, in the file's order: its name and keys, then a line
// for each of its windows, as the file writes it.
std::u16string LayoutLines(const presets::Settings& settings);

// {"file", "exists", "layouts": [...], "faults": [...]}.
std::u16string LayoutsJson(const presets::SettingsLocation& location,
                           bool exists, const presets::Settings& settings);

// {"left", "top", "width", "height"}.
std::u16string BoxJson(const winsys::Rect& box);

// A layout's saved window: {"program", "class", "title", "box", "state"}.
std::u16string SavedWindowJson(const layouts::SavedWindow& window);

// The description in the help of `presets`: what the listing shows of
// each section and the JSON's keys, from the schema's rows, in lines.
std::u16string PresetsHelp();

// The file's path and whether it exists, one line.
std::u16string LocationLine(const presets::SettingsLocation& location,
                            bool exists);

// Each fault as a line of standard error.
std::u16string FaultLines(std::u16string_view file,
                          const presets::Settings& settings);

}  // namespace cli
