// One window whose title changes back and forth between two texts as fast
// as its thread can set them, while other programs read it.
//
// The window belongs to a GUI thread of its own, which retitles it with its
// own SetWindowText: a retitle from any other thread would be a WM_SETTEXT
// sent to the window's thread and so wait for that thread's message loop,
// and the retitles would come one by one between whatever that thread does
// instead of truly alongside the readers.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>

#include "kernel_handle.h"

namespace bench {

class TitleFlicker {
 public:
  TitleFlicker() = default;
  ~TitleFlicker() { Stop(); }
  TitleFlicker(const TitleFlicker&) = delete;
  TitleFlicker& operator=(const TitleFlicker&) = delete;

  // Opens the window at `bounds` (left, top, width, height) with `first` as
  // its title and starts retitling it; null when it is already running or
  // the window could not be made.
  HWND Start(const RECT& bounds, std::wstring first, std::wstring second);
  // Ends the retitling and closes the window; gives how many retitles were
  // made, or -1 when none was running.
  long Stop();

 private:
  static DWORD WINAPI Run(void* self);
  void Retitle();

  RECT bounds_{};
  std::wstring texts_[2];
  HWND window_ = nullptr;
  std::atomic<bool> stopping_{false};
  std::atomic<long> retitles_{0};
  KernelHandle ready_;
  KernelHandle thread_;
};

}  // namespace bench
