/*
 * Starts the utility under Wine and finds its windows by asking `observer_`, the helper target
 * program, since the driver itself is no Windows program. The constructor first waits for an older
 * main window to go, then polls until the new one is visible and keeps its handle. Control
 * lookups, focus and caption clicks all start from that handle, so the observer must outlive this
 * object.
 */
#include "sizer_program.h"

#include <unistd.h>

#include "bench_environment.h"
#include "bench_error.h"
#include "x_input.h"

namespace bench {

SizerProgram::SizerProgram(Arch arch, TargetProgram& observer)
    : SizerProgram(SizerExecutable(arch), observer) {}

SizerProgram::SizerProgram(const std::string& executable,
                           TargetProgram& observer)
    : observer_(observer) {
  if (access(executable.c_str(), F_OK) != 0) {
    throw BenchError("not built: " + executable);
  }
  // One utility at a time: the last test's must be gone.
  if (!WaitUntil([&] { return observer_.Find(kMainWindowClass, "") == 0; })) {
    throw BenchError("a main window of another run is still there");
  }
  // Parked in the corner, so that no control shows under the pointer
  // before a test moves it.
  MovePointer(0, 0);
  process_ = ChildProcess({"wine", executable},
                          ProcessOptions{WineEnvironment(Bench().wine), false,
                                         Bench().LogFile("sizer.log")});
  const bool shown = WaitUntil(
      [&] {
        // Each round looks the window up afresh, and Info is asked only once there is a handle.
        mainWindow_ = observer_.Find(kMainWindowClass, "");
        return mainWindow_ != 0 && observer_.Info(mainWindow_).visible;
      },
      kLongWait);
  if (!shown) {
    throw BenchError("the main window did not show" + MessageBoxTexts());
  }
}

Hwnd SizerProgram::Control(int id) {
  // The controls are collected at the first lookup and then kept, so one created later is not
  // found.
  if (controls_.empty()) FindControls(mainWindow_);
  const auto found = controls_.find(id);
  if (found == controls_.end()) {
    throw BenchError("no control with ID " + std::to_string(id));
  }
  return found->second;
}

int SizerProgram::CenterX(int id) {
  return observer_.Info(Control(id)).bounds.CenterX();
}

int SizerProgram::CenterY(int id) {
  return observer_.Info(Control(id)).bounds.CenterY();
}

Hwnd SizerProgram::FocusedControl() {
  return observer_.Focus(mainWindow_).focus;
}

// With a frame from left 90, 300 wide, top 100 and the client area from 130, the click lands at
// 190, 115.
void SizerProgram::ClickCaption() {
  const WindowInfo main = observer_.Info(mainWindow_);
  // Halfway between the frame's top and the client area, left of centre,
  // away from the caption's buttons.
  Click(main.bounds.left + main.bounds.Width() / 3,
        (main.bounds.top + main.client.top) / 2);
}

std::string SizerProgram::MessageBoxTexts() {
  std::string texts;
  for (const Hwnd window : observer_.TopLevelWindows()) {
    const WindowInfo info = observer_.Info(window);
    if (info.className != "#32770" || !info.visible) continue;
    texts += "; a message box says:";
    for (const Hwnd child : observer_.Children(window)) {
      texts += " " + observer_.Title(child);
    }
  }
  return texts;
}

void SizerProgram::FindControls(Hwnd parent) {
  for (const Hwnd child : observer_.Children(parent)) {
    // Where two controls share an ID, the one visited last stays in the map.
    controls_[observer_.Info(child).id] = child;
    FindControls(child);
  }
}

}  // namespace bench
