#include "cli_bench.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_files.h"
#include "bench_host.h"
#include "cli/run.h"
#include "floor_calls.h"
#include "timing.h"
#include "winsys/win32/win32_file_system.h"
#include "winsys/win32/win32_window_system.h"

namespace bench {

namespace {

// What list writes, counted and dropped, as a pipe nobody reads would.
class CountingOutput final : public cli::Output {
 public:
  void Write(std::u16string_view text) override { units += text.size(); }
  std::size_t units = 0;
};

class NoClock final : public winsys::Clock {
 public:
  std::uint64_t NowMs() override { return ::GetTickCount64(); }
  bool Wait(unsigned) override { return true; }
};

// Exactly the system calls that list makes for each window, and nothing
// else: the walk with its tests and title, then what a listed window shows;
// the integrity level once for each program and once for ours.
int FloorList(DwmGetWindowAttributeFunction dwm) {
  static wchar_t title[65536];
  static wchar_t path[MAX_PATH];
  wchar_t className[257];
  std::vector<DWORD> rightsRead;
  int listed = 0;
  const DWORD ownProcess = ::GetCurrentProcessId();
  for (HWND h = ::GetTopWindow(nullptr); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(h, &process);
    if (process == ownProcess || !::IsWindowVisible(h) ||
        FloorIsCloaked(dwm, h))
      continue;
    ::GetWindowTextW(h, title, std::min(::GetWindowTextLengthW(h) + 1, 65536));
    RECT rect, client, frame;
    ::GetWindowRect(h, &rect);
    ::GetClientRect(h, &client);
    ::GetWindowTextW(h, title, std::min(::GetWindowTextLengthW(h) + 1, 65536));
    ::GetWindowThreadProcessId(h, &process);
    ::GetClassNameW(h, className, 257);
    if (HANDLE handle =
            ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process)) {
      DWORD size = MAX_PATH;
      ::QueryFullProcessImageNameW(handle, 0, path, &size);
      ::CloseHandle(handle);
    }
    if (dwm) dwm(h, 9, &frame, sizeof frame);
    ::GetWindowLongPtrW(h, GWL_STYLE);  // minimised or maximised
    ::IsHungAppWindow(h);
    FloorIsCloaked(dwm, h);
    if (std::find(rightsRead.begin(), rightsRead.end(), process) ==
        rightsRead.end()) {
      FloorIntegrityLevel(process);
      if (rightsRead.empty()) FloorIntegrityLevel(ownProcess);
      rightsRead.push_back(process);
    }
    ++listed;
  }
  return listed;
}

void RunListBench(const wchar_t* selfPath) {
  const DwmGetWindowAttributeFunction dwm = LoadDwmGetWindowAttribute();
  winsys::Win32WindowSystem ws;
  winsys::Win32FileSystem files;
  CountingOutput out, err;
  NoClock clock;
  const std::vector<std::u16string> arguments = {u"list", u"--json"};
  std::printf("%8s %8s %12s %12s %8s\n", "windows", "listed", "floor ms",
              "list ms", "ratio");
  for (int count : {100, 1000, 5000}) {
    // Ended at the close of each pass, so the counts do not add up: the second pass has 1,000 host
    // windows, not 1,100.
    WindowHost host(selfPath, count);
    // Fewer rounds for larger desktops, but at least five for the median: 100 windows get 100
    // rounds, 1,000 get 10, and 5,000 get 5 instead of 2.
    const int repetitions = std::max(5, 10000 / count);
    std::vector<double> floor, list;
    int listed = 0;
    // Floor and list alternate within a round, so a slow spell of the machine falls on both and
    // disturbs their ratio less.
    for (int i = 0; i < repetitions; ++i) {
      LARGE_INTEGER t0, t1, t2;
      ::QueryPerformanceCounter(&t0);
      listed = FloorList(dwm);
      ::QueryPerformanceCounter(&t1);
      cli::Run(arguments, ws, cli::Console{out, err, clock, files, {}});
      ::QueryPerformanceCounter(&t2);
      floor.push_back(Seconds(t0, t1));
      list.push_back(Seconds(t1, t2));
    }
    const double f = Median(floor), l = Median(list);
    // `listed` comes from the last round and counts the whole desktop. A host of 100 hides indexes
    // 0, 3, up to 99, which leaves 66, plus any other program's visible windows.
    std::printf("%8d %8d %12.2f %12.2f %8.2f\n", count, listed, f * 1000,
                l * 1000, l / f);
  }
}

// From process creation to its exit, its output to nowhere.
double TimeRun(const wchar_t* path, const wchar_t* arguments) {
  std::wstring command = std::wstring(L"\"") + path + L"\" " + arguments;
  // The TRUE makes the NUL handle inheritable; together with the inherit flag given to
  // CreateProcessW it lets the child use the handle as its output.
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE nowhere = ::CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_WRITE,
                                 &inherit, OPEN_EXISTING, 0, nullptr);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = startup.hStdError = nowhere;
  PROCESS_INFORMATION process = {};
  LARGE_INTEGER start, end;
  ::QueryPerformanceCounter(&start);
  const bool started =
      ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0,
                       nullptr, nullptr, &startup, &process);
  if (started) ::WaitForSingleObject(process.hProcess, 30000);
  ::QueryPerformanceCounter(&end);
  if (started) {
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
  }
  ::CloseHandle(nowhere);
  // Zero stands for a program that could not be started; the ratios printed from these times test
  // their divisor for it.
  return started ? Seconds(start, end) : 0;
}

