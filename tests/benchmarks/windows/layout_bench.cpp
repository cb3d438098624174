/*
 * Times the layout commands inside the bench's own process, by calling cli::Run on the Win32 back
 * ends with an output that drops everything. A restore is set against BareRestore, which makes the
 * reads and the moves without the program's logic, and a save against list --json over a larger
 * host. For the restore, the host's rectangles are recorded once; each round then displaces the
 * windows, puts them back and counts those that match the record. Both parts write the same layout
 * name in one temporary file.
 */
#include "layout_bench.h"

#include <windows.h>

#include <cstdio>
#include <map>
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

class NoOutput final : public cli::Output {
 public:
  void Write(std::u16string_view) override {}
};

// As sizer-cli's clock waits: an answer to a message sent from this thread
// ends the wait.
class AnswerClock final : public winsys::Clock {
 public:
  std::uint64_t NowMs() override { return ::GetTickCount64(); }
  bool Wait(unsigned ms) override {
    ::MsgWaitForMultipleObjectsEx(0, nullptr, ms, QS_SENDMESSAGE, 0);
    return true;
  }
};

// The back ends are built before the first reading, so the time covers the command alone. The
// result of cli::Run is dropped: success shows only in what the command did, which InPlace and
// SavedHostWindows check.
double Run(const std::vector<std::u16string>& arguments) {
  winsys::Win32WindowSystem ws;
  winsys::Win32FileSystem files;
  NoOutput out;
  AnswerClock clock;
  LARGE_INTEGER t0, t1;
  ::QueryPerformanceCounter(&t0);
  cli::Run(arguments, ws, cli::Console{out, out, clock, files, {}});
  ::QueryPerformanceCounter(&t1);
  return Seconds(t0, t1);
}

// The host's windows that show, and where each is.
std::map<HWND, RECT> HostWindows(DWORD host) {
  std::map<HWND, RECT> windows;
  for (HWND h = ::GetTopWindow(nullptr); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(h, &process);
    RECT rect;
    if (process == host && ::IsWindowVisible(h) && ::GetWindowRect(h, &rect))
      windows[h] = rect;
  }
  return windows;
}

