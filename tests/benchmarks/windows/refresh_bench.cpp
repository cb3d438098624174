/*
 * Times two things against bare window-system calls: refilling the form's window list, and the
 * timer's tick on an unchanged window. The form is made and shown once, and the list is then
 * measured at four window counts, each with a host of its own. Each round runs the bare walk and
 * then the refresh, so a slow spell on the machine tends to touch both. Medians of the rounds give
 * the printed ratios, and the tick comes last, on the same form.
 */
#include "refresh_bench.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/ufmain.h"
#include "bench_host.h"
#include "floor_calls.h"
#include "gui/application.h"
#include "timing.h"
#include "winsys/win32/win32_window_system.h"

namespace bench {

namespace {

// Exactly the window-system calls that a refresh makes, and nothing else.
int FloorWalk(HWND own, DwmGetWindowAttributeFunction dwm) {
  // Static because 65,536 wide characters take 128 KB on Windows, a large share of a default 1 MB
  // stack.
  static wchar_t title[65536];
  int listed = 0;
  const DWORD ownProcess = ::GetCurrentProcessId();
  HWND tooltip = ::FindWindowW(L"tooltips_class32", L"");
  for (HWND h = ::GetWindow(tooltip, GW_HWNDFIRST); h;
       h = ::GetWindow(h, GW_HWNDNEXT)) {
    DWORD process = 0;
    if (h == own) continue;
    ::GetWindowThreadProcessId(h, &process);
    if (process == ownProcess || !::IsWindowVisible(h)) continue;
    if (FloorIsCloaked(dwm, h)) continue;
    // The length leaves out the terminating null, hence the one added; the buffer's size caps the
    // rest.
    int length = ::GetWindowTextLengthW(h);
    ::GetWindowTextW(h, title, std::min(length + 1, 65536));
    ++listed;
  }
  return listed;
}

// The timer's tick on a window whose rectangle has not changed, against one
// bare rectangle query of the same window.
void RunTickBench(const wchar_t* selfPath, TForm1& form) {
  WindowHost host(selfPath, 3);
  form.RefreshWindowList(form);
  if (form.Window.Count() == 0) return;
  const HWND target = reinterpret_cast<HWND>(form.Window.ObjectAt(0));
  // One tick outside the timing, so that a first tick's extra work is not counted.
  form.Timer1Timer(form);
  constexpr int kTicks = 20000;
  std::vector<double> query, tick;
  for (int round = 0; round < 9; ++round) {
    LARGE_INTEGER t0, t1, t2;
    RECT rect;
    ::QueryPerformanceCounter(&t0);
    for (int i = 0; i < kTicks; ++i) ::GetWindowRect(target, &rect);
    ::QueryPerformanceCounter(&t1);
    for (int i = 0; i < kTicks; ++i) form.Timer1Timer(form);
    ::QueryPerformanceCounter(&t2);
    query.push_back(Seconds(t0, t1));
    tick.push_back(Seconds(t1, t2));
  }
  // Each round holds 20,000 calls, so a median of 0.02 s comes to 1 us a call.
  const double q = Median(query) / kTicks, t = Median(tick) / kTicks;
  std::printf("unchanged tick %.3f us, rectangle query %.3f us, ratio %.2f\n",
              t * 1e6, q * 1e6, t / q);
}

}  // namespace

void RunRefreshBench(const wchar_t* selfPath) {
  winsys::Win32WindowSystem windowSystem;
  gui::Application application(::GetModuleHandleW(nullptr));
  application.CreateForm(Form1, windowSystem);
  TForm1& form = *Form1;
  form.Show(SW_SHOWNOACTIVATE);
  const DwmGetWindowAttributeFunction dwm = LoadDwmGetWindowAttribute();
  std::printf("%8s %8s %12s %12s %8s\n", "windows", "listed", "floor ms",
              "refresh ms", "ratio");
  double refreshAt500 = 0, refreshAt5000 = 0;
  for (int count : {100, 500, 1000, 5000}) {
    WindowHost host(selfPath, count);
    // Gives 200, 40, 20 and 5 rounds; at 5,000 windows the division yields 4, which the minimum
    // raises.
    const int repetitions = std::max(5, 20000 / count);
    std::vector<double> floor, refresh;
    int listed = 0;
    for (int i = 0; i < repetitions; ++i) {
      LARGE_INTEGER t0, t1, t2;
      ::QueryPerformanceCounter(&t0);
      listed = FloorWalk(form.Handle(), dwm);
      ::QueryPerformanceCounter(&t1);
      form.RefreshWindowList(form);
      ::QueryPerformanceCounter(&t2);
      floor.push_back(Seconds(t0, t1));
      refresh.push_back(Seconds(t1, t2));
    }
    const double f = Median(floor), r = Median(refresh);
    if (count == 500) refreshAt500 = r;
    if (count == 5000) refreshAt5000 = r;
    std::printf("%8d %8d %12.2f %12.2f %8.2f\n", count, listed, f * 1000,
                r * 1000, r / f);
  }
  // The logarithms are base 2, of 5,000 and 500: growth as N log N would print about 13.7.
  std::printf("refresh at 5,000 / refresh at 500: %.1f (10 x N log N: %.1f)\n",
              refreshAt5000 / refreshAt500, 10.0 * 12.29 / 8.97);
  RunTickBench(selfPath, form);
}

}  // namespace bench
