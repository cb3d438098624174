// sizer-keys.exe: one resident program per user session. A second start
// asks the first to read its settings again and open its menu; --quit ends
// the running one.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <optional>
#include <string>
#include <vector>

#include "base/owned.h"
#include "base/path.h"
#include "base/text.h"
#include "core/presets/settings_location.h"
#include "keys/win32/resident_window.h"
#include "winsys/win32/win32_file_system.h"

namespace {

struct CloseHandleOwner {
  void operator()(HANDLE h) const { ::CloseHandle(h); }
};
using OwnedHandle = base::Owned<HANDLE, CloseHandleOwner>;

struct LocalFreeOwner {
  void operator()(wchar_t** p) const { ::LocalFree(p); }
};

// Exit statuses, as sizer-cli's: 0 done, 2 a bad command line, 4 no
// running program to end.
constexpr int kDone = 0;
constexpr int kUsage = 2;
constexpr int kNoneRunning = 4;
constexpr int kFailed = 1;

struct Options {
  bool quit = false;
  std::optional<std::wstring> config;
};

std::optional<Options> ReadOptions() {
  int count = 0;
  const base::Owned<wchar_t**, LocalFreeOwner> argv(
      ::CommandLineToArgvW(::GetCommandLineW(), &count));
  if (!argv) return std::nullopt;
  Options options;
  for (int i = 1; i < count; ++i) {
    const std::wstring argument = argv.Get()[i];
    if (argument == L"--quit") {
      options.quit = true;
    } else if (argument == L"--config" && i + 1 < count &&
               argv.Get()[i + 1][0] != L'\0') {
      options.config = argv.Get()[++i];
    } else if (argument.starts_with(L"--config=") && argument.size() > 9) {
      options.config = argument.substr(9);
    } else {
      return std::nullopt;
    }
  }
  return options;
}

std::wstring ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  while (true) {
    const DWORD n = ::GetModuleFileNameW(nullptr, path.data(),
                                         static_cast<DWORD>(path.size()));
    if (n < path.size()) {
      path.resize(n);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

std::u16string Environment(const wchar_t* name) {
  const DWORD size = ::GetEnvironmentVariableW(name, nullptr, 0);
  if (size == 0) return {};
  std::wstring value(size, L'\0');
  value.resize(::GetEnvironmentVariableW(name, value.data(), size));
  return std::u16string(value.begin(), value.end());
}

std::wstring SettingsPath(const Options& options,
                          const std::wstring& executable) {
  std::optional<std::u16string> given;
  if (options.config)
    given = std::u16string(options.config->begin(), options.config->end());
  const std::u16string exe(executable.begin(), executable.end());
  const presets::SettingsFolders folders{base::FolderOf(exe),
                                         Environment(L"APPDATA")};
  winsys::Win32FileSystem fs;
  const std::u16string path = presets::LocateSettings(fs, given, folders).path;
  return std::wstring(path.begin(), path.end());
}

// The mutex's name holds the session: one program for each user session.
std::wstring MutexName() {
  DWORD session = 0;
  ::ProcessIdToSessionId(::GetCurrentProcessId(), &session);
  // Written by the base layer: std::to_wstring would link a whole printf.
  const std::u16string number = text::IntToStr(session);
  return L"Local\\sizer-keys-" + std::wstring(number.begin(), number.end());
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, wchar_t*, int) {
  const std::optional<Options> options = ReadOptions();
  if (!options) return kUsage;
  const OwnedHandle mutex(::CreateMutexW(nullptr, FALSE, MutexName().c_str()));
  const bool first = mutex && ::GetLastError() != ERROR_ALREADY_EXISTS;
  if (!first || options->quit) {
    const HWND running = ::FindWindowW(keys::kResidentClass, nullptr);
    if (options->quit) {
      if (!running) return kNoneRunning;
      ::PostMessageW(running, WM_CLOSE, 0, 0);
      return kDone;
    }
    if (running) {
      DWORD process = 0;
      ::GetWindowThreadProcessId(running, &process);
      // So that its menu may come to the front.
      ::AllowSetForegroundWindow(process);
      ::PostMessageW(running, ::RegisterWindowMessageW(keys::kWakeMessageName),
                     0, 0);
    }
    return kDone;
  }
  const std::wstring executable = ExecutablePath();
  keys::ResidentWindow window(instance, SettingsPath(*options, executable),
                              executable);
  if (!window.Create()) return kFailed;
  return window.Run();
}
