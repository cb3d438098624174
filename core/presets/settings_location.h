// Which settings file the programs use.
#pragma once

#include <optional>
#include <string>

#include "core/presets/file_system.h"

namespace presets {

enum class SettingsOrigin {
  kGiven,     // --config PATH
  kPortable,  // sizer.ini beside the executable
  kUser,      // %APPDATA%\sizer\sizer.ini
};

struct SettingsLocation {
  std::u16string path;
  SettingsOrigin origin = SettingsOrigin::kUser;
};

struct SettingsPlaces {
  std::optional<std::u16string> given;
  std::u16string executableFolder;
  std::u16string appData;  // empty when the variable is not set
};

inline constexpr char16_t kSettingsFileName[] = u"sizer.ini";

// The file given; else sizer.ini beside the executable where there is one
// (a portable copy); else the user's own under %APPDATA%, which need not
// exist yet. Without %APPDATA%, the one beside the executable.
SettingsLocation LocateSettings(FileSystem& fs, const SettingsPlaces& places);

}  // namespace presets
