// Which settings file the programs use.
#pragma once

#include <optional>
#include <string>

#include "winsys/file_system.h"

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

// Where a settings file may be besides the one given.
struct SettingsFolders {
  std::u16string executable;  // the folder of the program's executable
  std::u16string appData;     // %APPDATA%; empty when it is not set
};

inline constexpr char16_t kSettingsFileName[] = u"sizer.ini";

// The file given; else sizer.ini beside the executable where there is one
// (a portable copy); else the user's own under %APPDATA%, which need not
// exist yet. Without %APPDATA%, the one beside the executable.
SettingsLocation LocateSettings(winsys::FileSystem& fs,
                                const std::optional<std::u16string>& given,
                                const SettingsFolders& folders);

}  // namespace presets
