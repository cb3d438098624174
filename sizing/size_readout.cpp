/*
 * Turns the selected window's rectangle into text: a new choice fills both size fields and the
 * label, while a timer tick rewrites only the label. Both paths measure the window afresh and
 * leave the controls alone when nothing is selected or the query fails. The caller keeps the last
 * rectangle, which only the tick updates.
 */
#include "sizing/size_readout.h"

#include "gui/text.h"
#include "selection/window_list.h"
#include "sizing/apply_size.h"

namespace sizing {

namespace {

// Subtracts as unsigned so that extreme coordinates wrap instead of overflowing a signed value,
// which is undefined.
std::int32_t Width(const winsys::Rect& r) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(r.Right) -
                                   static_cast<std::uint32_t>(r.Left));
}

std::int32_t Height(const winsys::Rect& r) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(r.Bottom) -
                                   static_cast<std::uint32_t>(r.Top));
}

std::u16string SizeText(const winsys::Rect& r) {
  return u"Размеры окна: " + gui::IntToStr(Width(r)) + u" x " +
         gui::IntToStr(Height(r));
}

}  // namespace

void WindowChange(winsys::WindowSystem& ws, const gui::ListControl& list,
                  gui::TextControl& width, gui::TextControl& height,
                  gui::TextControl& info) {
  const winsys::Handle h = selection::SelectedWindow(list);
  if (h == 0) return;
  winsys::Rect r;
  // A window closed since the refresh cannot be measured: leave all as is.
  if (!ws.GetWindowRect(h, r)) return;
  width.SetText(gui::IntToStr(Width(r)));
  // A window 600 high with a taskbar of 40 shows 640; Button2Click takes the 40 off again when its
  // box is checked.
  const std::uint32_t withTaskbar =
      static_cast<std::uint32_t>(GetTaskbarHeight(ws)) +
      static_cast<std::uint32_t>(Height(r));
  height.SetText(gui::IntToStr(static_cast<std::int32_t>(withTaskbar)));
  info.SetText(SizeText(r));
}

void Timer1Timer(winsys::WindowSystem& ws, const gui::ListControl& list,
                 gui::TextControl& info, winsys::Rect& lastRect) {
  const winsys::Handle h = selection::SelectedWindow(list);
  if (h == 0) return;
  winsys::Rect r;
  if (!ws.GetWindowRect(h, r)) return;
  if (r == lastRect) return;
  info.SetText(SizeText(r));
  lastRect = r;
}

}  // namespace sizing
