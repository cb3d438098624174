// The utility itself, started under Wine for one test, and its main window
// with the controls by their control IDs.
#pragma once

#include <map>
#include <string>

#include "app/main_window_names.h"
#include "protocol/line_protocol.h"

#include "child_process.h"
#include "geometry.h"
#include "target_program.h"
#include "windows_programs.h"

namespace bench {

// The main window's class and caption, as UTF-8, and its controls' IDs.
inline const std::string kMainWindowClass = ToUtf8(main_window::kFormClass);
inline const std::string kApplicationTitle =
    ToUtf8(main_window::kApplicationTitle);
namespace control = main_window::control;

class SizerProgram {
 public:
  // Starts the utility and waits until its main window is shown; `observer`
  // answers the questions about its windows.
  SizerProgram(Arch arch, TargetProgram& observer);
  // The same for the executable at that path.
  SizerProgram(const std::string& executable, TargetProgram& observer);

  Hwnd MainWindow() const { return mainWindow_; }
  // The control with that ID anywhere in the main window.
  Hwnd Control(int id);
  // The centre of a control on the screen, where a person would click.
  int CenterX(int id);
  int CenterY(int id);
  // The control that has the keyboard focus in the utility.
  Hwnd FocusedControl();
  // The main window's caption bar, where a click activates it and does
  // nothing else.
  void ClickCaption();

  ChildProcess& Process() { return process_; }

 private:
  void FindControls(Hwnd parent);
  // What the message boxes on the screen say, for a failure's report.
  std::string MessageBoxTexts();

  TargetProgram& observer_;
  ChildProcess process_;
  Hwnd mainWindow_ = 0;
  std::map<long long, Hwnd> controls_;
};

}  // namespace bench
