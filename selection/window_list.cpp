#include "selection/window_list.h"

#include <algorithm>
#include <limits>
#include <unordered_set>
#include <vector>

#include "gui/list_entries.h"
#include "gui/text.h"

namespace selection {

namespace {

// Other programs reorder, open and close windows while we walk; the system
// holds at most 65,536 window handles, so no honest walk is longer.
constexpr int kMaxWalkSteps = 65536;

// The most units a title is read with: the copy's size is an int.
constexpr int kMaxTitleRoom = std::numeric_limits<int>::max() / 2;

// Ends the list's update bracket however the rebuild ends, so that an entry
// the control refuses does not leave it without redrawing.
class UpdateBracket {
 public:
  explicit UpdateBracket(gui::ListControl& list) : list_(list) {
    list_.BeginUpdate();
  }
  ~UpdateBracket() { list_.EndUpdate(); }
  UpdateBracket(const UpdateBracket&) = delete;
  UpdateBracket& operator=(const UpdateBracket&) = delete;

 private:
  gui::ListControl& list_;
};

bool IsShellWindowTitle(std::u16string_view title) {
  return title == u"Пуск" || title == u"Start" || title == u"Program Manager";
}

}  // namespace

std::u16string GetWindowTitle(winsys::WindowSystem& ws, winsys::Handle h) {
  const int length = ws.WindowTextLength(h);
  if (length <= 0) return {};
  // Its program may retitle the window between the two calls. A copy that
  // fills the buffer may be a longer new title cut short, so the buffer has
  // room for one unit more than reported, and a copy that fills even that is
  // made again into a larger one. A copy that does not fill it is a whole
  // title, as it was at that moment.
  int room = length < kMaxTitleRoom ? length + 1 : kMaxTitleRoom;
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

std::u16string DisplayTitle(winsys::WindowSystem& ws, winsys::Handle h) {
  std::u16string title = GetWindowTitle(ws, h);
  std::u16string_view trimmed = gui::Trim(title);
  if (trimmed.empty()) return kUntitled;
  if (trimmed.size() == title.size()) return title;
  return std::u16string(trimmed);
}

winsys::Handle SelectedWindow(const gui::ListControl& list) {
  int index = list.ItemIndex();
  if (index < 0 || index >= list.Count()) return 0;
  return list.ObjectAt(index);
}

namespace {

// The window after h in the Z order. A window closed under the walk, or
// leaving the Z order as it is destroyed, has nothing after it though it is
// not the last: the walk then starts again from the top, passing over the
// windows already seen, so that none below it is lost.
winsys::Handle NextWindow(winsys::WindowSystem& ws, winsys::Handle h,
                          winsys::Handle start) {
  const winsys::Handle next = ws.GetWindow(h, winsys::Relation::Next);
  if (next != 0 || ws.GetWindow(h, winsys::Relation::Last) == h) return next;
  return ws.GetWindow(start, winsys::Relation::First);
}

// Every window that the list offers, from the top of the Z order down.
std::vector<gui::ListEntry> OtherProgramsWindows(winsys::WindowSystem& ws,
                                                 winsys::Handle mainWindow) {
  std::vector<gui::ListEntry> found;
  winsys::Handle tooltip = ws.FindWindowOfClass(u"tooltips_class32", u"");
  winsys::Handle h = ws.GetWindow(tooltip, winsys::Relation::First);
  const winsys::ProcessId ownProcess = ws.OwnProcessId();
  std::unordered_set<winsys::Handle> seen;
  for (int step = 0; h != 0 && step < kMaxWalkSteps;
       ++step, h = NextWindow(ws, h, tooltip)) {
    if (!seen.insert(h).second) continue;
    if (h == mainWindow) continue;
    if (ws.WindowProcessId(h) == ownProcess) continue;
    if (!ws.IsWindowVisible(h)) continue;
    std::u16string title = DisplayTitle(ws, h);
    if (IsShellWindowTitle(title)) continue;
    found.push_back({std::move(title), h});
  }
  return found;
}

bool TextLess(const gui::ListEntry& a, const gui::ListEntry& b) {
  return gui::CompareTextIgnoringCase(a.text, b.text) < 0;
}

}  // namespace

void RefreshWindowList(winsys::WindowSystem& ws, gui::ListControl& list,
                       winsys::Handle mainWindow) {
  list.Clear();
  {
    UpdateBracket bracket(list);
    std::vector<gui::ListEntry> found = OtherProgramsWindows(ws, mainWindow);
    // Added in order, each entry lands at the end of a sorted list instead of
    // being moved into its place: the rebuild stays N log N.
    std::stable_sort(found.begin(), found.end(), TextLess);
    for (gui::ListEntry& entry : found)
      list.Add(std::move(entry.text), entry.object);
    list.SetSorted(true);
  }
  if (list.Count() > 0) list.SetItemIndex(0);
}

}  // namespace selection
