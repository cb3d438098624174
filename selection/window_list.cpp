#include "selection/window_list.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "gui/list_entries.h"
#include "gui/text.h"

namespace selection {

namespace {

// Other programs reorder, open and close windows while we walk; the system
// holds at most 65,536 window handles, so no honest walk is longer.
constexpr int kMaxWalkSteps = 65536;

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
  int length = ws.WindowTextLength(h);
  if (length <= 0) return {};
  std::u16string title(static_cast<std::size_t>(length), u'\0');
  int copied = ws.CopyWindowText(h, title.data(), length + 1);
  // The reported length may exceed what is copied: keep what came.
  title.resize(copied < 0 ? 0 : copied < length ? copied : length);
  return title;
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

// Every window that the list offers, from the top of the Z order down.
std::vector<gui::ListEntry> OtherProgramsWindows(winsys::WindowSystem& ws,
                                                 winsys::Handle mainWindow) {
  std::vector<gui::ListEntry> found;
  winsys::Handle tooltip = ws.FindWindowOfClass(u"tooltips_class32", u"");
  winsys::Handle h = ws.GetWindow(tooltip, winsys::Relation::First);
  const winsys::ProcessId ownProcess = ws.OwnProcessId();
  std::unordered_set<winsys::Handle> seen;
  for (int step = 0; h != 0 && step < kMaxWalkSteps;
       ++step, h = ws.GetWindow(h, winsys::Relation::Next)) {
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
