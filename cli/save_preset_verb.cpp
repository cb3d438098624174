/*
 * Saves a window's size as a preset in the settings file. RunSavePreset loads the file, fills a
 * preset from the command, has SizeToSave measure the window in the preset's box, and passes the
 * preset to SavePreset with the list of keys to write. SizeToSave may change that box, so the
 * preset's box is final only after the measuring. The checks ahead of SavePreset return without
 * reaching the write.
 */
#include <optional>
#include <variant>

#include "base/text.h"
#include "cli/settings_file.h"
#include "cli/status_report.h"
#include "cli/text_format.h"
#include "cli/verbs.h"
#include "core/presets/preset_values.h"
#include "core/presets/settings_store.h"
#include "core/presets/settings_template.h"
#include "core/sizing/box_sizing.h"

namespace cli {

namespace {

using Text = std::u16string;

// The preset of another name that already holds the hotkey, or the key of
// [keys] that does.
std::optional<Text> HotkeyHolder(const presets::Settings& settings,
                                 const presets::Preset& preset) {
  // Two empty optionals compare equal, so without this return a preset with no hotkey would seem
  // to clash with another that has none.
  if (!preset.hotkey) return {};
  // The name is compared without case, so a preset saved over itself as "Work" instead of "work"
  // does not clash with its own hotkey.
  for (const presets::Preset& other : settings.presets)
    if (other.hotkey == preset.hotkey &&
        text::CompareTextIgnoringCase(other.name, preset.name) != 0)
      return u"пресета «" + other.name + u"»";
  if (settings.keys.undo == preset.hotkey) return Text(u"undo в [keys]");
  if (settings.keys.menu == preset.hotkey) return Text(u"menu в [keys]");
  return {};
}

// The size the window has in its normal state: a minimised window's icon
// or a maximised window's screen is no size to give it again. Only its
// outer box is known then, as no frame of its normal state can be measured
// without restoring it.
std::variant<base::Size, ExitStatus> SizeToSave(winsys::WindowSystem& ws,
                                                winsys::Handle h,
                                                sizing::Box& box,
                                                const Console& console) {
  // Measuring may switch `box` to the outer one; this copy lets the end of the function notice and
  // tell the user.
  const sizing::Box asked = box;
  if (const std::optional<winsys::ShowState> shown = ws.ShownAs(h)) {
    const bool minimized = *shown == winsys::ShowState::kMinimized;
    const Text state = minimized ? u"свёрнуто" : u"развёрнуто";
    if (asked != sizing::Box::kOuter)
      return Report(console, ExitStatus::kUsageError,
                    u"окно " + state + u": размер " +
                        (asked == sizing::Box::kClient ? u"клиентской области"
                                                       : u"видимой рамки") +
                        u" восстановленного окна не узнать, не восстановив "
                        u"его; сохраните внешний (--size-of outer) или "
                        u"восстановите окно; ничего не записано");
    winsys::Rect restored;
    if (!ws.RestoredRect(h, restored)) {
      // The call can fail because the window has closed meanwhile or because the system gives no
      // answer; the two end with different reports.
      if (!ws.IsWindow(h)) return ReportClosed(console);
      return Report(console, ExitStatus::kRefused,
                    u"окно " + state +
                        u", а система не сообщает размер восстановленного "
                        u"окна; восстановите окно и сохраните снова; ничего "
                        u"не записано");
    }
    console.err.Write(u"sizer-cli: окно " + state +
                      u"; сохраняется размер восстановленного окна\n");
    // `box` is still kOuter here, since any other was turned away above, so it agrees with the
    // outer rectangle returned.
    return base::SizeOf(restored);
  }
  const std::optional<base::Size> size = sizing::MeasureBoxSize(ws, h, box);
  if (!size) return ReportClosed(console);
  if (box != asked)
    console.err.Write(
        u"sizer-cli: система не сообщает видимую рамку окна; сохраняется "
        u"внешний размер\n");
  return *size;
}

}  // namespace

ExitStatus RunSavePreset(const Command& command, winsys::WindowSystem& ws,
                         winsys::Handle h, const Console& console) {
  const LoadedSettings loaded = LoadSettings(command, console);
  const Text& path = loaded.location.path;
  if (const std::optional<Text> why = UnreadableText(loaded))
    return Report(console, ExitStatus::kSettingsFaults,
                  *why + u"; ничего не записано");

  presets::Preset preset;
  preset.name = *command.preset;
  preset.box = command.sizeOf;
  // A preset replaced keeps every key not given: the size is measured in
  // its box unless --size-of names one. One that did not load gets the box
  // written, as its own may be unknown.
  std::vector<std::u16string_view> keys = {u"size"};
  // Null without --replace, and also with it when no loaded preset has this name; both then write
  // the box.
  const presets::Preset* replaced =
      command.replace
          ? presets::FindPreset(loaded.settings.presets, preset.name)
          : nullptr;
  if (replaced && !command.sizeOfGiven) preset.box = replaced->box;
  // Taken after the replaced preset's box is adopted, so a later difference can only come from the
  // measuring.
  const sizing::Box asked = preset.box;
  const std::variant<base::Size, ExitStatus> measured =
      SizeToSave(ws, h, preset.box, console);
  if (const ExitStatus* status = std::get_if<ExitStatus>(&measured))
    return *status;
  const base::Size size = std::get<base::Size>(measured);
  // The last test covers a replaced preset whose visible frame could not be measured: the size is
  // then the outer one, and keeping the old box in the file would give that size another meaning.
  if (!replaced || command.sizeOfGiven || preset.box != asked)
    keys.push_back(u"box");
  // One size in pixels, as false means not a percentage: a window of 1280 by 720 gives {1280,
  // false} and {720, false}.
  preset.sizes = {{{size.width, false}, {size.height, false}}};
  preset.place = command.place.value_or(sizing::Placement{});
  preset.hotkey = command.hotkey;

  // The preset holds a default place when none was given; leaving the key off the list is what
  // keeps that default from replacing the file's own.
  if (command.place) keys.push_back(u"place");
  if (command.hotkey) keys.push_back(u"hotkey");
  // A holder is found only when the preset has a hotkey, which was copied from the command, so
  // `command.hotkey` can be dereferenced in the message.
  if (const std::optional<Text> holder = HotkeyHolder(loaded.settings, preset))
    return Report(console, ExitStatus::kUsageError,
                  u"клавиши " + presets::HotkeyText(*command.hotkey) +
                      u" уже у " + PrintableTitle(*holder) +
                      u"; ничего не записано");

  const presets::SaveResult saved = presets::SavePreset(
      console.files, path,
      {preset, command.replace, presets::SettingsTemplate(), keys},
      LockWait(command, console));
  // This is where a taken name shows up: without --replace nothing above has looked for it.
  if (saved.outcome == presets::SaveOutcome::kNameTaken)
    return Report(console, ExitStatus::kUsageError,
                  u"пресет «" + PrintableTitle(preset.name) + u"» уже есть в " +
                      PrintableTitle(path) +
                      u"; --replace заменит его; ничего не записано");
  if (const std::optional<ExitStatus> failed =
          ReportSaveFailure(console, saved, path))
    return *failed;
  console.out.Write(
      u"Сохранено: [preset " + PrintableTitle(preset.name) + u"] size = " +
      presets::SizeListText(preset.sizes) + u", box = " +
      presets::BoxText(preset.box) + u" в " + PrintableTitle(path) +
      (saved.created ? u" (файл создан из образца)" : u"") + u"\n");
  return ExitStatus::kDone;
}

}  // namespace cli
