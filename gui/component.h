// What every part of a window shares: it can be the sender of an event.
#pragma once

#include <functional>

namespace gui {

class Component {
 public:
  virtual ~Component() = default;

 protected:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
};

enum class MouseButton { Left, Right, Middle };

// Keys and buttons held during a mouse event.
enum ShiftState : unsigned {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
};

using NotifyEvent = std::function<void(Component& sender)>;
// Setting `key` to 0 discards the typed character.
using KeyPressEvent = std::function<void(Component& sender, char16_t& key)>;
using MouseEvent = std::function<void(Component& sender, MouseButton button,
                                      unsigned shift, int x, int y)>;
using MouseMoveEvent =
    std::function<void(Component& sender, unsigned shift, int x, int y)>;

// Layout rectangle, in pixels at the layout's text height.
struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

}  // namespace gui
