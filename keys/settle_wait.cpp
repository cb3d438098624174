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
  return boxes;
}

namespace {

// The same windows at the same places, in whatever order: the list's
// follows titles, which may change without a window moving.
bool SameBoxes(const WindowBoxes& a, const WindowBoxes& b) {
  return a.size() == b.size() &&
         std::ranges::all_of(a, [&](const WindowBoxes::value_type& box) {
           return std::ranges::find(b, box) != b.end();
         });
}

}  // namespace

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
  if (!SameBoxes(boxes, last_)) {
    last_ = std::move(boxes);
    stillSinceMs_ = now;
  }
  if (now - stillSinceMs_ < quietMs_ && now < *limitAtMs_) return false;
  Stop();
  return true;
}

}  // namespace keys
