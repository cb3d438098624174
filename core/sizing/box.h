// Which of a window's boxes a size is for.
#pragma once

namespace sizing {

// The outer box, frame and title bar included; the client area; the
// visible frame, where the system reports one.
enum class Box { kOuter, kClient, kVisible };

}  // namespace sizing
