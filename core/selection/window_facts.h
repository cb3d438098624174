// What a caller may ask of a window beside its title: its program, its
// place and size, its state, whether its program answers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "winsys/winsys.h"

namespace selection {

enum class WindowState { kNormal, kMinimized, kMaximized };

// The state h is in now.
WindowState StateOf(winsys::WindowSystem& ws, winsys::Handle h);

// The state to show a window in to give it that one; none for the normal.
std::optional<winsys::ShowState> ShowStateOf(WindowState state);

struct WindowFacts {
  winsys::Handle window = 0;
  std::u16string title;        // as the system reports it, untrimmed
  std::u16string listedTitle;  // as the list shows it
  // The program's process: for a store app's frame, the app's own.
  winsys::ProcessId processId = 0;
  std::u16string processName;  // the executable's file name; may be empty
  winsys::Rect rect;           // the outer rectangle, frame included
  winsys::Rect client;         // the client area, at 0, 0
  std::optional<winsys::Rect> visibleFrame;  // where the system reports one
  int frameBorder = 0;  // the system's border inside the visible frame
  WindowState state = WindowState::kNormal;
  bool responding = true;
  bool cloaked = false;   // visible, but kept off the screen by the system
  bool elevated = false;  // its program runs with higher rights than ours
};

// The facts of h, read now without waiting for its program; none when h
// names no window (or it closed while it was read).
std::optional<WindowFacts> DescribeWindow(winsys::WindowSystem& ws,
                                          winsys::Handle h);

// The facts of each of the windows that is still there, in their order;
// what belongs to a program rather than to a window read once for each.
std::vector<WindowFacts> DescribeWindows(
    winsys::WindowSystem& ws, const std::vector<winsys::Handle>& windows);

}  // namespace selection
