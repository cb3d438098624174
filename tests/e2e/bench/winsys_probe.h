// The program's real window-system operations, run under Wine in the probe
// program and called from here one at a time.
#pragma once

#include <cstdint>
#include <string>

#include "geometry.h"
#include "helper_channel.h"
#include "windows_programs.h"

namespace bench {

struct CopiedText {
  int copied = 0;
  std::string text;
};

class WinsysProbe {
 public:
  explicit WinsysProbe(Arch arch);
  // A probe in which Wine refuses to load `library` (a DLL's base name).
  WinsysProbe(Arch arch, const std::string& unloadableLibrary);
  ~WinsysProbe();

  Hwnd FindWindowOfClass(const std::string& className,
                         const std::string& title);
  Hwnd GetWindowFirst(Hwnd window);
  Hwnd GetWindowNext(Hwnd window);
  unsigned WindowProcessId(Hwnd window);
  unsigned OwnProcessId();
  bool IsWindowVisible(Hwnd window);
  int WindowTextLength(Hwnd window);
  CopiedText CopyWindowText(Hwnd window, int size);
  bool IsWindow(Hwnd window);
  bool SetWindowPos(Hwnd window, int x, int y, int width, int height,
                    unsigned flags);
  bool SendMessageWithTimeout(Hwnd window, unsigned message,
                              std::uintptr_t wParam, std::intptr_t lParam,
                              unsigned timeoutMs);
  // Sends without waiting and waits up to `limitMs` for the answer: true
  // once it came, with `bounds` the window's rectangle then.
  bool SendMessageWithAnswer(Hwnd window, unsigned message,
                             std::uintptr_t wParam, std::intptr_t lParam,
                             unsigned limitMs, Rect& bounds);
  // False when the query failed.
  bool TaskbarRect(Rect& rect);
  bool GetWindowRect(Hwnd window, Rect& rect);
  Hwnd GetDesktopWindow();
  bool GetCursorPos(int& x, int& y);
  Hwnd WindowFromPoint(int x, int y);
  Hwnd GetParent(Hwnd window);
  // What Windows 10 and 11 add; false or 0 where the system does not say.
  bool VisibleFrame(Hwnd window, Rect& rect);
  bool IsCloaked(Hwnd window);
  int VisibleFrameBorder(Hwnd window);
  std::string ClassName(Hwnd window);
  Hwnd FindChildOfClass(Hwnd parent, const std::string& className);
  unsigned MonitorDpi(Hwnd window);
  // False when the level cannot be read.
  bool IntegrityLevel(unsigned processId, unsigned& level);

 private:
  bool RectReply(const std::string& command, Rect& rect);

  HelperChannel channel_;
};

}  // namespace bench
