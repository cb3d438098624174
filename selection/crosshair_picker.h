// The crosshair picker: press on the crosshair, drag onto a window, let go.
#pragma once

#include "gui/controls.h"
#include "winsys/winsys.h"

namespace selection {

struct CrosshairPicker {
  winsys::WindowSystem& ws;
  gui::ListControl& list;
  gui::CursorSetting& cursor;
  gui::VisibleControl& image;
  winsys::Handle mainWindow;
  bool& dragging;

  void MouseDown();
  // Selects the window under the pointer; throws std::runtime_error when the
  // pointer position cannot be read.
  void MouseMove();
  void MouseUp();
};

}  // namespace selection
