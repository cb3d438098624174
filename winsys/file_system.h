// The few file operations that the settings file needs, so that the core
// saves it the same way over the real file system and over a fake one that
// fails on demand. Paths are UTF-16, as the wide Win32 API takes them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace winsys {

enum class FileError {
  kNone,
  kNotFound,  // no such file or folder
  kDenied,    // not allowed: a read-only file or folder
  kBusy,      // another program holds it
  kOther,
};

// When a file was last written, how long it is and whether it is marked
// read-only: a file whose stamp changed was written (or marked) since it
// was read.
struct FileStamp {
  std::uint64_t writeTime = 0;
  std::uint64_t size = 0;
  // FILE_ATTRIBUTE_READONLY. Read here, since a replacing move does not
  // always refuse such a file (under Wine, run as root, it replaces it).
  bool readOnly = false;

  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Held while it lives.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The whole file and its stamp.
  virtual FileError ReadFile(const std::u16string& path, std::string& bytes,
                             FileStamp& stamp) = 0;
  virtual FileError GetStamp(const std::u16string& path, FileStamp& stamp) = 0;
  // Creates or empties the file, writes every byte and flushes it to the
  // disk; on a failure the file may hold part of them.
  virtual FileError WriteFile(const std::u16string& path,
                              std::string_view bytes) = 0;
  // MoveFileExW(from, to, MOVEFILE_REPLACE_EXISTING |
  // MOVEFILE_WRITE_THROUGH): `to` is the old file or the new one, whole.
  virtual FileError MoveReplacing(const std::u16string& from,
                                  const std::u16string& to) = 0;
  virtual void RemoveFile(const std::u16string& path) = 0;
  // The folder and every missing folder above it.
  virtual FileError CreateFolders(const std::u16string& folder) = 0;
  // Opens the file without sharing it, made if needed and removed when the
  // lock ends; kBusy while another holds it.
  virtual FileError TryLock(const std::u16string& path,
                            std::unique_ptr<FileLock>& lock) = 0;
};

}  // namespace winsys
