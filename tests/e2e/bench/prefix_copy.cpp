#include "prefix_copy.h"

#include <filesystem>

namespace bench {

namespace {

namespace fs = std::filesystem;

// Over a gigabyte of DLLs and executables, the same in every prefix of one
// Wine version and never opened for writing once the prefix is made.
const char* const kWineProgramFolders[] = {"drive_c/windows/system32/",
                                           "drive_c/windows/syswow64/",
                                           "drive_c/windows/winsxs/"};

bool IsWineProgramFile(const fs::path& relative) {
  const std::string path = relative.generic_string();
  for (const char* folder : kWineProgramFolders) {
    if (path.rfind(folder, 0) == 0) return true;
  }
  return false;
}

}  // namespace

void CopyPrefix(const std::string& from, const std::string& to) {
  const fs::path source(from);
  const fs::path target(to);
  fs::create_directory(target);
  // Links such as dosdevices/c: and the user's folders stay links; the
  // walk does not follow them.
  for (const fs::directory_entry& entry :
       fs::recursive_directory_iterator(source)) {
    const fs::path relative = entry.path().lexically_relative(source);
    const fs::file_status status = entry.symlink_status();
    if (fs::is_symlink(status)) {
      fs::copy_symlink(entry.path(), target / relative);
    } else if (fs::is_directory(status)) {
      fs::create_directory(target / relative);
    } else if (IsWineProgramFile(relative)) {
      fs::create_hard_link(entry.path(), target / relative);
    } else {
      fs::copy_file(entry.path(), target / relative);
    }
  }
}

std::vector<std::string> SharedFilesWrittenSince(const std::string& prefix,
                                                 fs::file_time_type since) {
  const fs::path source(prefix);
  std::vector<std::string> written;
  for (const fs::directory_entry& entry :
       fs::recursive_directory_iterator(source)) {
    const fs::path relative = entry.path().lexically_relative(source);
    if (entry.is_regular_file() && !entry.is_symlink() &&
        IsWineProgramFile(relative) && entry.last_write_time() > since) {
      written.push_back(relative.generic_string());
    }
  }
  return written;
}

}  // namespace bench
