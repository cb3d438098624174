#include "core/presets/settings_store.h"

#include <memory>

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

// One try under the lock.
Attempt SaveOnce(FileSystem& fs, const std::u16string& path,
                 const SaveRequest& request) {
  std::string bytes;
  FileStamp stamp;
  const FileError read = fs.ReadFile(path, bytes, stamp);
  const bool created = read == FileError::kNotFound;
  if (created)
    bytes = request.newFileText;
  else if (read != FileError::kNone)
    return {Next::kFinished, {SaveOutcome::kReadFailed, read}};
  if (!request.replace && HasPresetSection(bytes, request.preset.name))
    return {Next::kFinished, {SaveOutcome::kNameTaken}};
  const std::string saved = WithPreset(bytes, request.preset);

  // A program that does not take the lock, such as an editor, may have
  // written the file since it was read: read it again rather than lose
  // what it wrote.
  FileStamp now;
  const FileError changed = fs.GetStamp(path, now);
  if (created ? changed != FileError::kNotFound
              : (changed != FileError::kNone || now != stamp))
    return {Next::kAgain, {}};
  const FileError error = ReplaceFile(fs, path, saved);
  if (error == FileError::kNone)
    return {Next::kFinished, {SaveOutcome::kSaved, FileError::kNone, created}};
  const bool mayPass = error == FileError::kDenied || error == FileError::kBusy;
  return {mayPass ? Next::kRefused : Next::kFinished,
          {SaveOutcome::kWriteFailed, error}};
}

}  // namespace

std::u16string FolderOf(std::u16string_view path) {
  const std::size_t slash = path.find_last_of(u"\\/");
  if (slash == std::u16string_view::npos) return {};
  return std::u16string(path.substr(0, slash));
}

FileError ReplaceFile(FileSystem& fs, const std::u16string& path,
                      std::string_view bytes) {
  const std::u16string temporary = path + kTemporarySuffix;
  FileError error = fs.WriteFile(temporary, bytes);
  if (error == FileError::kNone) error = fs.MoveReplacing(temporary, path);
  if (error != FileError::kNone) fs.RemoveFile(temporary);
  return error;
}

SaveResult SavePreset(FileSystem& fs, const std::u16string& path,
                      const SaveRequest& request,
                      const std::function<bool()>& wait) {
  if (const std::u16string folder = FolderOf(path); !folder.empty()) {
    if (const FileError error = fs.CreateFolders(folder);
        error != FileError::kNone)
      return {SaveOutcome::kWriteFailed, error};
  }
  int refused = 0;
  for (;;) {
    Attempt attempt{Next::kAgain, {SaveOutcome::kBusy}};
    {
      std::unique_ptr<FileLock> lock;
      const FileError locked = fs.TryLock(path + kLockSuffix, lock);
      if (locked == FileError::kNone)
        attempt = SaveOnce(fs, path, request);
      else if (locked == FileError::kDenied)  // also while it is removed
        attempt = {Next::kRefused, {SaveOutcome::kWriteFailed, locked}};
      else if (locked != FileError::kBusy)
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

}  // namespace presets
