// sizer-cli.exe: the command line's arguments to the portable logic, over
// the real window system, the file system and the standard streams.
#include <windows.h>

#include <string>
#include <vector>

#include "cli/run.h"
#include "cli/win32/console_streams.h"
#include "winsys/win32/win32_file_system.h"
#include "winsys/win32/win32_window_system.h"

namespace {

// The folder of this executable, however long its path.
std::u16string ExecutableFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(),
                                            static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      const std::size_t slash = path.find_last_of(L"\\/");
      path.resize(slash == std::wstring::npos ? 0 : slash);
      return {path.begin(), path.end()};
    }
    path.resize(path.size() * 2);
  }
}

std::u16string Environment(const wchar_t* name) {
  const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
  if (size == 0) return {};
  std::wstring value(size, L'\0');
  value.resize(GetEnvironmentVariableW(name, value.data(), size));
  return {value.begin(), value.end()};
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::vector<std::u16string> arguments;
  for (int i = 1; i < argc; ++i)
    arguments.emplace_back(reinterpret_cast<const char16_t*>(argv[i]));
  winsys::Win32WindowSystem windowSystem;
  winsys::Win32FileSystem files;
  cli::StandardStream out(STD_OUTPUT_HANDLE);
  cli::StandardStream err(STD_ERROR_HANDLE);
  cli::InterruptibleClock clock;
  return static_cast<int>(
      cli::Run(arguments, windowSystem,
               cli::Console{out,
                            err,
                            clock,
                            files,
                            {ExecutableFolder(), Environment(L"APPDATA")}}));
}
