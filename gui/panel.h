// A plain container without bevel that draws the graphic controls on it.
#pragma once

#include "gui/mouse_control.h"

namespace gui {

class Panel final : public MouseControl {
 protected:
  WindowKind Kind() const override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void PaintOn(HDC dc) const override;
};

}  // namespace gui
