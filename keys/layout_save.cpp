#include "keys/layout_save.h"

#include "base/text.h"
#include "core/layouts/layout_restore.h"
#include "core/presets/settings_store.h"
#include "core/presets/settings_template.h"
#include "keys/listed_windows.h"

namespace keys {

namespace {

// Why the file was left as it was.
std::u16string UnsavedWords(const presets::SaveResult& saved,
                            const std::u16string& name,
                            const std::u16string& path) {
  const std::u16string file = u"файл настроек " + path;
  switch (saved.outcome) {
    case presets::SaveOutcome::kNameTaken:
      return u"расположение «" + name + u"» уже есть; ничего не записано";
    case presets::SaveOutcome::kBusy:
      return file + u" занят другой программой; ничего не записано";
    case presets::SaveOutcome::kNotText:
      return file + u" не читается: " + presets::TextKindWords(saved.text) +
             u"; ничего не записано";
    case presets::SaveOutcome::kReadOnly:
      return file + u" помечен «только для чтения»; ничего не записано";
    case presets::SaveOutcome::kWriteFailed:
      return file + u" не записывается; прежний файл цел";
    case presets::SaveOutcome::kReadFailed:
    case presets::SaveOutcome::kNotFound:
    case presets::SaveOutcome::kSaved:
      break;
  }
  return file + u" не читается; ничего не записано";
}

}  // namespace

std::optional<Notice> SaveWindowsAsLayout(winsys::WindowSystem& ws,
                                          winsys::FileSystem& files,
                                          const std::u16string& path,
                                          std::u16string name,
                                          const std::function<bool()>& wait,
                                          presets::Notify notify) {
  const layouts::Layout layout =
      layouts::CaptureLayout(ws, ListedWindows(ws), std::move(name));
  std::optional<Notice> notice;
  if (layout.windows.empty()) {
    notice = Notice{kProgramName, u"нет окон, чтобы сохранить их расположение"};
  } else {
    const presets::SaveResult saved = presets::SaveLayout(
        files, path, {layout, false, presets::SettingsTemplate()}, wait);
    notice =
        Notice{kProgramName,
               saved.outcome == presets::SaveOutcome::kSaved
                   ? u"сохранено расположение «" + layout.name + u"»: окон " +
                         text::IntToStr(
                             static_cast<std::int32_t>(layout.windows.size()))
                   : u"расположение не сохранено: " +
                         UnsavedWords(saved, layout.name, path)};
  }
  if (notify == presets::Notify::kNone) return std::nullopt;
  return notice;
}

}  // namespace keys
