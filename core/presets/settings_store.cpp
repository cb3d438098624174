#include "core/presets/settings_store.h"

#include <memory>

#include "core/presets/settings_writer.h"

namespace presets {

namespace {

constexpr char16_t kTemporarySuffix[] = u".tmp";
constexpr char16_t kLockSuffix[] = u".lock";

struct Attempt {
  bool retry = false;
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
    return {false, {SaveOutcome::kReadFailed, read}};
  if (!request.replace && HasPresetSection(bytes, request.preset.name))
    return {false, {SaveOutcome::kNameTaken}};
  const std::string saved = WithPreset(bytes, request.preset);

  // A program that does not take the lock, such as an editor, may have
  // written the file since it was read: read it again rather than lose
  // what it wrote.
  FileStamp now;
  const FileError changed = fs.GetStamp(path, now);
  if (created ? changed != FileError::kNotFound
              : (changed != FileError::kNone || now != stamp))
    return {true, {}};
  if (const FileError error = ReplaceFile(fs, path, saved);
      error != FileError::kNone)
    return {false, {SaveOutcome::kWriteFailed, error}};
  return {false, {SaveOutcome::kSaved, FileError::kNone, created}};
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
  for (;;) {
    {
      std::unique_ptr<FileLock> lock;
      const FileError locked = fs.TryLock(path + kLockSuffix, lock);
      if (locked == FileError::kNone) {
        const Attempt attempt = SaveOnce(fs, path, request);
        if (!attempt.retry) return attempt.result;
      } else if (locked != FileError::kBusy) {
        return {SaveOutcome::kWriteFailed, locked};
      }
    }  // the lock ends before the wait
    if (!wait()) return {SaveOutcome::kBusy};
  }
}

}  // namespace presets
