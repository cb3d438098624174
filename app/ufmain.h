// The main window: the window list, the crosshair, the presets and size
// fields, and the apply button.
#pragma once

#include "gui/buttons.h"
#include "gui/combo_box.h"
#include "gui/edit.h"
#include "gui/form.h"
#include "gui/image.h"
#include "gui/label.h"
#include "gui/panel.h"
#include "gui/radio_group.h"
#include "gui/shape.h"
#include "gui/timer.h"
#include "winsys/winsys.h"

namespace gui {
class Application;
}

class TForm1 final : public gui::Form {
 public:
  explicit TForm1(gui::Application& application);

  gui::ComboBox Window;
  gui::Button Button1;
  gui::Label Label1;
  gui::Label Label2;
  gui::RadioGroup Resolution;
  gui::Edit ScreenWidth;
  gui::Edit ScreenHeight;
  gui::Label x;
  gui::CheckBox cbExcludeStartBar;
  gui::Button Button2;
  gui::Label LInfo;
  gui::Timer Timer1;
  gui::Panel Panel1;
  gui::Shape Shape1;
  gui::Image Image1;

  void RefreshWindowList(gui::Component& Sender);
  void ScreenWidthKeyPress(gui::Component& Sender, char16_t& Key);
  void ResolutionClick(gui::Component& Sender);
  void FormShow(gui::Component& Sender);
  void Button2Click(gui::Component& Sender);
  void WindowChange(gui::Component& Sender);
  void Timer1Timer(gui::Component& Sender);
  void Panel1MouseDown(gui::Component& Sender, gui::MouseButton Button);
  void Panel1MouseMove(gui::Component& Sender);
  void Panel1MouseUp(gui::Component& Sender, gui::MouseButton Button);

 private:
  winsys::Handle MainWindow() const;

  bool FDragging = false;
  // The size label was emptied because the chosen window had gone.
  bool FLabelEmptied = false;
};

extern TForm1* Form1;
// The rectangle the size label was last written from by the timer.
extern winsys::Rect LastRect;
