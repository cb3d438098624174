// The settings file read and parsed, as both programs that use it read it.
#pragma once

#include <string>

#include "core/presets/preset.h"
#include "winsys/file_system.h"

namespace presets {

struct SettingsFileReading {
  winsys::FileError error = winsys::FileError::kNone;  // kNotFound: none
  std::string bytes;
  winsys::FileStamp stamp;
  Settings settings;  // empty unless the file was read
};

SettingsFileReading ReadSettingsFile(winsys::FileSystem& files,
                                     const std::u16string& path);

}  // namespace presets
