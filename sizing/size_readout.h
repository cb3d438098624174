// The size readout: the size fields and the blue label follow the window.
#pragma once

#include "gui/controls.h"
#include "winsys/winsys.h"

namespace sizing {

// The user chose an entry: fill the fields from the window's size (height
// plus the taskbar's) and show the size in the label.
void WindowChange(winsys::WindowSystem& ws, const gui::ListControl& list,
                  gui::TextControl& width, gui::TextControl& height,
                  gui::TextControl& info);

// Every tick: rewrite the label when the window's rectangle differs from
// `lastRect`, the one it was last written from.
void Timer1Timer(winsys::WindowSystem& ws, const gui::ListControl& list,
                 gui::TextControl& info, winsys::Rect& lastRect);

}  // namespace sizing
