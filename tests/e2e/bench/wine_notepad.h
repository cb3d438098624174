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

 private:
  TargetProgram& observer_;
  ChildProcess process_;
  Hwnd window_ = 0;
};

}  // namespace bench