// A window of this process in front, for get --foreground to find.
class ForegroundWindow {
 public:
  ForegroundWindow() {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = ::DefWindowProcW;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"SizerCliBenchFront";
    ::RegisterClassW(&windowClass);
    window_ =
        ::CreateWindowExW(0, windowClass.lpszClassName, L"Окно впереди",
                          WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 640, 480,
                          nullptr, nullptr, windowClass.hInstance, nullptr);
    ::SetForegroundWindow(window_);
  }
  ~ForegroundWindow() { ::DestroyWindow(window_); }
  ForegroundWindow(const ForegroundWindow&) = delete;
  ForegroundWindow& operator=(const ForegroundWindow&) = delete;
  // Windows may refuse SetForegroundWindow, so the result is read back from the system rather than
  // assumed.
  bool InFront() const { return ::GetForegroundWindow() == window_; }

 private:
  HWND window_;
};

// A settings file of `count` presets, the last of them "bench" at the size
// that the host's window already has.
std::string SettingsFile(int count) {
  std::string file = "; Пресеты\r\n";
  // With a count of 1 the loop does not run and "bench" stands alone. With 1000 it writes 999
  // presets, sized 201x101 to 1199x1099, ahead of "bench".
  for (int i = 1; i < count; ++i)
    file += "[preset Запись " + std::to_string(i) +
            "]\r\nsize = " + std::to_string(200 + i) + "x" +
            std::to_string(100 + i) + "\r\nplace = center\r\n\r\n";
  return file + "[preset bench]\r\nsize = 120x60\r\n";
}

// set --preset against set with the size given, on a window of another
// process that already has that size: the settings file is all they differ
// in.
void RunPresetBench(const wchar_t* cliPath, int repetitions) {
  const std::wstring folder = TemporaryFolder();
  const std::wstring one = folder + L"sizer-bench-1.ini";
  const std::wstring thousand = folder + L"sizer-bench-1000.ini";
  WriteBytes(one, SettingsFile(1));
  WriteBytes(thousand, SettingsFile(1000));
  // Window 1 of the host that RunCliBench holds: TitleFor gives it this title, and RunWindowHost
  // creates it at 120x60. A change to either there must be repeated here and in SettingsFile.
  const std::wstring target = L"set --title \"notepad notepad 1\" ";
  const std::wstring withSize = target + L"120x60";
  const std::wstring withOne =
      target + L"--preset bench --config \"" + one + L"\"";
  const std::wstring withThousand =
      target + L"--preset bench --config \"" + thousand + L"\"";
  std::vector<double> sized, preset, many;
  // The three variants take turns, so caches and background load affect them alike.
  for (int i = 0; i < repetitions; ++i) {
    sized.push_back(TimeRun(cliPath, withSize.c_str()));
    preset.push_back(TimeRun(cliPath, withOne.c_str()));
    many.push_back(TimeRun(cliPath, withThousand.c_str()));
  }
  const double s = Median(sized), p = Median(preset), m = Median(many);
  std::printf("%-52s %10.1f ms\n", "sizer-cli set 120x60 (median)", s * 1000);
  std::printf("%-52s %10.1f ms\n", "sizer-cli set --preset, 1 preset (median)",
              p * 1000);
  std::printf("%-52s %10.1f ms\n",
              "sizer-cli set --preset, 1,000 presets (median)", m * 1000);
  std::printf("%-52s %10.2f\n", "start-up ratio set --preset / set SIZE",
              s > 0 ? p / s : 0.0);
  std::printf("%-52s %10.2f\n",
              "start-up ratio set --preset of 1,000 / set SIZE",
              s > 0 ? m / s : 0.0);
  ::DeleteFileW(one.c_str());
  ::DeleteFileW(thousand.c_str());
}

}  // namespace

void RunCliBench(const wchar_t* selfPath, const wchar_t* cliPath,
                 const wchar_t* emptyConsolePath,
                 const wchar_t* bareForegroundPath, int repetitions) {
  RunListBench(selfPath);
  // On a desktop of a usual size, with a window in front to be got.
  WindowHost host(selfPath, 30);
  // Made after the host has reported its windows, so that their creation does not compete for the
  // foreground. Both objects must outlive the runs below.
  const ForegroundWindow front;
  if (!front.InFront())
    std::printf("(no window could be put in front: get finds none)\n");
  std::vector<double> cli, empty, bare;
  for (int i = 0; i < repetitions; ++i) {
    empty.push_back(TimeRun(emptyConsolePath, L""));
    bare.push_back(TimeRun(bareForegroundPath, L""));
    cli.push_back(TimeRun(cliPath, L"get --foreground"));
  }
  const double c = Median(cli), e = Median(empty), b = Median(bare);
  std::printf("%-52s %10.1f ms\n", "start-up, empty console program (median)",
              e * 1000);
  std::printf("%-52s %10.1f ms\n", "start-up, bare foreground query (median)",
              b * 1000);
  std::printf("%-52s %10.1f ms\n", "sizer-cli get --foreground (median)",
              c * 1000);
  std::printf("%-52s %10.2f\n", "start-up ratio sizer-cli / empty",
              e > 0 ? c / e : 0.0);
  std::printf("%-52s %10.2f\n", "start-up ratio sizer-cli / bare query",
              b > 0 ? c / b : 0.0);
  RunPresetBench(cliPath, repetitions);
}

}  // namespace bench
