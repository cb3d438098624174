#include "tests/fakes/fake_file_system.h"

#include <utility>

namespace fakes {

using winsys::FileError;

class FakeFileSystem::Lock : public winsys::FileLock {
 public:
  Lock(FakeFileSystem& fs, std::u16string path)
      : fs_(fs), path_(std::move(path)) {}
  ~Lock() override {
    std::lock_guard<std::mutex> guard(fs_.mutex_);
    fs_.locks_.erase(path_);
    fs_.files_.erase(path_);
  }

 private:
  FakeFileSystem& fs_;
  std::u16string path_;
};

// Matches by the end of the path. A positive `times` counts down with each match, so 2 fails two
// operations and then no more; 0 is off, and a negative one never runs out. As a call may use up a
// failure, ask once per operation, with the mutex held.
bool FakeFileSystem::Fails(std::optional<Failure>& failure,
                           const std::u16string& path) {
  if (!failure || failure->times == 0 ||
      path.size() < failure->pathEnd.size() ||
      path.compare(path.size() - failure->pathEnd.size(),
                   failure->pathEnd.size(), failure->pathEnd) != 0)
    return false;
  if (failure->times > 0) --failure->times;
  return true;
}

// For callers that already hold the mutex, which cannot be taken twice. The same bytes written
// again still get a later write time.
void FakeFileSystem::PutLocked(const std::u16string& path, std::string bytes) {
  files_[path] = {std::move(bytes), ++clock_};
}

void FakeFileSystem::Put(const std::u16string& path, std::string bytes) {
  std::lock_guard<std::mutex> guard(mutex_);
  PutLocked(path, std::move(bytes));
}

void FakeFileSystem::SetReadOnly(const std::u16string& path, bool readOnly) {
  std::lock_guard<std::mutex> guard(mutex_);
  files_.at(path).readOnly = readOnly;
}

bool FakeFileSystem::IsReadOnly(const std::u16string& path) const {
  std::lock_guard<std::mutex> guard(mutex_);
  return files_.at(path).readOnly;
}

std::optional<std::string> FakeFileSystem::Contents(
    const std::u16string& path) const {
  std::lock_guard<std::mutex> guard(mutex_);
  const auto found = files_.find(path);
  if (found == files_.end()) return {};
  return found->second.bytes;
}

std::set<std::u16string> FakeFileSystem::Paths() const {
  std::lock_guard<std::mutex> guard(mutex_);
  std::set<std::u16string> paths;
  for (const auto& [path, file] : files_) paths.insert(path);
  return paths;
}

winsys::FileError FakeFileSystem::ReadFile(const std::u16string& path,
                                           std::string& bytes,
                                           winsys::FileStamp& stamp) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (Fails(failRead, path)) return failRead->error;
  const auto found = files_.find(path);
  if (found == files_.end()) return winsys::FileError::kNotFound;
  if (Fails(failRead, path)) return failRead->error;
  bytes = found->second.bytes;
  stamp = {found->second.writeTime, found->second.bytes.size(),
           found->second.readOnly};
  return winsys::FileError::kNone;
}

winsys::FileError FakeFileSystem::GetStamp(const std::u16string& path,
                                           winsys::FileStamp& stamp) {
  if (beforeStamp) std::exchange(beforeStamp, nullptr)(*this);
  std::lock_guard<std::mutex> guard(mutex_);
  const auto found = files_.find(path);
  if (found == files_.end()) return winsys::FileError::kNotFound;
  stamp = {found->second.writeTime, found->second.bytes.size(),
           found->second.readOnly};
  return winsys::FileError::kNone;
}

winsys::FileError FakeFileSystem::WriteFile(const std::u16string& path,
                                            std::string_view bytes) {
  if (beforeWrite) std::exchange(beforeWrite, nullptr)(path);
  std::lock_guard<std::mutex> guard(mutex_);
  if (Fails(failWrite, path)) {
    PutLocked(path, std::string(bytes.substr(0, failWrite->bytesWritten)));
    return failWrite->error;
  }
  PutLocked(path, std::string(bytes));
  return winsys::FileError::kNone;
}

winsys::FileError FakeFileSystem::MoveReplacing(const std::u16string& from,
                                                const std::u16string& to) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (Fails(failMove, to)) return failMove->error;
  const auto found = files_.find(from);
  if (found == files_.end()) return winsys::FileError::kNotFound;
  File file = std::move(found->second);
  files_.erase(found);
  file.writeTime = ++clock_;
  files_[to] = std::move(file);
  return winsys::FileError::kNone;
}

void FakeFileSystem::RemoveFile(const std::u16string& path) {
  std::lock_guard<std::mutex> guard(mutex_);
  files_.erase(path);
}

winsys::FileError FakeFileSystem::CreateFolders(const std::u16string& folder) {
  std::lock_guard<std::mutex> guard(mutex_);
  return Fails(failCreateFolders, folder) ? failCreateFolders->error
                                          : winsys::FileError::kNone;
}

winsys::FileError FakeFileSystem::TryLock(
    const std::u16string& path, std::unique_ptr<winsys::FileLock>& lock) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (Fails(failLock, path)) return failLock->error;
  if (!locks_.insert(path).second) return winsys::FileError::kBusy;
  PutLocked(path, {});
  lock = std::make_unique<Lock>(*this, path);
  return winsys::FileError::kNone;
}

}  // namespace fakes
