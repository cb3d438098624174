// A Wine prefix of a test's own, copied from the run's shared one in a
// fraction of a second and a few megabytes: Wine's program files, which
// only its setup writes, are hard links to the shared prefix's; everything
// else, the registry and whatever programs write to, is copied.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// `to` must not exist yet; the shared prefix's server must not be running.
void CopyPrefix(const std::string& from, const std::string& to);

// The files that the copies share with `prefix` and that were written after
// `since`: one written by a test changed under every test beside it.
std::vector<std::string> SharedFilesWrittenSince(
    const std::string& prefix, std::filesystem::file_time_type since);

}  // namespace bench
