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
  // The form acts on other programs' windows through `windowSystem`, which
  // must outlive it.
  TForm1(gui::Application& application, winsys::WindowSystem& windowSystem);

  // The drop-down list of other programs' windows.
  gui::ComboBox Window;
  // "Обновить": refreshes the list.
  gui::Button Button1;
  // "Выберите окно:" and "Разрешение:".
  gui::Label Label1;
  gui::Label Label2;
  // The preset sizes, then "Произвольное...".
  gui::RadioGroup Resolution;
  // The width and height fields, and the "x" between them.
  gui::Edit ScreenWidth;
  gui::Edit ScreenHeight;
  gui::Label x;
  // Takes the taskbar's height off the height.
  gui::CheckBox cbExcludeStartBar;
  // "Задать размеры окну": gives the chosen window the fields' size.
  gui::Button Button2;
  // The blue label: the chosen window's size.
  gui::Label LInfo;
  // The readout's timer, every 500 ms.
  gui::Timer Timer1;
  // The crosshair: its panel, the blue frame and the picture a drag picks
  // up.
  gui::Panel Panel1;
  gui::Shape Shape1;
  gui::Image Image1;

  // Button1 and the show event: the list filled anew.
  void RefreshWindowList(gui::Component& Sender);
  // Both size fields: drops a key that the number rule does not take.
  void ScreenWidthKeyPress(gui::Component& Sender, char16_t& Key);
  // A preset marked: its width and height into the fields.
  void ResolutionClick(gui::Component& Sender);
  // The show event: the caption, the list, the drag cursor.
  void FormShow(gui::Component& Sender);
  // Button2: the fields' size given to the chosen window.
  void Button2Click(gui::Component& Sender);
  // The user's choice in Window: its size into the fields and LInfo.
  void WindowChange(gui::Component& Sender);
  // Timer1's tick: LInfo follows the chosen window's size.
  void Timer1Timer(gui::Component& Sender);
  // The crosshair's drag: picked up, moved over a window, let go.
  void Panel1MouseDown(gui::Component& Sender, gui::MouseButton Button);
  void Panel1MouseMove(gui::Component& Sender);
  void Panel1MouseUp(gui::Component& Sender, gui::MouseButton Button);

 private:
  winsys::Handle MainWindow() const;

  winsys::WindowSystem& windowSystem_;
  // Whether the crosshair is being dragged.
  bool FDragging = false;
  // The size label was emptied because the chosen window had gone.
  bool FLabelEmptied = false;
};

extern TForm1* Form1;
// The rectangle the size label was last written from by the timer.
extern winsys::Rect LastRect;
