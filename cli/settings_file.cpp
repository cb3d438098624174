/*
 * Locates the settings file, reads its bytes and parses them into one LoadedSettings, and words
 * file errors for messages.
 */
#include "cli/settings_file.h"

#include "core/presets/settings_reader.h"

namespace cli {

LoadedSettings LoadSettings(const Command& command, const Console& console) {
  LoadedSettings loaded;
  loaded.location =
      presets::LocateSettings(console.files, command.config, console.folders);
  presets::FileStamp stamp;
  loaded.error =
      console.files.ReadFile(loaded.location.path, loaded.bytes, stamp);
  // Parsed only after a successful read; on an error the settings keep their defaults, and callers
  // have to look at `error` first.
  if (loaded.error == presets::FileError::kNone)
    loaded.settings = presets::ReadSettings(loaded.bytes);
  return loaded;
}

std::u16string FileErrorWords(presets::FileError error) {
  switch (error) {
    case presets::FileError::kNone:
      return u"";
    case presets::FileError::kNotFound:
      return u"нет такого файла или папки";
    case presets::FileError::kDenied:
      return u"доступ запрещён (файл или папка только для чтения, или файл "
             u"держит открытым другая программа)";
    case presets::FileError::kBusy:
      return u"файл занят другой программой";
    // Leaves the switch for the general input/output wording below.
    case presets::FileError::kOther:
      break;
  }
  return u"ошибка ввода-вывода";
}

}  // namespace cli
