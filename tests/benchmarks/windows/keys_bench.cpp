#include "keys_bench.h"

#include <windows.h>
// psapi.h needs windows.h first.
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench_files.h"
#include "keys_bench_presets.h"
#include "timing.h"

namespace bench {

namespace {

constexpr DWORD kLimitMs = 10000;
// How long the bench's window goes on handling its messages after it has
// taken a size, before the next key or window.
constexpr DWORD kSettleMs = 100;
constexpr DWORD kIdleMs = 60000;
// The medians of the key presses vary from run to run with the machine's
// load: enough of them that the difference of the two programs shows.
constexpr int kPressesPerStart = 12;
constexpr int kOpeningsPerStart = 6;
// Windows that put back their own size after they show, each start.
constexpr int kRestlessPerStart = 2;
constexpr UINT kPutsBackAfterMs = 300;
constexpr UINT_PTR kPutBackTimer = 1;

enum Program { kBare, kKeys, kProgramCount };
const char* const kLabels[kProgramCount] = {"bare program", "sizer-keys"};

double Ratio(double a, double b) { return b > 0 ? a / b : 0.0; }

ULONGLONG FileSize(const wchar_t* path) {
  WIN32_FILE_ATTRIBUTE_DATA data = {};
  if (!::GetFileAttributesExW(path, GetFileExInfoStandard, &data)) return 0;
  return (ULONGLONG(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

LARGE_INTEGER Now() {
  LARGE_INTEGER now;
  ::QueryPerformanceCounter(&now);
  return now;
}

// The settings file of the twenty presets, and of twenty rules: the one
// for the rules' benchmark first, as sizer-keys reads it; each with its
// settling time.
std::string SettingsFile() {
  std::string file = "[preset rule]\r\nsize = " + std::to_string(kRuleWidth) +
                     "x" + std::to_string(kRuleHeight) + "\r\n";
  int number = 1;
  for (const KeysBenchPreset& preset : kKeysBenchPresets)
    file += "[preset " + std::to_string(number++) +
            "]\r\nsize = " + std::to_string(preset.width) + "x" +
            std::to_string(preset.height) + "\r\nhotkey = " + preset.hotkey +
            "\r\n";
  file += "[rule bench]\r\ntitle = " + std::string(kRuleTitleUtf8) +
          "\r\npreset = rule\r\n";
  for (int rule = 2; rule <= 20; ++rule)
    file += "[rule " + std::to_string(rule) + "]\r\ntitle-has = no such " +
            std::to_string(rule) + "\r\npreset = rule\r\n";
  return file;
}

std::wstring WriteSettingsFile() {
  const std::wstring path = TemporaryFolder() + L"sizer-keys-bench.ini";
  WriteBytes(path, SettingsFile());
  return path;
}

// A resident program started, ready once its window has its ready title:
// its keys registered and its icon shown.
class Resident {
 public:
  Resident(std::wstring command, const wchar_t* className,
           const wchar_t* readyTitle) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    const LARGE_INTEGER start = Now();
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0,
                          nullptr, nullptr, &startup, &process_))
      return;
    const ULONGLONG deadline = ::GetTickCount64() + kLimitMs;
    while (!(window_ = ReadyWindow(className, readyTitle)) &&
           ::GetTickCount64() < deadline)
      ::Sleep(1);
    startup_ = Seconds(start, Now());
  }
  ~Resident() {
    if (!process_.hProcess) return;
    if (window_) ::PostMessageW(window_, WM_CLOSE, 0, 0);
    if (::WaitForSingleObject(process_.hProcess, 5000) != WAIT_OBJECT_0)
      ::TerminateProcess(process_.hProcess, 1);
    ::CloseHandle(process_.hThread);
    ::CloseHandle(process_.hProcess);
  }
  Resident(const Resident&) = delete;
  Resident& operator=(const Resident&) = delete;

  bool Ready() const { return window_ != nullptr; }
  double StartupSeconds() const { return startup_; }
  SIZE_T PrivateBytes() const {
    PROCESS_MEMORY_COUNTERS memory = {};
    memory.cb = sizeof memory;
    // PagefileUsage is the private committed memory; Wine fills only the
    // plain form of the record.
    return ::GetProcessMemoryInfo(process_.hProcess, &memory, sizeof memory)
               ? memory.PagefileUsage
               : 0;
  }
  double CpuSeconds() const {
    FILETIME created, exited, kernel, user;
    if (!::GetProcessTimes(process_.hProcess, &created, &exited, &kernel,
                           &user))
      return 0;
    const auto ticks = [](FILETIME t) {
      return (ULONGLONG(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    };
    return double(ticks(kernel) + ticks(user)) / 1e7;
  }

 private:
  HWND ReadyWindow(const wchar_t* className, const wchar_t* readyTitle) const {
    HWND window = ::FindWindowW(className, readyTitle);
    DWORD owner = 0;
    if (window) ::GetWindowThreadProcessId(window, &owner);
    return owner == process_.dwProcessId ? window : nullptr;
  }

  PROCESS_INFORMATION process_ = {};
  HWND window_ = nullptr;
  double startup_ = 0;
};

std::unique_ptr<Resident> Start(Program program, const wchar_t* path,
                                const std::wstring& settings,
                                const wchar_t* bareArguments) {
  const std::wstring command = std::wstring(L"\"") + path + L"\"";
  if (program == kKeys)
    return std::make_unique<Resident>(
        command + L" --config \"" + settings + L"\"", L"SizerKeysResident",
        L"sizer-keys");
  return std::make_unique<Resident>(command + L" " + bareArguments,
                                    kBareKeysClass, kBareKeysReadyTitle);
}

// The bench's own windows, which the keys and the rule size: the time of
// the first WM_SIZE at which a window has the size waited for.
class SizedWindows {
 public:
  SizedWindows() {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = &SizedWindows::Procedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"SizerKeysBenchWindow";
    ::RegisterClassW(&windowClass);
  }

  HWND Open(const wchar_t* title) {
    return ::CreateWindowExW(0, L"SizerKeysBenchWindow", title,
                             WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400,
                             300, nullptr, nullptr, ::GetModuleHandleW(nullptr),
                             nullptr);
  }
  // One that puts back its own size, 400 x 300, a while after it shows, as
  // a program that restores its last size from its settings.
  HWND OpenRestless(const wchar_t* title) {
    const HWND window = Open(title);
    ::SetTimer(window, kPutBackTimer, kPutsBackAfterMs, nullptr);
    return window;
  }

  // Handles messages until `window` has the size, after it has put back
  // its own where `afterPutBack`; 0 when it did not come. Then for a while
  // more, as a program goes on handling its messages: the resident
  // program's own messages after the resize are answered before the next
  // key, which a person presses long after.
  static double AwaitSize(HWND window, int width, int height,
                          LARGE_INTEGER from, bool afterPutBack = false) {
    awaited_ = {window, width, height, false, {}, !afterPutBack, {}};
    HandleMessages(kLimitMs, [] { return awaited_.seen; });
    const double took = awaited_.seen ? Seconds(from, awaited_.at) : 0;
    HandleMessages(kSettleMs, [] { return false; });
    return took;
  }
  // Of the last size awaited, the time until the window heard of its
  // resize (its first WM_WINDOWPOSCHANGING): the part that the resident
  // program's own work takes; the rest is the window's program at work.
  static double UntilHeardOf(LARGE_INTEGER from) {
    return awaited_.heardOf ? Seconds(from, *awaited_.heardOf) : 0;
  }

 private:
  struct Awaited {
    HWND window;
    int width, height;
    bool seen;
    LARGE_INTEGER at;
    bool putBack;  // it has put back its own size, or is not to
    std::optional<LARGE_INTEGER> heardOf;
  };

  template <typename Done>
  static void HandleMessages(DWORD limitMs, Done done) {
    const ULONGLONG deadline = ::GetTickCount64() + limitMs;
    while (!done()) {
      const ULONGLONG now = ::GetTickCount64();
      if (now >= deadline) return;
      ::MsgWaitForMultipleObjects(
          0, nullptr, FALSE,
          static_cast<DWORD>(std::min<ULONGLONG>(10, deadline - now)),
          QS_ALLINPUT);
      MSG message;
      while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        ::DispatchMessageW(&message);
    }
  }

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam) {
    if (message == WM_TIMER && wParam == kPutBackTimer) {
      ::KillTimer(window, kPutBackTimer);
      if (window == awaited_.window) awaited_.putBack = true;
      ::SetWindowPos(window, nullptr, 0, 0, 400, 300,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    if (message == WM_WINDOWPOSCHANGING && window == awaited_.window &&
        awaited_.putBack && !awaited_.heardOf)
      awaited_.heardOf = Now();
    if (message == WM_SIZE && window == awaited_.window && !awaited_.seen &&
        awaited_.putBack) {
      const LARGE_INTEGER at = Now();
      RECT rect;
      ::GetWindowRect(window, &rect);
      if (rect.right - rect.left == awaited_.width &&
          rect.bottom - rect.top == awaited_.height) {
        awaited_.seen = true;
        awaited_.at = at;
      }
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
  }

  static inline Awaited awaited_ = {};
};

// Ctrl+Alt and the key, pressed and let go, as a keyboard gives them.
void PressKey(UINT virtualKey) {
  INPUT inputs[6] = {};
  const WORD keys[3] = {VK_CONTROL, VK_MENU, static_cast<WORD>(virtualKey)};
  for (int i = 0; i < 3; ++i) {
    inputs[i].type = inputs[5 - i].type = INPUT_KEYBOARD;
    inputs[i].ki.wVk = inputs[5 - i].ki.wVk = keys[i];
    inputs[5 - i].ki.dwFlags = KEYEVENTF_KEYUP;
  }
  ::SendInput(6, inputs, sizeof(INPUT));
}

void PrintMedians(const char* what, const char* unit, double scale,
                  const std::vector<double> (&values)[kProgramCount]) {
  const double bare = Median(values[kBare]), keys = Median(values[kKeys]);
  std::printf("%-56s %10.1f %s  bare %10.1f %s  ratio %5.2f (%zu each)\n", what,
              keys * scale, unit, bare * scale, unit, Ratio(keys, bare),
              values[kKeys].size());
}

}  // namespace

void RunKeysBench(const wchar_t* keysPath, const wchar_t* barePath,
                  int starts) {
  const std::wstring settings = WriteSettingsFile();
  SizedWindows windows;
  const HWND front = windows.Open(L"Окно для клавиш");
  std::vector<double> startup[kProgramCount], memory[kProgramCount],
      keyToSize[kProgramCount], ruleToSize[kProgramCount],
      restlessToSize[kProgramCount], keyHeardOf[kProgramCount];
  const wchar_t* const paths[kProgramCount] = {barePath, keysPath};
  for (int round = 0; round < starts; ++round) {
    for (int order = 0; order < kProgramCount; ++order) {
      const auto program = static_cast<Program>((round + order) % 2);
      const auto resident = Start(program, paths[program], settings, L"rule");
      if (!resident->Ready()) {
        std::printf("%s did not start\n", kLabels[program]);
        continue;
      }
      startup[program].push_back(resident->StartupSeconds());
      ::SetForegroundWindow(front);
      for (int press = 0; press < kPressesPerStart; ++press) {
        RECT rect;
        ::GetWindowRect(front, &rect);
        // The one of the first two presets that the window has not.
        const KeysBenchPreset& preset = kKeysBenchPresets
            [rect.right - rect.left == kKeysBenchPresets[0].width ? 1 : 0];
        const LARGE_INTEGER pressed = Now();
        PressKey(preset.virtualKey);
        if (const double took = SizedWindows::AwaitSize(
                front, preset.width, preset.height, pressed)) {
          keyToSize[program].push_back(took);
          keyHeardOf[program].push_back(SizedWindows::UntilHeardOf(pressed));
        }
      }
      for (int opening = 0; opening < kOpeningsPerStart; ++opening) {
        const LARGE_INTEGER opened = Now();
        const HWND window = windows.Open(kRuleTitle);
        if (const double took = SizedWindows::AwaitSize(window, kRuleWidth,
                                                        kRuleHeight, opened))
          ruleToSize[program].push_back(took);
        ::DestroyWindow(window);
      }
      for (int opening = 0; opening < kRestlessPerStart; ++opening) {
        const LARGE_INTEGER opened = Now();
        const HWND window = windows.OpenRestless(kRuleTitle);
        if (const double took = SizedWindows::AwaitSize(
                window, kRuleWidth, kRuleHeight, opened, true))
          restlessToSize[program].push_back(took);
        ::DestroyWindow(window);
      }
      ::SetForegroundWindow(front);
      memory[program].push_back(double(resident->PrivateBytes()));
    }
  }
  if (::GetForegroundWindow() != front)
    std::printf("(the bench's window was not in front for every key)\n");
  PrintMedians("key press to the window's WM_SIZE (median)", "ms", 1000,
               keyToSize);
  PrintMedians("  of which until the window hears of it (median)", "ms", 1000,
               keyHeardOf);
  PrintMedians("window opened to sized by a rule (median)", "ms", 1000,
               ruleToSize);
  PrintMedians("put back at 300 ms, opened to the rule's size for good", "ms",
               1000, restlessToSize);
  PrintMedians("start-up until the icon shows, keys registered (median)", "ms",
               1000, startup);
  PrintMedians("private memory, 20 presets, after the keys (median)", "KB",
               1.0 / 1024, memory);

  // Both at once, sizer-keys first with its keys; the bare program's keys,
  // taken, cost nothing while it waits.
  {
    const auto keys = Start(kKeys, keysPath, settings, L"");
    const auto bare = Start(kBare, barePath, settings, L"");
    if (keys->Ready() && bare->Ready()) {
      const double keysBefore = keys->CpuSeconds();
      const double bareBefore = bare->CpuSeconds();
      ::Sleep(kIdleMs);
      const double keysIdle = keys->CpuSeconds() - keysBefore;
      const double bareIdle = bare->CpuSeconds() - bareBefore;
      std::printf(
          "%-56s %10.1f ms  bare %10.1f ms  (CPU time over %lu s without "
          "input)\n",
          "idle", keysIdle * 1000, bareIdle * 1000, kIdleMs / 1000);
      // The reading moves: what each spent on its start-up.
      std::printf("%-56s %10.1f ms  bare %10.1f ms\n",
                  "  CPU time of the start-up, for comparison",
                  keysBefore * 1000, bareBefore * 1000);
    }
  }
  // The goals: 256 KB for x86_64, 320 KB for i686, the bench's own build.
  const double goal = (sizeof(void*) == 8 ? 256 : 320) * 1024.0;
  const double keysSize = double(FileSize(keysPath));
  std::printf("%-56s %10.0f KB  bare %10.0f KB  goal %4.0f KB: %s\n",
              "executable (static, stripped)", keysSize / 1024,
              double(FileSize(barePath)) / 1024, goal / 1024,
              keysSize <= goal ? "within" : "OVER");
  ::DestroyWindow(front);
  ::DeleteFileW(settings.c_str());
}

}  // namespace bench
