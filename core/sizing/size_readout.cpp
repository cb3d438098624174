/*
 * Measures a window and turns its rectangle into texts. The two tick functions keep no state of
 * their own: the caller holds `lastRect`, and for the label `emptied`, and passes the same
 * variables at each tick. A text is returned only when there is something new to show.
 */
#include "core/sizing/size_readout.h"

#include "base/size.h"
#include "base/text.h"
#include "core/sizing/size_pair.h"
#include "core/sizing/taskbar.h"

namespace sizing {

std::u16string SizeText(const winsys::Rect& r) {
  return u"Размеры окна: " + SizeWords(base::SizeOf(r));
}

std::optional<ChosenWindowTexts> ChosenWindowSize(winsys::WindowSystem& ws,
                                                  winsys::Handle h) {
  winsys::Rect r;
  if (h == 0 || !ws.GetWindowRect(h, r)) return {};
  // With a taskbar 40 high, a window of 800 x 600 gives the fields 800 and 640, while the readout
  // says 800 x 600.
  return ChosenWindowTexts{
      text::IntToStr(Width(r)),
      text::IntToStr(base::WrappingAdd(GetTaskbarHeight(ws), Height(r))),
      SizeText(r)};
}

std::optional<std::u16string> ReadoutTick(winsys::WindowSystem& ws,
                                          winsys::Handle h,
                                          winsys::Rect& lastRect) {
  winsys::Rect r;
  if (h == 0 || !ws.GetWindowRect(h, r)) return {};
  if (r == lastRect) return {};
  lastRect = r;
  return SizeText(r);
}

std::optional<std::u16string> LabelReadoutTick(winsys::WindowSystem& ws,
                                               winsys::Handle h,
                                               winsys::Rect& lastRect,
                                               bool& emptied) {
  if (h == 0) return {};
  winsys::Rect r;
  // Only a failed measure asks whether the window is still there: an
  // unchanged tick costs one rectangle query, as before.
  if (!ws.GetWindowRect(h, r)) {
    // A window that exists but cannot be measured keeps its text. One that has gone returns the
    // empty text once; the flag silences the ticks after it.
    if (emptied || ws.IsWindow(h)) return {};
    emptied = true;
    return std::u16string();
  }
  if (r == lastRect && !emptied) return {};
  lastRect = r;
  emptied = false;
  return SizeText(r);
}

}  // namespace sizing
