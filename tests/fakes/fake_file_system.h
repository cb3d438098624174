// An in-memory file system for the settings file's tests: files and
// locks in a map, with failures that a test arranges. Safe to use from
// several threads at once, as two saving programs would.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "winsys/file_system.h"

namespace fakes {

class FakeFileSystem : public winsys::FileSystem {
 public:
  // Arranged failures, for paths that end with `pathEnd`.
  struct Failure {
    std::u16string pathEnd;
    winsys::FileError error = winsys::FileError::kOther;
    // For WriteFile: how many bytes reach the file before it fails.
    std::size_t bytesWritten = 0;
    int times = -1;  // how many calls fail; -1: every one
  };

  void Put(const std::u16string& path, std::string bytes);
  // Marks an existing file read-only, or no longer. A move over it still
  // replaces it, as under Wine run as root: only the stamp tells.
  void SetReadOnly(const std::u16string& path, bool readOnly);
  bool IsReadOnly(const std::u16string& path) const;
  std::optional<std::string> Contents(const std::u16string& path) const;
  std::set<std::u16string> Paths() const;

  std::optional<Failure> failRead;
  std::optional<Failure> failWrite;
  std::optional<Failure> failMove;
  std::optional<Failure> failLock;
  std::optional<Failure> failCreateFolders;
  // Called once with the file system unlocked, at the next GetStamp: what
  // another program does between a read and a replace.
  std::function<void(FakeFileSystem&)> beforeStamp;
  // Called once with the file system unlocked, at the next WriteFile: to
  // hold a save halfway while another one starts.
  std::function<void(const std::u16string& path)> beforeWrite;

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

 private:
  struct File {
    std::string bytes;
    std::uint64_t writeTime = 0;
    bool readOnly = false;
  };
  class Lock;

  // Whether the call fails, counting the failure.
  static bool Fails(std::optional<Failure>& failure,
                    const std::u16string& path);
  void PutLocked(const std::u16string& path, std::string bytes);

  mutable std::mutex mutex_;
  std::map<std::u16string, File> files_;
  std::set<std::u16string> locks_;
  std::uint64_t clock_ = 0;
};

}  // namespace fakes
