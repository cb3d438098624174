#include "startup_bench.h"

#include <windows.h>
// psapi.h needs windows.h first.
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_host.h"

namespace bench {

namespace {

constexpr int kWindowListId = 105;
constexpr DWORD kStartLimitMs = 30000;

struct Launch {
  double seconds = 0;
  SIZE_T privateBytes = 0;
};

struct Search {
  DWORD processId;
  HWND found;
};

BOOL CALLBACK FindShown(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  DWORD owner = 0;
  ::GetWindowThreadProcessId(window, &owner);
  if (owner != search->processId || !::IsWindowVisible(window)) return TRUE;
  search->found = window;
  return FALSE;
}

HWND ShownWindowOf(DWORD processId) {
  Search search{processId, nullptr};
  ::EnumWindows(FindShown, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

bool IsReady(HWND window, bool needsList) {
  if (!window) return false;
  if (!needsList) return true;
  HWND list = ::GetDlgItem(window, kWindowListId);
  return list && ::SendMessageW(list, CB_GETCOUNT, 0, 0) > 0;
}

// From process creation to its window shown (and, for the utility, its list
// filled); then its private memory, before it is closed.
Launch LaunchAndMeasure(const wchar_t* path, bool needsList) {
  Launch launch;
  std::wstring command = std::wstring(L"\"") + path + L"\"";
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  LARGE_INTEGER frequency, start, now;
  ::QueryPerformanceFrequency(&frequency);
  ::QueryPerformanceCounter(&start);
  if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, nullptr, &startup, &process))
    return launch;
  HWND window = nullptr;
  const ULONGLONG deadline = ::GetTickCount64() + kStartLimitMs;
  while (!IsReady(window = ShownWindowOf(process.dwProcessId), needsList) &&
         ::GetTickCount64() < deadline)
    ::Sleep(1);
  ::QueryPerformanceCounter(&now);
  launch.seconds = double(now.QuadPart - start.QuadPart) / frequency.QuadPart;
  // PagefileUsage is the private committed memory; Wine fills only the
  // plain form of the record.
  PROCESS_MEMORY_COUNTERS memory = {};
  memory.cb = sizeof(memory);
  if (::GetProcessMemoryInfo(process.hProcess, &memory, sizeof(memory)))
    launch.privateBytes = memory.PagefileUsage;
  if (window) ::PostMessageW(window, WM_CLOSE, 0, 0);
  if (::WaitForSingleObject(process.hProcess, 5000) != WAIT_OBJECT_0)
    ::TerminateProcess(process.hProcess, 1);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return launch;
}

template <class T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? T() : values[values.size() / 2];
}

ULONGLONG FileSize(const wchar_t* path) {
  WIN32_FILE_ATTRIBUTE_DATA data = {};
  if (!::GetFileAttributesExW(path, GetFileExInfoStandard, &data)) return 0;
  return (ULONGLONG(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

}  // namespace

void RunStartupBench(const wchar_t* selfPath, const wchar_t* utilityPath,
                     const wchar_t* emptyPath, int repetitions) {
  // Start-up on a desktop of a usual size; memory with a long list.
  constexpr int kUsualDesktop = 30;
  constexpr int kLongList = 1000;
  std::vector<double> utilityTimes, emptyTimes;
  {
    WindowHost host(selfPath, kUsualDesktop);
    for (int i = 0; i < repetitions; ++i) {
      emptyTimes.push_back(LaunchAndMeasure(emptyPath, false).seconds);
      utilityTimes.push_back(LaunchAndMeasure(utilityPath, true).seconds);
    }
  }
  std::vector<SIZE_T> utilityMemory, emptyMemory;
  {
    WindowHost host(selfPath, kLongList);
    for (int i = 0; i < 3; ++i) {
      emptyMemory.push_back(LaunchAndMeasure(emptyPath, false).privateBytes);
      utilityMemory.push_back(LaunchAndMeasure(utilityPath, true).privateBytes);
    }
  }
  // The listed titles, held twice (the entries and the control), 2 bytes a
  // unit.
  const double textBytes = double(ShownTitleUnits(kLongList)) * 2 * 2;
  const double utilityTime = Median(utilityTimes);
  const double emptyTime = Median(emptyTimes);
  const double utilityBytes = double(Median(utilityMemory));
  const double emptyBytes = double(Median(emptyMemory));
  std::printf("%-52s %10.1f ms\n", "start-up, empty program (median)",
              emptyTime * 1000);
  std::printf("%-52s %10.1f ms\n", "start-up to list filled, utility (median)",
              utilityTime * 1000);
  std::printf("%-52s %10.2f\n", "start-up ratio utility / empty",
              emptyTime > 0 ? utilityTime / emptyTime : 0.0);
  std::printf("%-52s %10.0f KB\n", "private memory, empty program",
              emptyBytes / 1024);
  std::printf("%-52s %10.0f KB\n", "private memory, utility, 1,000 windows",
              utilityBytes / 1024);
  std::printf("%-52s %10.0f KB\n", "  of which the listed titles, at least",
              textBytes / 1024);
  std::printf("%-52s %10.2f\n", "memory ratio (utility - titles) / empty",
              emptyBytes > 0 ? (utilityBytes - textBytes) / emptyBytes : 0.0);
  std::printf("%-52s %10llu KB\n", "executable size, utility",
              FileSize(utilityPath) / 1024);
  std::printf("%-52s %10llu KB\n", "executable size, empty program",
              FileSize(emptyPath) / 1024);
}

}  // namespace bench
