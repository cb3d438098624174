// The settings file's operations over the Win32 file API, wide paths
// throughout.
#pragma once

#include "core/presets/file_system.h"

namespace winsys {

// Lets code written against presets::FileSystem work on files by wide path without naming this
// class. Contents, stamps and locks come back through reference parameters and the outcome as a
// presets::FileError, except from RemoveFile, which returns nothing and so gives its caller no
// sign of failure.
class Win32FileSystem final : public presets::FileSystem {
 public:
  presets::FileError ReadFile(const std::u16string& path, std::string& bytes,
                              presets::FileStamp& stamp) override;
  presets::FileError GetStamp(const std::u16string& path,
                              presets::FileStamp& stamp) override;
  presets::FileError WriteFile(const std::u16string& path,
                               std::string_view bytes) override;
  presets::FileError MoveReplacing(const std::u16string& from,
                                   const std::u16string& to) override;
  void RemoveFile(const std::u16string& path) override;
  presets::FileError CreateFolders(const std::u16string& folder) override;
  // The lock is handed over as a unique_ptr, so the caller decides how long it lives.
  presets::FileError TryLock(const std::u16string& path,
                             std::unique_ptr<presets::FileLock>& lock) override;
};

}  // namespace winsys
