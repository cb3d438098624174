// The utility itself, started under Wine for one test, and its main window
// with the controls by their control IDs.
#pragma once

#include <map>

#include "child_process.h"
#include "geometry.h"
#include "target_program.h"
#include "windows_programs.h"

namespace bench {

// The main window's class and caption, and its controls' IDs.
constexpr char kMainWindowClass[] = "TForm1";
constexpr char kApplicationTitle[] = "Утилита изменения размеров окон";
namespace control {
constexpr int kLabel1 = 101;
constexpr int kLabel2 = 102;
constexpr int kX = 103;
constexpr int kLInfo = 104;
constexpr int kWindow = 105;
constexpr int kButton1 = 106;
constexpr int kResolution = 107;
constexpr int kScreenWidth = 108;
constexpr int kScreenHeight = 109;
constexpr int kCbExcludeStartBar = 110;
constexpr int kButton2 = 111;
constexpr int kPanel1 = 112;
constexpr int kImage1 = 113;
// The radio buttons of Resolution, in item order.
constexpr int kFirstPreset = 200;
constexpr int kPresetCount = 19;
}  // namespace control

class SizerProgram {
 public:
  // Starts the utility and waits until its main window is shown; `observer`
  // answers the questions about its windows.
  SizerProgram(Arch arch, TargetProgram& observer);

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
