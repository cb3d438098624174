#include "winsys/win32/win32_file_system.h"

#include <windows.h>

#include "base/owned.h"
#include "base/path.h"
#include "base/win32/wide.h"

namespace winsys {

namespace {

using winsys::FileError;

struct CloseFile {
  void operator()(HANDLE h) const { CloseHandle(h); }
};
using FileHandle = base::Owned<HANDLE, CloseFile>;

FileHandle Open(const std::u16string& path, DWORD access, DWORD share,
                DWORD disposition, DWORD flags) {
  HANDLE h = CreateFileW(base::Wide(path), access, share, nullptr, disposition,
                         flags, nullptr);
  return FileHandle(h == INVALID_HANDLE_VALUE ? nullptr : h);
}

winsys::FileError LastError() {
  switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return winsys::FileError::kNotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
      return winsys::FileError::kDenied;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return winsys::FileError::kBusy;
    default:
      return winsys::FileError::kOther;
  }
}

winsys::FileStamp StampOf(FILETIME written, DWORD sizeHigh, DWORD sizeLow,
                          DWORD attributes) {
  return {(std::uint64_t{written.dwHighDateTime} << 32) | written.dwLowDateTime,
          (std::uint64_t{sizeHigh} << 32) | sizeLow,
          (attributes & FILE_ATTRIBUTE_READONLY) != 0};
}

winsys::FileError StampOf(HANDLE h, winsys::FileStamp& stamp) {
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(h, &info)) return LastError();
  stamp = StampOf(info.ftLastWriteTime, info.nFileSizeHigh, info.nFileSizeLow,
                  info.dwFileAttributes);
  return winsys::FileError::kNone;
}

// Reading and writing share the file with each other, so that an editor
// that holds it open does not stop us.
constexpr DWORD kShareAll =
    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

class Win32FileLock final : public winsys::FileLock {
 public:
  explicit Win32FileLock(FileHandle file) : file_(std::move(file)) {}

 private:
  FileHandle file_;
};

}  // namespace

winsys::FileError Win32FileSystem::ReadFile(const std::u16string& path,
                                            std::string& bytes,
                                            winsys::FileStamp& stamp) {
  const FileHandle file =
      Open(path, GENERIC_READ, kShareAll, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
  if (!file) return LastError();
  if (const winsys::FileError error = StampOf(file.Get(), stamp);
      error != winsys::FileError::kNone)
    return error;
  bytes.clear();
  char buffer[64 * 1024];
  for (;;) {
    DWORD read = 0;
    if (!::ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr))
      return LastError();
    if (read == 0) return winsys::FileError::kNone;
    bytes.append(buffer, read);
  }
}

// One call, without opening a handle: a save compares the stamp just
// before its move, and anything written between the two is lost.
winsys::FileError Win32FileSystem::GetStamp(const std::u16string& path,
                                            winsys::FileStamp& stamp) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(base::Wide(path), GetFileExInfoStandard, &data))
    return LastError();
  stamp = StampOf(data.ftLastWriteTime, data.nFileSizeHigh, data.nFileSizeLow,
                  data.dwFileAttributes);
  return winsys::FileError::kNone;
}

winsys::FileError Win32FileSystem::WriteFile(const std::u16string& path,
                                             std::string_view bytes) {
  const FileHandle file =
      Open(path, GENERIC_WRITE, 0, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL);
  if (!file) return LastError();
  while (!bytes.empty()) {
    const DWORD chunk =
        static_cast<DWORD>(bytes.size() < 1u << 20 ? bytes.size() : 1u << 20);
    DWORD written = 0;
    if (!::WriteFile(file.Get(), bytes.data(), chunk, &written, nullptr) ||
        written == 0)
      return LastError();
    bytes.remove_prefix(written);
  }
  if (!FlushFileBuffers(file.Get())) return LastError();
  return winsys::FileError::kNone;
}

winsys::FileError Win32FileSystem::MoveReplacing(const std::u16string& from,
                                                 const std::u16string& to) {
  if (!MoveFileExW(base::Wide(from), base::Wide(to),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return LastError();
  return winsys::FileError::kNone;
}

void Win32FileSystem::RemoveFile(const std::u16string& path) {
  DeleteFileW(base::Wide(path));
}

winsys::FileError Win32FileSystem::CreateFolders(const std::u16string& folder) {
  if (CreateDirectoryW(base::Wide(folder), nullptr))
    return winsys::FileError::kNone;
  const DWORD error = GetLastError();
  if (error == ERROR_ALREADY_EXISTS) return winsys::FileError::kNone;
  if (error != ERROR_PATH_NOT_FOUND) return LastError();
  const std::u16string parent = base::FolderOf(folder);
  // A drive ("C:") or a share's root has no parent to make.
  if (parent.empty() || parent.size() == folder.size()) return LastError();
  if (const winsys::FileError made = CreateFolders(parent);
      made != winsys::FileError::kNone)
    return made;
  if (CreateDirectoryW(base::Wide(folder), nullptr) ||
      GetLastError() == ERROR_ALREADY_EXISTS)
    return winsys::FileError::kNone;
  return LastError();
}

winsys::FileError Win32FileSystem::TryLock(
    const std::u16string& path, std::unique_ptr<winsys::FileLock>& lock) {
  FileHandle file = Open(path, GENERIC_READ | GENERIC_WRITE, 0, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE);
  if (!file) return LastError();
  lock = std::make_unique<Win32FileLock>(std::move(file));
  return winsys::FileError::kNone;
}

}  // namespace winsys