// Offsets are taken from the recorded box, not from where the window is now, so rounds do not
// drift: a box at (100, 50) goes to (400, 250) each time.
void Displace(const std::map<HWND, RECT>& windows) {
  for (const auto& [h, rect] : windows)
    ::SetWindowPos(h, nullptr, rect.left + 300, rect.top + 200, 90, 45,
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

int InPlace(const std::map<HWND, RECT>& windows) {
  int placed = 0;
  for (const auto& [h, saved] : windows) {
    RECT now;
    // Adds 1 only when all four edges match; a window that has gone fails the first call and adds
    // 0.
    placed += ::GetWindowRect(h, &now) && ::EqualRect(&now, &saved);
  }
  return placed;
}

// The reads that a restore makes of each window, as list makes them, and
// one SetWindowPos each to its saved box.
void BareRestore(const std::map<HWND, RECT>& saved,
                 DwmGetWindowAttributeFunction dwm) {
  // Static, as 65536 two-byte characters would take 128 KB of stack.
  static wchar_t title[65536];
  wchar_t className[257];
  wchar_t path[MAX_PATH];
  const DWORD own = ::GetCurrentProcessId();
  for (HWND h = ::GetTopWindow(nullptr); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(h, &process);
    if (process == own || !::IsWindowVisible(h) || FloorIsCloaked(dwm, h))
      continue;
    ::GetWindowTextW(h, title, std::min(::GetWindowTextLengthW(h) + 1, 65536));
    RECT rect;
    ::GetWindowRect(h, &rect);
    ::GetClassNameW(h, className, 257);
    if (HANDLE handle =
            ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process)) {
      // Set anew for each window, since the call overwrites the capacity with the length of the
      // path.
      DWORD size = MAX_PATH;
      ::QueryFullProcessImageNameW(handle, 0, path, &size);
      ::CloseHandle(handle);
    }
    ::GetWindowLongPtrW(h, GWL_STYLE);  // minimised or maximised
    // Looked up only after the reads, so other programs' visible windows cost their reads here
    // too, but are not moved.
    const auto box = saved.find(h);
    if (box == saved.end()) continue;
    const RECT& r = box->second;
    ::SetWindowPos(h, nullptr, r.left, r.top, r.right - r.left,
                   r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// How many of the host's windows the layout file holds.
std::size_t SavedHostWindows(const std::wstring& file) {
  HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ,
                                nullptr, OPEN_EXISTING, 0, nullptr);
  // No file counts as no windows, which makes the waiting loop save at least once after the file
  // is deleted.
  if (handle == INVALID_HANDLE_VALUE) return 0;
  std::string bytes(1 << 20, '\0');
  DWORD read = 0;
  ::ReadFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &read,
             nullptr);
  ::CloseHandle(handle);
  // Cut to what was read, nothing after a failed read; a file over 1 MiB is counted only up to
  // there.
  bytes.resize(read);
  std::size_t count = 0;
  for (std::size_t at = bytes.find("BenchHostWindow"); at != std::string::npos;
       at = bytes.find("BenchHostWindow", at + 1))
    ++count;
  return count;
}

// Copies unit by unit, which keeps surrogate pairs whole because wchar_t has 16 bits on Windows.
std::u16string Wide(const std::wstring& text) {
  return std::u16string(text.begin(), text.end());
}

}  // namespace

void RunLayoutBench(const wchar_t* selfPath, int repetitions) {
  const std::wstring file = TemporaryFolder() + L"sizer-layout-bench.ini";
  const std::u16string config = Wide(file);
  // Where this is null, FloorIsCloaked answers false and BareRestore goes through cloaked windows
  // as well.
  const DwmGetWindowAttributeFunction dwm = LoadDwmGetWindowAttribute();
  {
    WindowHost host(selfPath, 75);  // 50 of them show
    const std::map<HWND, RECT> saved = HostWindows(host.ProcessId());
    ::DeleteFileW(file.c_str());
    // Saved once the window list shows them all: Wine lists a new
    // program's windows a moment after it made them.
    for (int tries = 0; tries < 100 && SavedHostWindows(file) < saved.size();
         ++tries) {
      ::Sleep(100);
      Run({u"layout", u"save", u"bench", u"--replace", u"--config", config});
    }
    // Reached after 100 tries even if windows are still lacking; the count printed below then
    // shows fewer.
    std::vector<double> bare, restore;
    int restored = 0, bareRestored = 0;
    for (int i = 0; i < repetitions; ++i) {
      // Displaced outside the timed stretch before either restore, so both start from the same
      // positions.
      Displace(saved);
      restore.push_back(
          Run({u"layout", u"restore", u"bench", u"--config", config}));
      restored = InPlace(saved);
      Displace(saved);
      LARGE_INTEGER t0, t1;
      ::QueryPerformanceCounter(&t0);
      BareRestore(saved, dwm);
      ::QueryPerformanceCounter(&t1);
      bare.push_back(Seconds(t0, t1));
      bareRestored = InPlace(saved);
    }
    const double b = Median(bare), r = Median(restore);
    std::printf("%-52s %10zu\n", "windows in the layout",
                SavedHostWindows(file));
    std::printf("%-52s %6d, %d\n", "back in place: restore, bare", restored,
                bareRestored);
    std::printf("%-52s %10.2f ms\n", "bare restore (median)", b * 1000);
    std::printf("%-52s %10.2f ms\n", "layout restore (median)", r * 1000);
    std::printf("%-52s %10.2f\n", "ratio layout restore / bare",
                b > 0 ? r / b : 0.0);
  }
  {
    WindowHost host(selfPath, 1500);  // 1,000 of them show
    std::vector<double> list, save;
    for (int i = 0; i < repetitions; ++i) {
      // List and save take turns, so a change in the machine's load falls on both; 40 ms and 50 ms
      // would print a ratio of 1.25.
      list.push_back(Run({u"list", u"--json"}));
      save.push_back(Run(
          {u"layout", u"save", u"bench", u"--replace", u"--config", config}));
    }
    const double l = Median(list), s = Median(save);
    std::printf("%-52s %10.2f ms\n", "list --json, 1,000 windows (median)",
                l * 1000);
    std::printf("%-52s %10.2f ms\n", "layout save, 1,000 windows (median)",
                s * 1000);
    std::printf("%-52s %10.2f\n", "ratio layout save / list",
                l > 0 ? s / l : 0.0);
  }
  ::DeleteFileW(file.c_str());
}

}  // namespace bench
