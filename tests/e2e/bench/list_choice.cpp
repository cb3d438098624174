#include "list_choice.h"

#include <algorithm>

#include "bench_error.h"
#include "x_input.h"

namespace bench {

namespace {

// How many entries the utility's drop-down shows at once.
constexpr int kDropDownRows = 8;

// The utility's dropped-down list, a top-level window of its own while it
// shows; 0 while none shows.
Hwnd ShownDropDown(TargetProgram& observer, unsigned processId) {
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
  const int index = static_cast<int>(found - state.entries.begin());
  const int rows =
      std::min(static_cast<int>(state.entries.size()), kDropDownRows);
  if (found == state.entries.end() || index >= rows) {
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
  const Rect shownRows = observer.Info(dropDown).client;
  const int rowHeight = shownRows.Height() / rows;
  Click(shownRows.CenterX(), shownRows.top + index * rowHeight + rowHeight / 2);
  if (!WaitUntil([&] {
        return ShownDropDown(observer, processId) == 0 &&
               observer.Combo(list).selected == index;
      })) {
    throw BenchError("the click did not choose " + entry);
  }
}

}  // namespace bench
