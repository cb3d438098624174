#include "cli/settings_file.h"

#include "core/presets/settings_reader.h"

namespace cli {

LoadedSettings LoadSettings(const Command& command, const Console& console) {
  LoadedSettings loaded;
  loaded.location =
      presets::LocateSettings(console.files, command.config, console.folders);
  winsys::FileStamp stamp;
  loaded.error =
      console.files.ReadFile(loaded.location.path, loaded.bytes, stamp);
  if (loaded.error == winsys::FileError::kNone)
    loaded.settings = presets::ReadSettings(loaded.bytes);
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
