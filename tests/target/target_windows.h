// The helper's own windows: top-level windows of a real class (so that hit
// tests land on them), pop-ups with owners, child controls and a tooltip.
// Used on the GUI thread only.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "event_log.h"

namespace bench {

struct WindowRequest {
  std::wstring title;
  bool visible = true;
  bool activate = true;
  // A captioned pop-up, as dialog boxes are; with `owner` it is owned.
  bool popup = false;
  bool fixedSize = false;  // without a sizing border, as a dialog box
  HWND owner = nullptr;
  bool placed = false;
  RECT bounds{};  // left, top, width, height when `placed`
  // A window class of the helper's own under this name, to play another
  // program's windows; empty: the helper's usual class.
  std::wstring className;
  // Puts back its own size (the one it opened with) this long after it
  // shows, once for each time given, as a program that restores its last
  // size from its settings; at most kMostPutBacks.
  std::vector<int> putsBackMs;
  // Puts back its own size this long after every change of its size that
  // it did not make itself; 0: never.
  int fightsMs = 0;
};

inline constexpr std::size_t kMostPutBacks = 4;

enum class ControlKind { Button, Edit };

class TargetWindows {
 public:
  explicit TargetWindows(EventLog& log);
  TargetWindows(const TargetWindows&) = delete;
  TargetWindows& operator=(const TargetWindows&) = delete;

  HWND Open(const WindowRequest& request);
  HWND AddControl(HWND parent, ControlKind kind, const RECT& bounds,
                  const std::wstring& text);
  // A plain child window of a class of the helper's own named `className`,
  // filling `bounds` of `parent`, which may be another program's window.
  HWND AddChild(HWND parent, const std::wstring& className, const RECT& bounds);
  bool Close(HWND window);
  // From now on the window lets itself be at most that large, as programs
  // say while they are resized.
  bool LimitSize(HWND window, int width, int height);
  // From now on the window closes itself when another program asks whether
  // it answers (a null message), as if it closed on its own just then.
  bool CloseWhenAsked(HWND window);
  // From now on the window stalls for `ms` at the first message that reaches
  // it from another thread, whatever message it is, as a program that is
  // busy just when another asks something of it.
  bool StallWhenReached(HWND window, int ms);
  // As every program with tooltips has one: a top-level window of the class
  // "tooltips_class32" with an empty title.
  HWND CreateTooltip();

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam);
  // Registers the class unless it is there; gives its name.
  static const wchar_t* OwnClass(const wchar_t* name);

  EventLog& log_;
  int nextControlId_ = 1000;
};

}  // namespace bench
