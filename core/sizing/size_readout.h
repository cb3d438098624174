// The size readout: what the blue label and the size fields show of a
// window's size.
#pragma once

#include <optional>
#include <string>

#include "winsys/winsys.h"

namespace sizing {

// "Размеры окна: " with the width, " x " and the height in decimal.
std::u16string SizeText(const winsys::Rect& r);

// What choosing a window writes: the width into the width field, the height
// plus the taskbar's height into the height field, and the size text.
struct ChosenWindowTexts {
  std::u16string width;
  std::u16string height;
  std::u16string readout;
};

// The texts for the window h, measured now; none when h cannot be measured
// (closed since it was listed), so that everything stays as it is.
std::optional<ChosenWindowTexts> ChosenWindowSize(winsys::WindowSystem& ws,
                                                  winsys::Handle h);

// One tick of the readout: the size text of h when its rectangle differs
// from `lastRect`, the one the text was last made from, which then becomes
// it. None, with no text built, when the rectangle is unchanged or h cannot
// be measured.
std::optional<std::u16string> ReadoutTick(winsys::WindowSystem& ws,
                                          winsys::Handle h,
                                          winsys::Rect& lastRect);

// One tick of the blue label: as ReadoutTick, and an empty text once h no
// longer names a window (closed since it was chosen), with `lastRect` kept.
// `emptied` tells that the label was emptied so: the next window measured
// then shows its size even where its rectangle equals `lastRect`.
std::optional<std::u16string> LabelReadoutTick(winsys::WindowSystem& ws,
                                               winsys::Handle h,
                                               winsys::Rect& lastRect,
                                               bool& emptied);

}  // namespace sizing
