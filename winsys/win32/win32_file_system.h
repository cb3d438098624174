// The settings file's operations over the Win32 file API, wide paths
// throughout.
#pragma once

#include "winsys/file_system.h"

namespace winsys {

class Win32FileSystem final : public winsys::FileSystem {
 public:
  winsys::FileError ReadFile(const std::u16string& path, std::string& bytes,
                             winsys::FileStamp& stamp) override;
  winsys::FileError GetStamp(const std::u16string& path,
                             winsys::FileStamp& stamp) override;
  winsys::FileError WriteFile(const std::u16string& path,
                              std::string_view bytes) override;
  winsys::FileError MoveReplacing(const std::u16string& from,
                                  const std::u16string& to) override;
  void RemoveFile(const std::u16string& path) override;
  winsys::FileError CreateFolders(const std::u16string& folder) override;
  winsys::FileError TryLock(const std::u16string& path,
                            std::unique_ptr<winsys::FileLock>& lock) override;
};

}  // namespace winsys
