#include "core/presets/settings_file.h"

#include "core/presets/settings_reader.h"

namespace presets {

SettingsFileReading ReadSettingsFile(winsys::FileSystem& files,
                                     const std::u16string& path) {
  SettingsFileReading reading;
  reading.error = files.ReadFile(path, reading.bytes, reading.stamp);
  if (reading.error == winsys::FileError::kNone)
    reading.settings = ReadSettings(reading.bytes);
  return reading;
}

}  // namespace presets
