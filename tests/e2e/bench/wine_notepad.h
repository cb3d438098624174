// Wine's own Notepad, a program that nobody here wrote, for the length of a
// test.
#pragma once

#include "child_process.h"
#include "target_program.h"

namespace bench {

class WineNotepad {
 public:
  // Starts it and waits until its window shows; `observer` finds it.
  explicit WineNotepad(TargetProgram& observer);
  ~WineNotepad();
  WineNotepad(const WineNotepad&) = delete;
  WineNotepad& operator=(const WineNotepad&) = delete;

  Hwnd Window() const { return window_; }
  // Whether its edit control fills the client area that the window has,
  // as Notepad lays it out on each size notification, the status bar's
  // room at the bottom aside.
  bool EditFitsTheClientArea();

 private:
  TargetProgram& observer_;
  ChildProcess process_;
  Hwnd window_ = 0;
};

}  // namespace bench
