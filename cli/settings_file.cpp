#include "cli/settings_file.h"

#include "core/presets/settings_file.h"

namespace cli {

LoadedSettings LoadSettings(const Command& command, const Console& console) {
  LoadedSettings loaded;
  loaded.location =
      presets::LocateSettings(console.files, command.config, console.folders);
  static_cast<presets::SettingsFileReading&>(loaded) =
      presets::ReadSettingsFile(console.files, loaded.location.path);
  return loaded;
}

std::u16string FileErrorWords(winsys::FileError error) {
  switch (error) {
    case winsys::FileError::kNone:
      return u"";
    case winsys::FileError::kNotFound:
      return u"нет такого файла или папки";
    case winsys::FileError::kDenied:
      return u"доступ запрещён (файл или папка только для чтения, или файл "
             u"держит открытым другая программа)";
    case winsys::FileError::kBusy:
      return u"файл занят другой программой";
    case winsys::FileError::kOther:
      break;
  }
  return u"ошибка ввода-вывода";
}

}  // namespace cli
