#include "keys/win32/settings_watch.h"

#include <shellapi.h>

#include <utility>

#include "base/path.h"
#include "base/win32/wide.h"
#include "core/presets/settings_file.h"
// windows.h names ReplaceFileW so; the core's function is its own.
#undef ReplaceFile
#include "core/presets/settings_store.h"
#include "core/presets/settings_template.h"

namespace keys {

namespace {

// Long enough for an editor to finish saving; a file still changing then
// is read again after as long.
constexpr UINT kReadDelayMs = 150;

}  // namespace

SettingsWatch::SettingsWatch(winsys::FileSystem& files,
                             std::function<std::u16string()> locate,
                             HWND window, UINT_PTR timer)
    : files_(files),
      locate_(std::move(locate)),
      path_(locate_()),
      window_(window),
      timer_(timer) {}

void SettingsWatch::Locate() {
  std::u16string path = locate_();
  if (path == path_) return;
  path_ = std::move(path);
  readStamp_.reset();
  if (watch_) Watch();
}

std::optional<presets::Settings> SettingsWatch::Read(bool evenIfSame) {
  Locate();
  presets::SettingsFileReading reading =
      presets::ReadSettingsFile(files_, path_);
  const winsys::FileError error = reading.error;
  if (error == winsys::FileError::kBusy) {
    ReadLater();
    return std::nullopt;
  }
  if (!evenIfSame && error == winsys::FileError::kNone && readStamp_ &&
      *readStamp_ == reading.stamp)
    return std::nullopt;
  winsys::FileStamp after;
  if (error == winsys::FileError::kNone &&
      (files_.GetStamp(path_, after) != winsys::FileError::kNone ||
       after != reading.stamp)) {
    // Caught while it is written: read it once it is whole.
    ReadLater();
    return std::nullopt;
  }
  const bool found = error != winsys::FileError::kNotFound;
  vanished_ = found_ && !found;
  found_ = found;
  readStamp_ = reading.stamp;
  // No file: no presets, until one is made.
  return std::move(reading.settings);
}

void SettingsWatch::Watch() {
  // Editors save by writing, by renaming, or by replacing the file: each
  // shows as a change in its folder.
  watch_.Reset(::FindFirstChangeNotificationW(
      base::Wide(base::FolderOf(path_)), FALSE,
      FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE |
          FILE_NOTIFY_CHANGE_SIZE));
  if (watch_.Get() == INVALID_HANDLE_VALUE) watch_.Release();
}

void SettingsWatch::Changed() {
  ::FindNextChangeNotification(watch_.Get());
  ReadLater();
}

void SettingsWatch::ReadLater() {
  ::SetTimer(window_, timer_, kReadDelayMs, nullptr);
}

void SettingsWatch::Open() {
  Locate();
  winsys::FileStamp stamp;
  if (files_.GetStamp(path_, stamp) == winsys::FileError::kNotFound) {
    files_.CreateFolders(base::FolderOf(path_));
    presets::ReplaceFile(files_, path_, presets::SettingsTemplate());
  }
  ::ShellExecuteW(nullptr, L"open", base::Wide(path_), nullptr, nullptr,
                  SW_SHOWNORMAL);
}

}  // namespace keys
