/*
 * Draws its outline into the given device context at its placement.
 */
#include "gui/shape.h"

#include "gui/win32_handles.h"

namespace gui {

void Shape::Paint(HDC dc) const {
  const Bounds place = Placement();
  OwnedPen pen(::CreatePen(PS_SOLID, 1, color_));
  // Declared after the pen, so it is deselected before the pen is deleted.
  Selection penSelected(dc, pen.Get());
  Selection brushSelected(dc, ::GetStockObject(NULL_BRUSH));
  ::Rectangle(dc, place.left, place.top, place.left + place.width,
              place.top + place.height);
}

}  // namespace gui
