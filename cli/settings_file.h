// The settings file as sizer-cli's verbs find and read it.
#pragma once

#include <string>

#include "cli/command.h"
#include "cli/console.h"
#include "core/presets/file_system.h"
#include "core/presets/preset.h"
#include "core/presets/settings_location.h"

namespace cli {

struct LoadedSettings {
  presets::SettingsLocation location;
  presets::FileError error = presets::FileError::kNone;  // kNotFound: none
  std::string bytes;
  presets::Settings settings;
};

// The file that --config or the location rule names, read.
LoadedSettings LoadSettings(const Command& command, const Console& console);

// Why a file could not be read or written, in Russian.
std::u16string FileErrorWords(presets::FileError error);

}  // namespace cli
