// A rectangle outline, one pixel wide and unfilled, drawn by its parent.
#pragma once

#include "gui/control.h"

namespace gui {

class Shape final : public Control {
 public:
  void SetPenColor(COLORREF color) { color_ = color; }
  void Paint(HDC dc) const override;

 protected:
  WindowKind Kind() const override { return {nullptr, 0, 0, false}; }

 private:
  COLORREF color_ = RGB(0, 0, 0);
};

}  // namespace gui
