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

using NotifyEvent = std::function<void(Component& sender)>;
// Setting `key` to 0 discards the typed character.
using KeyPressEvent = std::function<void(Component& sender, char16_t& key)>;
using MouseEvent = std::function<void(Component& sender, MouseButton button)>;
// The pointer's position is read from the system by whoever needs it.
using MouseMoveEvent = std::function<void(Component& sender)>;

// Layout rectangle, in pixels at the layout's text height.
struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

}  // namespace gui
