#include "selection/crosshair_picker.h"

#include <stdexcept>

#include "app/drag_cursor.h"
#include "selection/window_list.h"

namespace selection {

namespace {

// A parent or owner chain cannot be longer than the handles there are; the
// bound only guards against a chain that loops while windows change.
constexpr int kMaxClimbSteps = 65536;

}  // namespace

void CrosshairPicker::MouseDown() {
  dragging = true;
  cursor.SetCursor(crDragCursor);
  image.SetVisible(false);
}

void CrosshairPicker::MouseMove() {
  if (!dragging) return;
  const winsys::Handle desktop = ws.GetDesktopWindow();
  winsys::Point p;
  if (!ws.GetCursorPos(p))
    throw std::runtime_error("Cannot read the mouse position.");
  winsys::Handle h = ws.WindowFromPoint(p);
  // A control leads to its window, a pop-up on through its owner.
  for (int step = 0; h != 0 && step < kMaxClimbSteps; ++step) {
    winsys::Handle up = ws.GetParent(h);
    if (up == 0 || up == desktop) break;
    h = up;
  }
  if (h == mainWindow) h = 0;
  if (h == 0) {
    list.SetItemIndex(-1);
    return;
  }
  int index = 0;
  const int count = list.Count();
  while (index < count && list.ObjectAt(index) != h) ++index;
  if (index == count) {
    list.Insert(0, DisplayTitle(ws, h), h);
    index = 0;
  }
  list.SetItemIndex(index);
}

void CrosshairPicker::MouseUp() {
  dragging = false;
  cursor.SetCursor(gui::crArrow);
  image.SetVisible(true);
}

}  // namespace selection
