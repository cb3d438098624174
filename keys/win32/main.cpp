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
#include "core/command_line/exit_status.h"
#include "core/command_line/shared_options.h"
#include "core/presets/settings_location.h"
#include "keys/resident.h"
#include "keys/win32/message_clock.h"
#include "keys/win32/notify_icon.h"
#include "keys/win32/resident_window.h"
#include "keys/win32/rules_at_work.h"
#include "keys/win32/settings_watch.h"
#include "keys/win32/system_hotkeys.h"
#include "winsys/win32/this_program.h"
#include "winsys/win32/win32_file_system.h"
#include "winsys/win32/win32_window_system.h"

namespace {

struct CloseHandleOwner {
  void operator()(HANDLE h) const { ::CloseHandle(h); }
};
using OwnedHandle = base::Owned<HANDLE, CloseHandleOwner>;

struct LocalFreeOwner {
  void operator()(wchar_t** p) const { ::LocalFree(p); }
};

// The options: --quit, and those sizer-cli takes too.
struct Options {
  bool quit = false;
  std::optional<std::u16string> config;
};

std::optional<Options> ReadOptions() {
  int count = 0;
  const base::Owned<wchar_t**, LocalFreeOwner> argv(
      ::CommandLineToArgvW(::GetCommandLineW(), &count));
  if (!argv) return std::nullopt;
  std::vector<std::u16string> arguments;
  for (int i = 1; i < count; ++i)
    arguments.emplace_back(reinterpret_cast<const char16_t*>(argv.Get()[i]));
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const command_line::OptionArgument option =
        command_line::SplitOption(arguments[i]);
    if (option.name == u"--quit" && !option.value) {
      options.quit = true;
      continue;
    }
    if (option.name != command_line::kConfigOption) return std::nullopt;
    const std::optional<std::u16string_view> value =
        command_line::TakeValue(option, arguments, i);
    if (!value || command_line::ReadConfig(*value, options.config))
      return std::nullopt;
  }
  return options;
}

std::u16string SettingsPath(winsys::FileSystem& files, const Options& options,
                            const std::u16string& executable) {
  const presets::SettingsFolders folders{
      base::FolderOf(executable), winsys::EnvironmentVariable(L"APPDATA")};
  return presets::LocateSettings(files, options.config, folders).path;
}

// The mutex's name holds the session: one program for each user session.
std::wstring MutexName() {
  DWORD session = 0;
  ::ProcessIdToSessionId(::GetCurrentProcessId(), &session);
  // Written by the base layer: std::to_wstring would link a whole printf.
  const std::u16string number = text::IntToStr(session);
  return L"Local\\sizer-keys-" + std::wstring(number.begin(), number.end());
}

int Status(command_line::ExitStatus status) { return static_cast<int>(status); }

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, wchar_t*, int) {
  using command_line::ExitStatus;
  const std::optional<Options> options = ReadOptions();
  if (!options) return Status(ExitStatus::kUsageError);
  const OwnedHandle mutex(::CreateMutexW(nullptr, FALSE, MutexName().c_str()));
  const bool first = mutex && ::GetLastError() != ERROR_ALREADY_EXISTS;
  if (!first || options->quit) {
    const HWND running = ::FindWindowW(keys::kResidentClass, nullptr);
    if (options->quit) {
      if (!running) return Status(ExitStatus::kNoMatch);
      ::PostMessageW(running, WM_CLOSE, 0, 0);
      return Status(ExitStatus::kDone);
    }
    if (running) {
      DWORD process = 0;
      ::GetWindowThreadProcessId(running, &process);
      // So that its menu may come to the front.
      ::AllowSetForegroundWindow(process);
      ::PostMessageW(running, ::RegisterWindowMessageW(keys::kWakeMessageName),
                     0, 0);
    }
    return Status(ExitStatus::kDone);
  }
  const std::u16string executable = winsys::ExecutablePath();
  winsys::Win32WindowSystem windows;
  winsys::Win32FileSystem files;
  keys::MessageClock clock;
  // First: the parts below are made for its window.
  keys::ResidentWindow window(
      instance, std::wstring(executable.begin(), executable.end()));
  // The system would not make its window.
  if (!window.Create()) return Status(ExitStatus::kRefused);
  const HWND hidden = window.Handle();
  keys::NotifyIcon icon(hidden, ::LoadIconW(instance, L"MAINICON"));
  keys::SettingsWatch settings(files, SettingsPath(files, *options, executable),
                               hidden, keys::kSettingsTimer);
  keys::SystemHotkeys hotkeys(hidden);
  keys::Resident resident(windows, hotkeys);
  keys::RulesAtWork rules(
      hidden, keys::kRulesTimer, windows, resident, clock, keys::kKeyWaitMs,
      [&icon](const keys::Notice& notice) { icon.Say(notice); });
  const int status =
      window.Run({windows, clock, icon, settings, resident, rules});
  // The icon goes first; then, as they were made, the rules, the resident,
  // whose keys go with it, and the window last.
  icon.Remove();
  return status;
}
