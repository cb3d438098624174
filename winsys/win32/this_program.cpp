#include "winsys/win32/this_program.h"

#include <windows.h>

namespace winsys {

std::u16string ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(),
                                              static_cast<DWORD>(path.size()));
    if (length < path.size()) return {path.begin(), path.begin() + length};
    path.resize(path.size() * 2);
  }
}

std::u16string EnvironmentVariable(const wchar_t* name) {
  const DWORD size = ::GetEnvironmentVariableW(name, nullptr, 0);
  if (size == 0) return {};
  std::wstring value(size, L'\0');
  value.resize(::GetEnvironmentVariableW(name, value.data(), size));
  return {value.begin(), value.end()};
}

}  // namespace winsys
