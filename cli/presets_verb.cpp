#include "cli/presets_report.h"
#include "cli/settings_file.h"
#include "cli/status_report.h"
#include "cli/text_format.h"
#include "cli/verbs.h"

namespace cli {

namespace {

// The settings file shown by `lines` or, with --json, by `json`, its faults
// on standard error: what `presets` and `layouts` share.
ExitStatus ShowSettings(
    const Command& command, const Console& console,
    const LoadedSettings& loaded,
    std::u16string (*lines)(const presets::Settings& settings),
    std::u16string (*json)(const presets::SettingsLocation& location,
                           bool exists, const presets::Settings& settings)) {
  const bool exists = loaded.error != winsys::FileError::kNotFound;
  // JSON comes at every status: a file that is not there or cannot be read
  // has nothing in it, and the reason is its one fault.
  if (!exists) {
    if (command.json) console.out.Write(json(loaded.location, false, {}));
    return Report(
        console, ExitStatus::kNoMatch,
        u"файла настроек нет: " + PrintableTitle(loaded.location.path));
  }
  if (loaded.error != winsys::FileError::kNone) {
    const std::u16string why = u"не читается: " + FileErrorWords(loaded.error);
    if (command.json) {
      presets::Settings unread;
      presets::Fault unreadable;
      unreadable.why = u"файл " + why;
      unread.faults.push_back(unreadable);
      console.out.Write(json(loaded.location, true, unread));
    }
    return Report(
        console, ExitStatus::kSettingsFaults,
        u"файл настроек " + PrintableTitle(loaded.location.path) + u" " + why);
  }
  if (loaded.text.kind != presets::TextKind::kUtf8) {
    // Its one fault says what the file is.
    if (command.json)
      console.out.Write(json(loaded.location, true, loaded.settings));
    return Report(console, ExitStatus::kSettingsFaults,
                  *UnreadableText(loaded) + u"; из него ничего не загружено");
  }
  console.out.Write(command.json ? json(loaded.location, true, loaded.settings)
                                 : lines(loaded.settings));
  console.err.Write(FaultLines(loaded.location.path, loaded.settings));
  return loaded.settings.faults.empty() ? ExitStatus::kDone
                                        : ExitStatus::kSettingsFaults;
}

}  // namespace

ExitStatus RunPresets(const Command& command, winsys::WindowSystem&,
                      const Console& console) {
  const LoadedSettings loaded = LoadSettings(command, console);
  const bool exists = loaded.error != winsys::FileError::kNotFound;
  if (command.pathOnly) {
    console.out.Write(command.json
                          ? u"{\"file\": " + JsonString(loaded.location.path) +
                                u", \"exists\": " +
                                (exists ? u"true" : u"false") + u"}\n"
                          : LocationLine(loaded.location, exists));
    return exists ? ExitStatus::kDone : ExitStatus::kNoMatch;
  }
  return ShowSettings(command, console, loaded, PresetLines, PresetsJson);
}

ExitStatus RunLayouts(const Command& command, winsys::WindowSystem&,
                      const Console& console) {
  return ShowSettings(command, console, LoadSettings(command, console),
                      LayoutLines, LayoutsJson);
}

}  // namespace cli
