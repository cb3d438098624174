// The cheapest console program that asks the window system what sizer-cli
// get --foreground asks: the foreground window's title, rectangles, state,
// program and visible frame, and writes nothing. sizer-cli's start-up floor.
#include <windows.h>

int main() {
  HWND window = ::GetForegroundWindow();
  wchar_t title[256];
  ::GetWindowTextW(window, title, 256);
  RECT rect, client, frame;
  ::GetWindowRect(window, &rect);
  ::GetClientRect(window, &client);
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  if (HANDLE handle =
          ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process)) {
    wchar_t path[MAX_PATH];
    DWORD size = MAX_PATH;
    ::QueryFullProcessImageNameW(handle, 0, path, &size);
    ::CloseHandle(handle);
  }
  if (HMODULE dwm = ::LoadLibraryW(L"dwmapi.dll")) {
    using Get = HRESULT(WINAPI*)(HWND, DWORD, PVOID, DWORD);
    if (auto get = reinterpret_cast<Get>(reinterpret_cast<void*>(
            ::GetProcAddress(dwm, "DwmGetWindowAttribute"))))
      get(window, 9, &frame, sizeof frame);
  }
  return ::IsIconic(window) + ::IsZoomed(window) + ::IsHungAppWindow(window);
}
