// The window-system operations on Win32: each one a direct call.
#pragma once

#include <memory>

#include "winsys/winsys.h"

namespace winsys {

class PendingAnswers;

class Win32WindowSystem final : public WindowSystem {
 public:
  Win32WindowSystem();
  ~Win32WindowSystem() override;
  Win32WindowSystem(const Win32WindowSystem&) = delete;
  Win32WindowSystem& operator=(const Win32WindowSystem&) = delete;

  Handle FindWindowOfClass(const char16_t* className,
                           const char16_t* title) override;
  Handle TopWindow() override;
  Handle GetWindow(Handle h, Relation relation) override;
  ProcessId WindowProcessId(Handle h) override;
  ProcessId OwnProcessId() override;
  bool IsWindowVisible(Handle h) override;
  int WindowTextLength(Handle h) override;
  int CopyWindowText(Handle h, char16_t* buffer, int size) override;
  bool IsWindow(Handle h) override;
  PositionResult SetWindowPos(Handle h, int x, int y, int width, int height,
                              unsigned flags) override;
  bool SendMessageWithTimeout(Handle h, unsigned message, std::uintptr_t wParam,
                              std::intptr_t lParam,
                              unsigned timeoutMs) override;
  bool SendMessageWithAnswer(Handle h, unsigned message, std::uintptr_t wParam,
                             std::intptr_t lParam,
                             std::function<void()> answered) override;
  void DeliverAnswers() override;
  bool TaskbarRect(Rect& rect) override;
  bool GetWindowRect(Handle h, Rect& rect) override;
  Handle GetDesktopWindow() override;
  bool GetCursorPos(Point& point) override;
  Handle WindowFromPoint(Point point) override;
  Handle GetParent(Handle h) override;
  bool IsTopLevel(Handle h) override;
  std::optional<ShowState> ShownAs(Handle h) override;
  bool RestoredRect(Handle h, Rect& rect) override;
  bool IsHung(Handle h) override;
  bool GetClientRect(Handle h, Rect& rect) override;
  bool VisibleFrame(Handle h, Rect& rect) override;
  bool WorkArea(Handle h, Rect& rect) override;
  Handle Owner(Handle h) override;
  bool HasSizingBorder(Handle h) override;
  bool SetRestoredRect(Handle h, const Rect& rect) override;
  bool OnAMonitor(const Rect& rect) override;
  Handle ForegroundWindow() override;
  std::u16string ProcessName(ProcessId process) override;
  bool Restore(Handle h) override;
  bool ShowAs(Handle h, ShowState state) override;
  bool IsCloaked(Handle h) override;
  int VisibleFrameBorder(Handle h) override;
  std::u16string ClassName(Handle h) override;
  Handle FindChildOfClass(Handle parent, const char16_t* className) override;
  std::optional<std::uint32_t> IntegrityLevel(ProcessId process) override;
  unsigned MonitorDpi(Handle h) override;
  std::vector<Monitor> Monitors() override;

 private:
  std::optional<std::uint32_t> ReadIntegrityLevel(ProcessId process);

  std::unique_ptr<PendingAnswers> answers_;
  // This program's own level, which never changes: read once, as a resident
  // program asks for it at every key.
  std::optional<std::optional<std::uint32_t>> ownLevel_;
  // The desktop window, read at the first question (its first read starts
  // the display driver) and kept: Wine asks its server at every call, and a
  // key asks it before its resize.
  Handle desktop_ = 0;
};

}  // namespace winsys
