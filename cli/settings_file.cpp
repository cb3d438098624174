/*
 * Finds and reads the settings file for a command and puts a failure to read or save it into one
 * Russian line. LoadSettings returns the location together with what reading gave, and
 * UnreadableText turns that into words or nothing. ReportSaveFailure covers saving: it prints
 * through Report and hands back kSettingsFaults. LockWait builds the test that decides whether a
 * locked file is tried again.
 */
#include "cli/settings_file.h"

#include "cli/status_report.h"
#include "cli/text_format.h"
#include "core/presets/settings_file.h"
#include "core/presets/text_check.h"

namespace cli {

LoadedSettings LoadSettings(const Command& command, const Console& console) {
  LoadedSettings loaded;
  // The location comes first because its path is what gets read next.
  loaded.location =
      presets::LocateSettings(console.files, command.config, console.folders);
  // Assigns only the base part, so the location set above stays.
  static_cast<presets::SettingsFileReading&>(loaded) =
      presets::ReadSettingsFile(console.files, loaded.location.path);
  return loaded;
}

std::optional<std::u16string> UnreadableText(const LoadedSettings& loaded) {
  const std::u16string file =
      u"файл настроек " + PrintableTitle(loaded.location.path);
  // A missing file also gives nothing, so an empty result does not prove that text was read; a
  // caller that cares looks at loaded.error.
  if (loaded.error == winsys::FileError::kNotFound) return {};
  if (loaded.error != winsys::FileError::kNone)
    return file + u" не читается: " + FileErrorWords(loaded.error);
  if (loaded.text.kind != presets::TextKind::kUtf8)
    return file + u" не читается: " + presets::TextKindWords(loaded.text);
  return {};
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

std::optional<ExitStatus> ReportSaveFailure(const Console& console,
                                            const presets::SaveResult& saved,
                                            const std::u16string& path) {
  const std::u16string file = u"файл настроек " + PrintableTitle(path);
  switch (saved.outcome) {
    // These outcomes print nothing, so an empty result does not by itself mean saved.
    case presets::SaveOutcome::kSaved:
    case presets::SaveOutcome::kNameTaken:
    case presets::SaveOutcome::kNotFound:
      break;
    case presets::SaveOutcome::kBusy:
      return Report(console, ExitStatus::kSettingsFaults,
                    file + u" занят другой программой; ничего не записано");
    case presets::SaveOutcome::kNotText:
      return Report(console, ExitStatus::kSettingsFaults,
                    file + u" не читается: " +
                        presets::TextKindWords(saved.text) +
                        u"; ничего не записано");
    case presets::SaveOutcome::kReadOnly:
      return Report(console, ExitStatus::kSettingsFaults,
                    file + u" помечен «только для чтения»; ничего не записано");
    case presets::SaveOutcome::kReadFailed:
      return Report(console, ExitStatus::kSettingsFaults,
                    file + u" не читается: " + FileErrorWords(saved.error) +
                        u"; ничего не записано");
    case presets::SaveOutcome::kWriteFailed:
      return Report(console, ExitStatus::kSettingsFaults,
                    file + u" не записывается: " + FileErrorWords(saved.error) +
                        u"; прежний файл цел");
  }
  return {};
}

std::function<bool()> LockWait(const Command& command, const Console& console) {
  // How often a settings file locked by another program is tried again.
  constexpr unsigned kLockRetryMs = 20;
  // The deadline counts from this call, not from the first retry. With the clock at 1000 and a
  // timeout of 500, a call at 1490 still waits its 20 ms, and one at 1500 gives false at once. The
  // function keeps a reference to console, which must outlive it.
  const std::uint64_t deadline = console.clock.NowMs() + command.timeoutMs;
  return [&console, deadline] {
    return console.clock.NowMs() < deadline && console.clock.Wait(kLockRetryMs);
  };
}

}  // namespace cli
