/*
 * Picks a list entry with real mouse clicks, using the observer program to read the window state
 * that the clicks depend on. The entry's index is found first, then the list is opened, the row's
 * place on the screen worked out and clicked, and the outcome awaited. Each step that does not
 * come about throws.
 */
#include "list_choice.h"

#include <algorithm>

#include "bench_error.h"
#include "x_input.h"

namespace bench {

namespace {

// The utility's dropped-down list, a top-level window of its own while it
// shows; 0 while none shows.
Hwnd ShownDropDown(TargetProgram& observer, unsigned processId) {
  // The process id tells this list from one that another program has open.
  for (const Hwnd window : observer.TopLevelWindows()) {
    const WindowInfo info = observer.Info(window);
    if (info.className == "ComboLBox" && info.visible &&
        info.processId == processId) {
      return window;
    }
  }
  return 0;
}

}  // namespace

void ChooseListEntry(SizerProgram& sizer, TargetProgram& observer,
                     const std::string& entry) {
  const Hwnd list = sizer.Control(control::kWindow);
  const ComboState state = observer.Combo(list);
  const auto found =
      std::find(state.entries.begin(), state.entries.end(), entry);
  // When several entries have the same text, the first is taken.
  const int index = static_cast<int>(found - state.entries.begin());
  if (found == state.entries.end()) {
    throw BenchError("no entry to click: " + entry);
  }
  const unsigned processId = observer.Info(sizer.MainWindow()).processId;

  Click(sizer.CenterX(control::kWindow), sizer.CenterY(control::kWindow));
  Hwnd dropDown = 0;
  if (!WaitUntil([&] {
        dropDown = ShownDropDown(observer, processId);
        return dropDown != 0;
      })) {
    throw BenchError("the window list did not drop down");
  }
  // The rows the drop-down shows now, from its first shown entry on.
  const Rect shownRows = observer.Info(dropDown).client;
  const ComboSelection shown = observer.Selection(list);
  // With index 7 and first shown entry 5, the row is 2. At a row height of 16 the list must be at
  // least 48 high for the row to show whole, and the click lands 40 below its top, in the row's
  // middle.
  const int row = index - shown.top;
  if (shown.rowHeight <= 0 || row < 0 ||
      (row + 1) * shown.rowHeight > shownRows.Height()) {
    // Closes the list before throwing, so that it does not stay open over the screen.
    PressKeys("Escape");
    throw BenchError("the entry is not among the rows shown: " + entry);
  }
  Click(shownRows.CenterX(),
        shownRows.top + row * shown.rowHeight + shown.rowHeight / 2);
  // Both must hold: a closed list alone could also mean that it was dismissed without choosing the
  // entry.
  if (!WaitUntil([&] {
        return ShownDropDown(observer, processId) == 0 &&
               observer.Combo(list).selected == index;
      })) {
    throw BenchError("the click did not choose " + entry);
  }
}

}  // namespace bench
