#include "core/presets/settings_store.h"

#include <memory>

#include "base/path.h"
#include "core/presets/settings_writer.h"

namespace presets {

namespace {

constexpr char16_t kTemporarySuffix[] = u".tmp";
constexpr char16_t kLockSuffix[] = u".lock";

// A file that another program holds open cannot be replaced: Windows
// refuses the move while, say, another of our programs reads it. Tried
// this many times, with a wait between, before the refusal stands; a file
// that is read-only for good costs only these waits.
constexpr int kReplaceTries = 25;

enum class Next {
  kFinished,
  kAgain,    // locked by another, or changed since it was read
  kRefused,  // the replace was refused: perhaps for a moment
};

struct Attempt {
  Next next = Next::kFinished;
  SaveResult result;
};

enum class Replacement { kDone, kChanged, kFailed };

// Writes the temporary file, then moves it over the file if `unchanged`
// still holds: checked last, so that the time in which another program's
// write would be lost is only that of the check and the move.
Replacement Replace(winsys::FileSystem& fs, const std::u16string& path,
                    std::string_view bytes,
                    const std::function<bool()>& unchanged,
                    winsys::FileError& error) {
  const std::u16string temporary = path + kTemporarySuffix;
  error = fs.WriteFile(temporary, bytes);
  Replacement replaced = Replacement::kFailed;
  if (error == winsys::FileError::kNone) {
    if (!unchanged()) {
      replaced = Replacement::kChanged;
    } else {
      error = fs.MoveReplacing(temporary, path);
      if (error == winsys::FileError::kNone) return Replacement::kDone;
    }
  }
  fs.RemoveFile(temporary);
  return replaced;
}

// What a save makes of the file's bytes as they are now, or the outcome
// that refuses it.
using Change =
    std::function<std::variant<std::string, SaveOutcome>(std::string_view)>;

// One try under the lock.
Attempt SaveOnce(winsys::FileSystem& fs, const std::u16string& path,
                 std::string_view newFileText, const Change& change) {
  std::string bytes;
  winsys::FileStamp stamp;
  const winsys::FileError read = fs.ReadFile(path, bytes, stamp);
  const bool created = read == winsys::FileError::kNotFound;
  if (created)
    bytes = newFileText;
  else if (read != winsys::FileError::kNone)
    return {Next::kFinished, {SaveOutcome::kReadFailed, read}};
  if (const TextCheck text = CheckText(bytes); text.kind != TextKind::kUtf8)
    return {Next::kFinished, {.outcome = SaveOutcome::kNotText, .text = text}};
  if (stamp.readOnly) return {Next::kFinished, {SaveOutcome::kReadOnly}};
  std::variant<std::string, SaveOutcome> changed = change(bytes);
  if (const SaveOutcome* refused = std::get_if<SaveOutcome>(&changed))
    return {Next::kFinished, {*refused}};
  const std::string& saved = std::get<std::string>(changed);

  // A program that does not take the lock, such as an editor, may have
  // written the file since it was read: read it again rather than lose
  // what it wrote.
  const auto unchanged = [&] {
    winsys::FileStamp now;
    const winsys::FileError error = fs.GetStamp(path, now);
    return created ? error == winsys::FileError::kNotFound
                   : error == winsys::FileError::kNone && now == stamp;
  };
  winsys::FileError error = winsys::FileError::kNone;
  switch (Replace(fs, path, saved, unchanged, error)) {
    case Replacement::kDone:
      return {Next::kFinished,
              {SaveOutcome::kSaved, winsys::FileError::kNone, created}};
    case Replacement::kChanged:
      return {Next::kAgain, {}};
    case Replacement::kFailed:
      break;
  }
  const bool mayPass =
      error == winsys::FileError::kDenied || error == winsys::FileError::kBusy;
  return {mayPass ? Next::kRefused : Next::kFinished,
          {SaveOutcome::kWriteFailed, error}};
}

// Saves what `change` makes of the file, under its lock; see SavePreset.
SaveResult SaveChange(winsys::FileSystem& fs, const std::u16string& path,
                      std::string_view newFileText, const Change& change,
                      const std::function<bool()>& wait) {
  if (const std::u16string folder = base::FolderOf(path); !folder.empty()) {
    if (const winsys::FileError error = fs.CreateFolders(folder);
        error != winsys::FileError::kNone)
      return {SaveOutcome::kWriteFailed, error};
  }
  int refused = 0;
  for (;;) {
    Attempt attempt{Next::kAgain, {SaveOutcome::kBusy}};
    {
      std::unique_ptr<winsys::FileLock> lock;
      const winsys::FileError locked = fs.TryLock(path + kLockSuffix, lock);
      if (locked == winsys::FileError::kNone)
        attempt = SaveOnce(fs, path, newFileText, change);
      else if (locked ==
               winsys::FileError::kDenied)  // also while it is removed
        attempt = {Next::kRefused, {SaveOutcome::kWriteFailed, locked}};
      else if (locked != winsys::FileError::kBusy)
        return {SaveOutcome::kWriteFailed, locked};
    }  // the lock ends before the wait
    switch (attempt.next) {
      case Next::kFinished:
        return attempt.result;
      case Next::kRefused:
        if (++refused == kReplaceTries || !wait()) return attempt.result;
        break;
      case Next::kAgain:
        if (!wait()) return {SaveOutcome::kBusy};
        break;
    }
  }
}

}  // namespace

winsys::FileError ReplaceFile(winsys::FileSystem& fs,
                              const std::u16string& path,
                              std::string_view bytes) {
  winsys::FileError error = winsys::FileError::kNone;
  Replace(
      fs, path, bytes, [] { return true; }, error);
  return error;
}

SaveResult SavePreset(winsys::FileSystem& fs, const std::u16string& path,
                      const SaveRequest& request,
                      const std::function<bool()>& wait) {
  return SaveChange(
      fs, path, request.newFileText,
      [&](std::string_view bytes) -> std::variant<std::string, SaveOutcome> {
        if (!request.replace && HasPresetSection(bytes, request.preset.name))
          return SaveOutcome::kNameTaken;
        return WithPreset(bytes, request.preset, request.keys);
      },
      wait);
}

SaveResult SaveLayout(winsys::FileSystem& fs, const std::u16string& path,
                      const LayoutSaveRequest& request,
                      const std::function<bool()>& wait) {
  return SaveChange(
      fs, path, request.newFileText,
      [&](std::string_view bytes) -> std::variant<std::string, SaveOutcome> {
        if (!request.replace && HasLayoutSection(bytes, request.layout.name))
          return SaveOutcome::kNameTaken;
        return WithLayout(bytes, request.layout);
      },
      wait);
}

SaveResult DeleteLayout(winsys::FileSystem& fs, const std::u16string& path,
                        std::u16string_view name,
                        const std::function<bool()>& wait) {
  return SaveChange(
      fs, path, {},
      [&](std::string_view bytes) -> std::variant<std::string, SaveOutcome> {
        if (!HasLayoutSection(bytes, name)) return SaveOutcome::kNotFound;
        return WithoutLayout(bytes, name);
      },
      wait);
}

}  // namespace presets
