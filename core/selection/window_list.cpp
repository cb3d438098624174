#include "core/selection/window_list.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "base/text.h"

namespace selection {

namespace {

// Other programs reorder, open and close windows while we walk; the system
// holds at most 65,536 window handles, so no honest walk is longer.
constexpr int kMaxWalkSteps = 65536;

// The most units a title is read with: the copy's size is an int.
constexpr int kMaxTitleRoom = std::numeric_limits<int>::max() / 2;

// Where a copy starts without the title's length: the shell's titles and
// most others fit.
constexpr int kFirstCopyRoom = 64;

// Its program may retitle the window between two copies. A copy that fills
// `room` may be a longer title cut short, so it is made again into a larger
// room; a copy that does not fill it is a whole title, as it was at that
// moment.
std::u16string CopiedInto(winsys::WindowSystem& ws, winsys::Handle h,
                          int room) {
  std::u16string title;
  while (true) {
    title.assign(static_cast<std::size_t>(room), u'\0');
    const int copied = ws.CopyWindowText(h, title.data(), room + 1);
    if (copied < room || room == kMaxTitleRoom) {
      // The reported length may exceed what is copied: keep what came.
      title.resize(copied < 0 ? 0 : copied < room ? copied : room);
      return title;
    }
    room = room < kMaxTitleRoom / 2 ? room * 2 : kMaxTitleRoom;
  }
}

bool IsShellClass(std::u16string_view cls) {
  return cls == u"Shell_TrayWnd" || cls == u"Shell_SecondaryTrayWnd" ||
         cls == u"Progman" || cls == u"WorkerW";
}

}  // namespace

bool IsShellWindowTitle(std::u16string_view title) {
  return title == u"Пуск" || title == u"Start" || title == u"Program Manager";
}

bool IsShellWindow(winsys::WindowSystem& ws, winsys::Handle h) {
  return IsShellClass(ws.ClassName(h)) ||
         IsShellWindowTitle(ListedTitle(CopiedTitle(ws, h)));
}

bool IsOtherProgramsWindow(winsys::WindowSystem& ws, winsys::Handle h) {
  return ReadOtherProgramsWindow(ws, h).has_value();
}

std::optional<OtherProgramsWindow> ReadOtherProgramsWindow(
    winsys::WindowSystem& ws, winsys::Handle h) {
  // A window that is gone is no top-level window either.
  if (h == 0 || !ws.IsTopLevel(h)) return {};
  if (h == ws.GetDesktopWindow()) return {};
  const winsys::ProcessId process = ws.WindowProcessId(h);
  if (process == ws.OwnProcessId() || IsShellClass(ws.ClassName(h))) return {};
  std::u16string title = ListedTitle(CopiedTitle(ws, h));
  if (IsShellWindowTitle(title)) return {};
  return OtherProgramsWindow{process, std::move(title)};
}

std::u16string GetWindowTitle(winsys::WindowSystem& ws, winsys::Handle h) {
  const int length = ws.WindowTextLength(h);
  if (length <= 0) return {};
  // Room for one unit more than reported: a copy that fills even that is
  // a longer new title.
  return CopiedInto(ws, h, length < kMaxTitleRoom ? length + 1 : kMaxTitleRoom);
}

std::u16string CopiedTitle(winsys::WindowSystem& ws, winsys::Handle h) {
  return CopiedInto(ws, h, kFirstCopyRoom);
}

std::u16string DisplayTitle(winsys::WindowSystem& ws, winsys::Handle h) {
  return ListedTitle(GetWindowTitle(ws, h));
}

std::u16string ListedTitle(std::u16string title) {
  std::u16string_view trimmed = text::Trim(title);
  if (trimmed.empty()) return kUntitled;
  if (trimmed.size() == title.size()) return title;
  return std::u16string(trimmed);
}

winsys::Handle WalkStartFromTooltip(winsys::WindowSystem& ws) {
  const winsys::Handle tooltip = ws.FindWindowOfClass(u"tooltips_class32", u"");
  return ws.GetWindow(tooltip, winsys::Relation::First);
}

winsys::Handle WalkStartAtTop(winsys::WindowSystem& ws) {
  return ws.TopWindow();
}

namespace {

// The window after h in the Z order. A window closed under the walk, or
// leaving the Z order as it is destroyed, has nothing after it though it is
// not the last: the walk then starts again from the top, passing over the
// windows already seen, so that none below it is lost.
winsys::Handle NextWindow(winsys::WindowSystem& ws, winsys::Handle h) {
  const winsys::Handle next = ws.GetWindow(h, winsys::Relation::Next);
  if (next != 0 || ws.GetWindow(h, winsys::Relation::Last) == h) return next;
  return ws.TopWindow();
}

}  // namespace

std::vector<WindowEntry> ListOtherProgramsWindows(winsys::WindowSystem& ws,
                                                  winsys::Handle start,
                                                  winsys::Handle ownWindow,
                                                  Cloaked cloaked) {
  std::vector<WindowEntry> found;
  const winsys::ProcessId ownProcess = ws.OwnProcessId();
  std::unordered_set<winsys::Handle> seen;
  winsys::Handle h = start;
  for (int step = 0; h != 0 && step < kMaxWalkSteps;
       ++step, h = NextWindow(ws, h)) {
    if (!seen.insert(h).second) continue;
    if (h == ownWindow) continue;
    if (ws.WindowProcessId(h) == ownProcess) continue;
    if (!ws.IsWindowVisible(h)) continue;
    if (cloaked == Cloaked::kLeftOut && ws.IsCloaked(h)) continue;
    std::u16string raw = GetWindowTitle(ws, h);
    // A window closed since it was seen visible reads as untitled: it is
    // gone, and listing it would show a title it never had.
    if (raw.empty() && !ws.IsWindow(h)) continue;
    std::u16string title = ListedTitle(std::move(raw));
    if (IsShellWindowTitle(title)) continue;
    found.push_back({std::move(title), h});
  }
  std::ranges::stable_sort(found, text::IgnoringCaseLess{},
                           &WindowEntry::title);
  return found;
}

}  // namespace selection
