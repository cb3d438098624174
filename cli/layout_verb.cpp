/*
 * Carries out the layout verb's three actions: saving the present windows as a named layout,
 * restoring one, deleting one. RunLayout loads the settings first and stops if they can't be read;
 * then one action runs on what was loaded. Save and Delete change the file through the settings
 * store and report success only after it has, while Restore leaves the file alone and moves
 * windows. All three dereference `command.layout`, so the name must have been set before RunLayout
 * is called.
 */
#include <functional>
#include <optional>

#include "base/text.h"

#include "cli/layout_report.h"
#include "cli/presets_report.h"
#include "cli/settings_file.h"
#include "cli/status_report.h"
#include "cli/targets.h"
#include "cli/text_format.h"
#include "cli/verbs.h"
#include "core/layouts/layout_restore.h"
#include "core/presets/settings_store.h"
#include "core/presets/settings_template.h"

namespace cli {

namespace {

using Text = std::u16string;

Text LayoutWords(const Command& command) {
  return u"расположение «" + PrintableTitle(*command.layout) + u"»";
}

ExitStatus Save(const Command& command, winsys::WindowSystem& ws,
                const Console& console, const LoadedSettings& loaded) {
  const Text& path = loaded.location.path;
  // Without conditions on the command line the layout takes the listed windows; with them, those
  // that FindTargets gives.
  const std::vector<winsys::Handle> windows =
      command.target.Empty() ? ListedWindows(ws)
                             : FindTargets(ws, command.target);
  layouts::Layout layout = layouts::CaptureLayout(ws, windows, *command.layout);
  // The test is on the captured layout, not on `windows`, since its contents are what would be
  // written. An empty result leaves the file untouched.
  if (layout.windows.empty())
    return Report(console, ExitStatus::kNoMatch,
                  u"нет окон для расположения; ничего не записано");
  // A layout replaced keeps what the user gave it besides its windows.
  if (const layouts::Layout* old =
          layouts::FindLayout(loaded.settings.layouts, layout.name);
      old && command.replace) {
    // The new layout comes from the windows alone, so without these two lines a replacement would
    // lose its hotkey and its automatic restore.
    layout.hotkey = old->hotkey;
    layout.autoRestore = old->autoRestore;
  }
  const presets::SaveResult saved = presets::SaveLayout(
      console.files, path,
      {layout, command.replace, presets::SettingsTemplate()},
      LockWait(command, console));
  // A taken name is handled before the general failures because it has its own advice, --replace,
  // and its own status.
  if (saved.outcome == presets::SaveOutcome::kNameTaken)
    return Report(console, ExitStatus::kUsageError,
                  LayoutWords(command) + u" уже есть в " +
                      PrintableTitle(path) +
                      u"; --replace заменит его; ничего не записано");
  if (const std::optional<ExitStatus> failed =
          ReportSaveFailure(console, saved, path))
    return *failed;
  Text text = u"Сохранено: [layout " + PrintableTitle(layout.name) +
              u"], окон: " + text::IntToStr(layout.windows.size()) + u", в " +
              PrintableTitle(path) +
              (saved.created ? u" (файл создан из образца)" : u"") + u"\n";
  for (const layouts::SavedWindow& window : layout.windows)
    text += u"  " + PrintableTitle(layouts::SavedWindowText(window)) + u"\n";
  console.out.Write(text);
  return ExitStatus::kDone;
}

ExitStatus Restore(const Command& command, winsys::WindowSystem& ws,
                   const Console& console, const LoadedSettings& loaded) {
  // The faults go out before the layout is looked up, because the message below refers to them as
  // standing above. They go to `err`, which keeps the JSON on `out` whole.
  console.err.Write(FaultLines(loaded.location.path, loaded.settings));
  const layouts::Layout* layout =
      layouts::FindLayout(loaded.settings.layouts, *command.layout);
  if (!layout) {
    // A section with errors is missing from the parsed settings, yet its header is still in the
    // file's bytes. Looking there tells a layout that failed to load from a name that isn't in the
    // file, and the two get different statuses.
    const bool leftOut =
        presets::HasLayoutSection(loaded.bytes, *command.layout);
    return Report(
        console,
        leftOut ? ExitStatus::kSettingsFaults : ExitStatus::kUsageError,
        leftOut ? LayoutWords(command) + u" не загружено: в нём ошибки (выше)"
                : u"в " + PrintableTitle(loaded.location.path) +
                      u" нет расположения «" + PrintableTitle(*command.layout) +
                      u"»");
  }
  // The candidates are the listed windows; `command.target` plays no part here. A dry run goes
  // through the same call, so it reports on the same matching.
  const layouts::LayoutRestore restore = layouts::RestoreLayout(
      ws, *layout, ListedWindows(ws),
      {console.clock, command.timeoutMs, command.dryRun});
  console.out.Write(command.json
                        ? RestoreJson(*layout, restore, command.dryRun)
                        : RestoreLines(*layout, restore, command.dryRun));
  return RestoreStatus(restore, command.dryRun);
}

ExitStatus Delete(const Command& command, const Console& console,
                  const LoadedSettings& loaded) {
  const Text& path = loaded.location.path;
  // The name is not looked up in the loaded settings first: the store's own result says whether
  // there was such a layout.
  const presets::SaveResult saved = presets::DeleteLayout(
      console.files, path, *command.layout, LockWait(command, console));
  if (saved.outcome == presets::SaveOutcome::kNotFound)
    return Report(console, ExitStatus::kNoMatch,
                  u"в " + PrintableTitle(path) + u" нет расположения «" +
                      PrintableTitle(*command.layout) +
                      u"»; ничего не записано");
  if (const std::optional<ExitStatus> failed =
          ReportSaveFailure(console, saved, path))
    return *failed;
  console.out.Write(u"Удалено: [layout " + PrintableTitle(*command.layout) +
                    u"] из " + PrintableTitle(path) + u"\n");
  return ExitStatus::kDone;
}

}  // namespace

ExitStatus RunLayout(const Command& command, winsys::WindowSystem& ws,
                     const Console& console) {
  const LoadedSettings loaded = LoadSettings(command, console);
  // A missing file is kept apart from an unreadable one, since saving can create the file from the
  // template.
  const bool exists = loaded.error != winsys::FileError::kNotFound;
  if (const std::optional<Text> why = UnreadableText(loaded))
    return Report(console, ExitStatus::kSettingsFaults,
                  *why + u"; ничего не сделано");
  switch (command.layoutAction) {
    case LayoutAction::kSave:
      return Save(command, ws, console, loaded);
    case LayoutAction::kRestore:
      // Without a file there is no layout to find, and this message says so by naming the missing
      // file instead of only the missing layout.
      if (!exists)
        return Report(console, ExitStatus::kUsageError,
                      u"нет расположения «" + PrintableTitle(*command.layout) +
                          u"»: файла настроек " +
                          PrintableTitle(loaded.location.path) + u" нет");
      return Restore(command, ws, console, loaded);
    case LayoutAction::kDelete:
      break;
  }
  return Delete(command, console, loaded);
}

}  // namespace cli
