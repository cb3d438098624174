// The settings file read and parsed, as both programs that use it read it.
#pragma once

#include <string>

#include "core/presets/preset.h"
#include "core/presets/text_check.h"
#include "winsys/file_system.h"

namespace presets {

struct SettingsFileReading {
  winsys::FileError error = winsys::FileError::kNone;  // kNotFound: none
  std::string bytes;
  winsys::FileStamp stamp;
  // Nothing loads from a file that is no UTF-8 text: a program's copy
  // holds the template's text. Its settings then hold one fault that says
  // what it is.
  TextCheck text = {};
  Settings settings;  // empty unless the file was read
};

SettingsFileReading ReadSettingsFile(winsys::FileSystem& files,
                                     const std::u16string& path);

}  // namespace presets
