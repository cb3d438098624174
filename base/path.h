// Paths as the wide Win32 API takes them, UTF-16, split without asking the
// file system.
#pragma once

#include <string>
#include <string_view>

namespace base {

// The folder part of a path, before its last \ or /; empty when none.
std::u16string FolderOf(std::u16string_view path);

}  // namespace base
