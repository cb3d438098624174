// The window list: the visible top-level windows of other programs, by title.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "winsys/winsys.h"

namespace selection {

// Stands for a window whose title is empty once trimmed.
inline constexpr char16_t kUntitled[] = u"(без заголовка)";

// One window that the list offers: the text it is listed under and the
// window. Entries are told apart by window; two may share a text.
struct WindowEntry {
  std::u16string title;
  winsys::Handle window = 0;
};

// The title of h as the system reports it, untrimmed; empty when h has none
// or names no window.
std::u16string GetWindowTitle(winsys::WindowSystem& ws, winsys::Handle h);

// The title of h as a copy gives it, without asking its length first: the
// length is a message to h's program, which the caller would wait for.
std::u16string CopiedTitle(winsys::WindowSystem& ws, winsys::Handle h);

// What the list shows for a window of that title: the title trimmed, or the
// untitled placeholder.
std::u16string ListedTitle(std::u16string title);

// The listed title of h.
std::u16string DisplayTitle(winsys::WindowSystem& ws, winsys::Handle h);

// The titles of the shell's own top-level windows: the Start button and
// the desktop behind the icons.
bool IsShellWindowTitle(std::u16string_view title);

// One of the shell's windows: the taskbars, the desktop behind the icons
// and the Start button, by class or by title.
bool IsShellWindow(winsys::WindowSystem& ws, winsys::Handle h);

// A top-level window of another program than ours, neither the desktop
// nor one of the shell's windows: what a key or a rule may size. False
// for 0 and for a window that is gone.
bool IsOtherProgramsWindow(winsys::WindowSystem& ws, winsys::Handle h);

// What IsOtherProgramsWindow reads of such a window on the way, so that
// its caller need not read it again: its process, and its listed title,
// copied without a message to its program.
struct OtherProgramsWindow {
  winsys::ProcessId process = 0;
  std::u16string title;
};
// IsOtherProgramsWindow with what it read; none where it is false.
std::optional<OtherProgramsWindow> ReadOtherProgramsWindow(
    winsys::WindowSystem& ws, winsys::Handle h);

// Where the main window's walk starts: the first window of the Z order,
// reached from a tooltip window with an empty title; 0 when there is none.
winsys::Handle WalkStartFromTooltip(winsys::WindowSystem& ws);

// The top of the Z order, for a caller that may have no tooltip of its own
// to start from.
winsys::Handle WalkStartAtTop(winsys::WindowSystem& ws);

// Whether the list takes in the windows that the system keeps off the
// screen though they are visible (cloaked): a user cannot see them, so the
// list of the windows a user sees leaves them out.
enum class Cloaked { kLeftOut, kListed };

// The windows the list offers, walking the Z order down from `start`, sorted
// by title ignoring letter case (equal titles keep their Z order). Leaves
// out `ownWindow`, every window of our own process, hidden windows, cloaked
// ones unless asked, and the shell's own windows. The walk meets top-level
// windows only, never the desktop, and tells the shell's by the title it
// reads anyway, not by class as IsOtherProgramsWindow does: the main
// window lists an untitled taskbar, and a walk reads no more of a window
// than its title.
std::vector<WindowEntry> ListOtherProgramsWindows(
    winsys::WindowSystem& ws, winsys::Handle start, winsys::Handle ownWindow,
    Cloaked cloaked = Cloaked::kLeftOut);

}  // namespace selection
