// The cheapest console program that asks the window system what sizer-cli
// get --foreground asks: the foreground window's title, rectangles, state,
// class, program and its rights, and what the desktop window manager says
// of it, and writes nothing. sizer-cli's start-up floor.
#include <windows.h>

#include "floor_calls.h"

int main() {
  HWND window = ::GetForegroundWindow();
  wchar_t title[256];
  ::GetWindowTextW(window, title, 256);
  RECT rect, client, frame;
  ::GetWindowRect(window, &rect);
  ::GetClientRect(window, &client);
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  wchar_t className[257];
  ::GetClassNameW(window, className, 257);
  if (HANDLE handle =
          ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process)) {
    wchar_t path[MAX_PATH];
    DWORD size = MAX_PATH;
    ::QueryFullProcessImageNameW(handle, 0, path, &size);
    ::CloseHandle(handle);
  }
  const bench::DwmGetWindowAttributeFunction dwm =
      bench::LoadDwmGetWindowAttribute();
  if (dwm) dwm(window, 9, &frame, sizeof frame);
  bench::FloorIsCloaked(dwm, window);
  bench::FloorIntegrityLevel(process);
  bench::FloorIntegrityLevel(::GetCurrentProcessId());
  // The state, as IsIconic and IsZoomed tell it, in one read of the style.
  const bool shownAs = (::GetWindowLongPtrW(window, GWL_STYLE) &
                        (WS_MINIMIZE | WS_MAXIMIZE)) != 0;
  return shownAs + ::IsHungAppWindow(window);
}
