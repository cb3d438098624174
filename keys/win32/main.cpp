// sizer-keys.exe: one resident program per user session. A second start
// asks the first to read its settings again and open its menu; --quit ends
// the running one.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/owned.h"
#include "base/path.h"
#include "base/text.h"
#include "base/utf8.h"
#include "core/command_line/exit_status.h"
#include "core/command_line/shared_options.h"
#include "core/presets/settings_location.h"
#include "keys/resident.h"
#include "keys/win32/auto_layouts.h"
#include "keys/win32/message_clock.h"
#include "keys/win32/notify_icon.h"
#include "keys/win32/resident_window.h"
#include "keys/win32/rules_at_work.h"
#include "keys/win32/settings_watch.h"
#include "keys/win32/system_hotkeys.h"
#include "winsys/win32/this_program.h"
#include "winsys/win32/win32_file_system.h"
#include "winsys/win32/win32_user_input.h"
#include "winsys/win32/win32_window_system.h"

namespace {

struct CloseHandleOwner {
  void operator()(HANDLE h) const { ::CloseHandle(h); }
};
using OwnedHandle = base::Owned<HANDLE, CloseHandleOwner>;

struct LocalFreeOwner {
  // CommandLineToArgvW puts the array and its strings in one block, so one LocalFree frees them
  // all.
  void operator()(wchar_t** p) const { ::LocalFree(p); }
};

constexpr char16_t kHelp[] =
    u"sizer-keys: пресеты и расположения окон из sizer.ini на сочетаниях "
    u"клавиш и правила для окон программ; значок в области уведомлений.\n"
    u"\n"
    u"sizer-keys [--config ПУТЬ]  запустить (второй запуск перечитывает "
    u"настройки первого и открывает его меню)\n"
    u"sizer-keys --quit           завершить работающий\n"
    u"sizer-keys --help           эта справка (или -h, /?)\n"
    u"\n"
    u"Файл настроек: --config ПУТЬ; иначе sizer.ini рядом с программой; "
    u"иначе %APPDATA%\\sizer\\sizer.ini.\n"
    u"Коды завершения: 0 - сделано; 2 - неверная командная строка; 4 - "
    u"(--quit) нет работающего.\n";

// The options: --quit, --help, and those sizer-cli takes too.
struct Options {
  bool quit = false;
  bool help = false;
  std::optional<std::u16string> config;
};

// The options, or the mistake of the command line, in one line.
std::variant<Options, std::u16string> ReadOptions() {
  int count = 0;
  const base::Owned<wchar_t**, LocalFreeOwner> argv(
      ::CommandLineToArgvW(::GetCommandLineW(), &count));
  if (!argv) return u"командная строка не читается";
  std::vector<std::u16string> arguments;
  for (int i = 1; i < count; ++i)
    arguments.emplace_back(reinterpret_cast<const char16_t*>(argv.Get()[i]));
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const command_line::OptionArgument option =
        command_line::SplitOption(arguments[i]);
    const std::u16string name(option.name);
    const bool flag = name == u"--quit" || name == u"--help" || name == u"-h" ||
                      name == u"/?";
    if (flag && option.value)
      return u"у " + name + u" не бывает значения: «" + arguments[i] + u"»";
    if (flag) {
      (name == u"--quit" ? options.quit : options.help) = true;
      continue;
    }
    if (name != command_line::kConfigOption)
      return u"неизвестный параметр «" + arguments[i] + u"»";
    const std::optional<std::u16string_view> value =
        command_line::TakeValue(option, arguments, i);
    if (!value) return u"у --config нет значения: нужен путь к файлу";
    if (std::optional<std::u16string> why =
            command_line::ReadConfig(*value, options.config))
      return *why;
  }
  return options;
}

// Says `text` to whoever started it: on its standard output (or error)
// where it has one, a console or a pipe or a file; else, started from a
// shortcut or Explorer, in a message box.
void Tell(const std::u16string& text, bool error) {
  const HANDLE out =
      ::GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  DWORD mode = 0, written = 0;
  if (out && out != INVALID_HANDLE_VALUE &&
      ::GetFileType(out) != FILE_TYPE_UNKNOWN) {
    if (::GetConsoleMode(out, &mode)) {
      ::WriteConsoleW(out, text.data(), static_cast<DWORD>(text.size()),
                      &written, nullptr);
    } else {
      const std::string bytes = text::EncodeUtf8(text);
      ::WriteFile(out, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                  nullptr);
    }
    return;
  }
  ::MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.c_str()),
                L"sizer-keys", error ? MB_ICONERROR : MB_ICONINFORMATION);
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
  const std::variant<Options, std::u16string> read = ReadOptions();
  if (const std::u16string* mistake = std::get_if<std::u16string>(&read)) {
    Tell(u"sizer-keys: " + *mistake + u"\nСправка: sizer-keys --help\n", true);
    return Status(ExitStatus::kUsageError);
  }
  const Options* options = &std::get<Options>(read);
  if (options->help) {
    Tell(kHelp, false);
    return Status(ExitStatus::kDone);
  }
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
  // Looked for at every reading, by sizer-cli's rule: a file put beside
  // the programs later is the one read from then on.
  keys::SettingsWatch settings(
      files,
      [&files, options, executable] {
        return SettingsPath(files, *options, executable);
      },
      hidden, keys::kSettingsTimer);
  keys::SystemHotkeys hotkeys(hidden);
  keys::Resident resident(windows, hotkeys);
  winsys::Win32UserInput input;
  keys::RulesAtWork rules(
      hidden, keys::kRulesTimer, windows, input, resident, clock,
      keys::kKeyWaitMs,
      [&icon](const keys::Notice& notice) { icon.Say(notice); });
  keys::AutoLayouts autoLayouts(
      hidden, keys::kAutoLayoutsTimer, windows, clock,
      [&resident] { return resident.HasAutoLayouts(); });
  const int status = window.Run(
      {windows, files, clock, icon, settings, resident, rules, autoLayouts});
  // The icon goes first; then, as they were made, the layouts' wait, the
  // rules, the resident, whose keys go with it, and the window last.
  icon.Remove();
  return status;
}
