// The settings file as sizer-cli's verbs find and read it.
#pragma once

#include <string>

#include "cli/command.h"
#include "cli/console.h"
#include "core/presets/preset.h"
#include "core/presets/settings_location.h"
#include "winsys/file_system.h"

namespace cli {

struct LoadedSettings {
  presets::SettingsLocation location;
  winsys::FileError error = winsys::FileError::kNone;  // kNotFound: none
  std::string bytes;
  presets::Settings settings;
};

// The file that --config or the location rule names, read.
LoadedSettings LoadSettings(const Command& command, const Console& console);

// Why a file could not be read or written, in Russian.
std::u16string FileErrorWords(winsys::FileError error);

}  // namespace cli
