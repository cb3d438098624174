/*
 * Reads the file, checks its encoding and parses it only when it is UTF-8 text. A read error
 * returns early, with empty settings and no fault.
 */
#include "core/presets/settings_file.h"

#include <algorithm>
#include <utility>

#include "core/presets/settings_reader.h"

namespace presets {

SettingsFileReading ReadSettingsFile(winsys::FileSystem& files,
                                     const std::u16string& path) {
  SettingsFileReading reading;
  reading.error = files.ReadFile(path, reading.bytes, reading.stamp);
  if (reading.error != winsys::FileError::kNone) return reading;
  reading.text = CheckText(reading.bytes);
  if (reading.text.kind == TextKind::kUtf8) {
    reading.settings = ReadSettings(reading.bytes);
    return reading;
  }
  Fault fault;
  // Lines count from 1, so a check that gives 0 is reported at the first line.
  fault.line = std::max(reading.text.line, 1);
  fault.why = TextKindWords(reading.text) + u"; из файла ничего не загружено";
  reading.settings.faults.push_back(std::move(fault));
  return reading;
}

}  // namespace presets
