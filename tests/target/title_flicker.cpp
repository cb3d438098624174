/*
 * Runs a window on a thread of its own and swaps its title between two texts until told to stop.
 * Start fills in the shared fields before it creates the thread, then waits for the event that
 * says the window exists or has failed; Stop raises the flag and joins the thread before it reads
 * the count. The thread handle doubles as the sign that a run is on.
 */
#include "title_flicker.h"

#include <utility>

#include "message_pump.h"

namespace bench {

namespace {

constexpr wchar_t kFlickerClass[] = L"BenchFlickerWindow";

}  // namespace

HWND TitleFlicker::Start(const RECT& bounds, std::wstring first,
                         std::wstring second) {
  if (thread_) return nullptr;
  bounds_ = bounds;
  texts_[0] = std::move(first);
  texts_[1] = std::move(second);
  window_ = nullptr;
  stopping_ = false;
  retitles_ = 0;
  ready_ = KernelHandle(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  thread_ = KernelHandle(CreateThread(nullptr, 0, Run, this, 0, nullptr));
  if (!ready_ || !thread_) return nullptr;
  WaitForSingleObject(ready_.Get(), INFINITE);
  // The thread returns by itself when it has no window, so it is joined and its handle dropped,
  // which lets a later Start try again.
  if (window_ == nullptr) {
    WaitForSingleObject(thread_.Get(), INFINITE);
    thread_ = KernelHandle();
  }
  return window_;
}

long TitleFlicker::Stop() {
  if (!thread_) return -1;
  stopping_ = true;
  WaitForSingleObject(thread_.Get(), INFINITE);
  thread_ = KernelHandle();
  return retitles_;
}

DWORD WINAPI TitleFlicker::Run(void* self) {
  static_cast<TitleFlicker*>(self)->Retitle();
  return 0;
}

void TitleFlicker::Retitle() {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = kFlickerClass;
  RegisterClassExW(&windowClass);  // fails harmlessly on a second start
  window_ =
      CreateWindowExW(0, kFlickerClass, texts_[0].c_str(), WS_OVERLAPPEDWINDOW,
                      bounds_.left, bounds_.top, bounds_.right, bounds_.bottom,
                      nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (window_ != nullptr) ShowWindow(window_, SW_SHOWNOACTIVATE);
  SetEvent(ready_.Get());
  if (window_ == nullptr) return;
  while (!stopping_) {
    // The window opens with text 0, so the first pass (0 + 1) % 2 sets text 1, the next sets text
    // 0, and each retitle is a real change.
    SetWindowTextW(window_, texts_[(retitles_ + 1) % 2].c_str());
    ++retitles_;
    // The window stays a live one, answering whatever is sent to it.
    PumpMessages();
  }
  // Done here because only the thread that created a window can destroy it.
  DestroyWindow(window_);
  PumpMessages();
}

}  // namespace bench
