// The smallest program that shows one window: the start-up and memory
// baseline that the utility is measured against.
#include <windows.h>

namespace {

LRESULT CALLBACK EmptyWindowProc(HWND window, UINT message, WPARAM wParam,
                                 LPARAM lParam) {
  // Posting the quit message makes GetMessageW return 0. Without it the process would stay in its
  // loop after the window is gone.
  if (message == WM_DESTROY) {
    ::PostQuitMessage(0);
    return 0;
  }
  // The default handling of WM_CLOSE destroys the window, which leads to the WM_DESTROY branch
  // above.
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = EmptyWindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  // A system colour passed as a brush is its index plus one, so that index 0 differs from a null
  // brush.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"EmptyWindow";
  ::RegisterClassW(&windowClass);
  HWND window =
      ::CreateWindowExW(0, L"EmptyWindow", L"Empty", WS_OVERLAPPEDWINDOW, 351,
                        220, 601, 400, nullptr, nullptr, instance, nullptr);
  ::ShowWindow(window, show);
  MSG message;
  // Testing for more than zero also ends the loop on -1, the error result.
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return 0;
}
