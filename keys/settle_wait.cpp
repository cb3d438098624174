#include "keys/settle_wait.h"

#include <algorithm>

#include "keys/listed_windows.h"

namespace keys {

WindowBoxes BoxesNow(winsys::WindowSystem& ws) {
  WindowBoxes boxes;
  for (const winsys::Handle h : ListedWindows(ws)) {
    winsys::Rect rect;
    if (ws.GetWindowRect(h, rect)) boxes.emplace_back(h, rect);
  }
  // By handle: the list's order follows titles, which may change without
  // a window moving.
  std::ranges::sort(boxes, {}, &WindowBoxes::value_type::first);
  return boxes;
}

void SettleWait::Start() {
  const std::uint64_t now = clock_.NowMs();
  if (!limitAtMs_) limitAtMs_ = now + limitMs_;
  stillSinceMs_ = now;
  last_ = BoxesNow(ws_);
}

void SettleWait::Stop() {
  limitAtMs_.reset();
  last_.clear();
}

bool SettleWait::Look() {
  if (!limitAtMs_) return false;
  const std::uint64_t now = clock_.NowMs();
  // A window that opened or closed counts as moved.
  WindowBoxes boxes = BoxesNow(ws_);
  if (boxes != last_) {
    last_ = std::move(boxes);
    stillSinceMs_ = now;
  }
  if (now - stillSinceMs_ < quietMs_ && now < *limitAtMs_) return false;
  Stop();
  return true;
}

}  // namespace keys
