/*
 * Starts a program, waits until its window reaches the requested readiness, then records time,
 * memory, modules and address space before closing it. LaunchAndMeasure polls ShownWindowOf and
 * IsReady, takes the elapsed time, and afterwards does the slower inspection through LoadedModules
 * and CommittedRegions. The process must still be running for those, so the close request comes
 * last.
 */
#include "process_probe.h"

// psapi.h needs windows.h first.
#include <psapi.h>

#include <algorithm>
#include <cwctype>

#include "app/main_window_names.h"

namespace bench {

namespace {

constexpr DWORD kStartLimitMs = 30000;

struct Search {
  DWORD processId;
  HWND found;
};

BOOL CALLBACK FindShown(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  DWORD owner = 0;
  ::GetWindowThreadProcessId(window, &owner);
  // Returning TRUE moves on to the next window. The first visible one of the process ends the
  // enumeration, so a program with several yields whichever comes first.
  if (owner != search->processId || !::IsWindowVisible(window)) return TRUE;
  search->found = window;
  return FALSE;
}

HWND ShownWindowOf(DWORD processId) {
  Search search{processId, nullptr};
  ::EnumWindows(FindShown, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// A message sent to the window is answered once its program is in its
// message loop, after the first paint.
bool IsReady(HWND window, Readiness readiness) {
  if (!window) return false;
  switch (readiness) {
    case Readiness::Visible:
      return true;
    case Readiness::Answering: {
      DWORD_PTR result = 0;
      return ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG,
                                   kStartLimitMs, &result) != 0;
    }
    case Readiness::ListFilled: {
      HWND list = ::GetDlgItem(window, main_window::control::kWindow);
      // An empty list gives 0 and a failed query gives -1, so both count as not ready. Until the
      // control exists, GetDlgItem returns null and the caller polls again.
      return list && ::SendMessageW(list, CB_GETCOUNT, 0, 0) > 0;
    }
  }
  return false;
}

std::vector<std::wstring> LoadedModules(HANDLE process) {
  HMODULE modules[512];
  DWORD bytes = 0;
  if (!::EnumProcessModulesEx(process, modules, sizeof(modules), &bytes,
                              LIST_MODULES_ALL))
    return {};
  // `bytes` is the size needed for all modules and may exceed the array, so the count is capped at
  // the 512 entries that were filled.
  const DWORD count = std::min<DWORD>(bytes / sizeof(HMODULE),
                                      sizeof(modules) / sizeof(HMODULE));
  std::vector<std::wstring> names;
  for (DWORD i = 0; i < count; ++i) {
    wchar_t name[MAX_PATH];
    // The first module is the executable itself. A fixed label keeps the lists of differently
    // named programs comparable; lower case does the same for library names.
    if (i == 0) {
      names.push_back(L"(program)");
      continue;
    }
    if (!::GetModuleBaseNameW(process, modules[i], name, MAX_PATH)) continue;
    std::wstring lower(name);
    for (wchar_t& c : lower) c = static_cast<wchar_t>(std::towlower(c));
    names.push_back(lower);
  }
  return names;
}

// Copy-on-write pages count as writable: a write gives the process its own private copy.
bool IsWritable(DWORD protection) {
  return (protection & (PAGE_READWRITE | PAGE_WRITECOPY |
                        PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY)) != 0;
}

Regions CommittedRegions(HANDLE process) {
  Regions regions;
  MEMORY_BASIC_INFORMATION region;
  const char* address = nullptr;
  while (::VirtualQueryEx(process, address, &region, sizeof(region)) ==
         sizeof(region)) {
    if (region.State == MEM_COMMIT) {
      if (region.Type == MEM_IMAGE)
        (IsWritable(region.Protect) ? regions.moduleData
                                    : regions.moduleCode) += region.RegionSize;
      else if (region.Type == MEM_PRIVATE)
        regions.privateData += region.RegionSize;
      else
        regions.mapped += region.RegionSize;
    }
    const char* next =
        static_cast<const char*>(region.BaseAddress) + region.RegionSize;
    // Stops if the next address does not advance, as when the sum wraps round, which would
    // otherwise repeat the walk forever.
    if (next <= address) break;
    address = next;
  }
  return regions;
}

}  // namespace

Launch LaunchAndMeasure(const wchar_t* path, Readiness readiness,
                        const volatile LONGLONG* lastMark) {
  Launch launch;
  std::wstring command = std::wstring(L"\"") + path + L"\"";
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  LARGE_INTEGER frequency, start, now;
  ::QueryPerformanceFrequency(&frequency);
  ::QueryPerformanceCounter(&start);
  launch.startTicks = start.QuadPart;
  // On failure the caller gets a launch in which only `startTicks` has been set here.
  if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, nullptr, &startup, &process))
    return launch;
  HWND window = nullptr;
  const ULONGLONG deadline = ::GetTickCount64() + kStartLimitMs;
  // `ready` and `window` are refreshed on each pass, about a millisecond apart. A program that
  // misses the deadline is still measured, with `ready` false.
  while (!(launch.ready = IsReady(window = ShownWindowOf(process.dwProcessId),
                                  readiness)) &&
         ::GetTickCount64() < deadline)
    ::Sleep(1);
  ::QueryPerformanceCounter(&now);
  launch.seconds = double(now.QuadPart - start.QuadPart) / frequency.QuadPart;
  // The mark is written by another process, hence the volatile read. This wait comes after
  // `seconds` is fixed, so it does not lengthen the result, and it shares the same deadline.
  while (lastMark && *lastMark == 0 && ::GetTickCount64() < deadline)
    ::Sleep(1);
  // PagefileUsage is the private committed memory; Wine fills only the
  // plain form of the record.
  PROCESS_MEMORY_COUNTERS memory = {};
  memory.cb = sizeof(memory);
  if (::GetProcessMemoryInfo(process.hProcess, &memory, sizeof(memory)))
    launch.privateBytes = memory.PagefileUsage;
  launch.modules = LoadedModules(process.hProcess);
  launch.regions = CommittedRegions(process.hProcess);
  // WM_CLOSE lets the program shut down by itself; one that has not exited after five seconds, or
  // showed no window to close, is terminated so that it cannot disturb later launches.
  if (window) ::PostMessageW(window, WM_CLOSE, 0, 0);
  if (::WaitForSingleObject(process.hProcess, 5000) != WAIT_OBJECT_0)
    ::TerminateProcess(process.hProcess, 1);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return launch;
}

}  // namespace bench
