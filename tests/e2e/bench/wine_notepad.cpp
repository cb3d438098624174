/*
 * Runs Wine's Notepad for one test and looks at its windows through the observer, which must
 * outlive this object.
 */
#include "wine_notepad.h"

#include "bench_environment.h"
#include "bench_error.h"
#include "wine_prefix.h"

namespace bench {

namespace {

constexpr char kClass[] = "Notepad";

}  // namespace

WineNotepad::WineNotepad(TargetProgram& observer)
    : observer_(observer),
      process_({"wine", "notepad"},
               ProcessOptions{WineEnvironment(Bench().wine), false,
                              Bench().LogFile("notepad.log")}) {
  if (!WaitUntil(
          [&] {
            window_ = observer_.Find(kClass, "");
            return window_ != 0 && observer_.Info(window_).visible;
          },
          kLongWait)) {
    throw BenchError("Notepad did not show");
  }
}

bool WineNotepad::EditFitsTheClientArea() {
  const Rect client = observer_.Info(window_).client;
  // The first child of class Edit decides. Its bottom may lie above the client area's, but not
  // below it; without such a child the answer is false.
  for (const Hwnd child : observer_.Children(window_)) {
    const WindowInfo edit = observer_.Info(child);
    if (edit.className != "Edit") continue;
    return edit.bounds.left == client.left && edit.bounds.top == client.top &&
           edit.bounds.right == client.right &&
           edit.bounds.bottom <= client.bottom &&
           edit.bounds.bottom > client.top;
  }
  return false;
}

WineNotepad::~WineNotepad() {
  process_.Kill();
  // The next WineNotepad finds its window by class alone, so this one should be gone first. A
  // timeout is ignored.
  WaitUntil([&] { return observer_.Find(kClass, "") == 0; });
}

}  // namespace bench
