/*
 * Plays the desktop from one table of windows kept top first, with an index from handle to place
 * in it. Queries look a window up through Find and answer from its fields, mostly with zero, false
 * or nothing when it is gone; several count themselves, and requests to move or message a window
 * are recorded before they are judged. Hooks run in the middle of some calls, so the code looks a
 * window up after the hook or stops using it. What a silent program owes stays queued: resizes
 * until Wake, answers until DeliverAnswers finds it answering or gone.
 */
#include "tests/fakes/fake_window_system.h"

#include <algorithm>
#include <stdexcept>

namespace fakes {

// The first handle assigned is 0x1010, since nextHandle_ starts at 0x1000 and is raised before
// use. A handle the test chooses must be unique, or the index finds just the later window.
winsys::Handle FakeWindowSystem::Add(FakeWindow window) {
  if (window.handle == 0) window.handle = nextHandle_ += 0x10;
  // The size before the push is the place the window is about to take.
  index_[window.handle] = windows_.size();
  windows_.push_back(std::move(window));
  return windows_.back().handle;
}

// The reference points into windows_, so an Add or Close can leave it dangling; fetch it again
// afterwards. An unknown handle throws, to stop a mistaken test at once.
FakeWindow& FakeWindowSystem::Window(winsys::Handle h) {
  FakeWindow* w = Find(h);
  if (!w) throw std::logic_error("no such fake window");
  return *w;
}

void FakeWindowSystem::Close(winsys::Handle h) {
  windows_.erase(
      std::remove_if(windows_.begin(), windows_.end(),
                     [h](const FakeWindow& w) { return w.handle == h; }),
      windows_.end());
  // Every window below the erased one has moved up a place, so their index entries are stale until
  // rebuilt.
  Reindex();
}

void FakeWindowSystem::Reindex() {
  index_.clear();
  for (std::size_t i = 0; i < windows_.size(); ++i)
    index_[windows_[i].handle] = i;
}

FakeWindow* FakeWindowSystem::Find(winsys::Handle h) {
  auto it = index_.find(h);
  return it == index_.end() ? nullptr : &windows_[it->second];
}

winsys::Handle FakeWindowSystem::FindWindowOfClass(const char16_t* className,
                                                   const char16_t* title) {
  for (const FakeWindow& w : windows_)
    if (!w.child && w.className == className && w.title == title)
      return w.handle;
  return 0;
}

winsys::Handle FakeWindowSystem::TopWindow() {
  for (const FakeWindow& w : windows_)
    if (!w.child && w.inZOrder) return w.handle;
  return 0;
}

// Walks the table past children and windows out of the Z order: with A, a child and B in it, Next
// after A gives B.
winsys::Handle FakeWindowSystem::GetWindow(winsys::Handle h,
                                           winsys::Relation relation) {
  if (relation == winsys::Relation::Next) {
    ++nextQueries;
    // The hook runs before the lookup, so it can close h, and the walk then ends with 0. An
    // override is taken even for a window that is gone.
    if (onNext) onNext(h);
    auto loop = nextOverride.find(h);
    if (loop != nextOverride.end()) return loop->second;
  }
  auto it = index_.find(h);
  if (it == index_.end()) return 0;
  const auto inOrder = [](const FakeWindow& w) {
    return !w.child && w.inZOrder;
  };
  if (relation == winsys::Relation::Last) {
    // Testing i before lowering it ends the unsigned count at 0 instead of wrapping.
    for (std::size_t i = windows_.size(); i-- > 0;)
      if (inOrder(windows_[i])) return windows_[i].handle;
    return 0;
  }
  // Only Next ends here: First and Last still search the whole table from such a window.
  if (relation == winsys::Relation::Next && !windows_[it->second].inZOrder)
    return 0;
  std::size_t i = relation == winsys::Relation::First ? 0 : it->second + 1;
  for (; i < windows_.size(); ++i)
    if (inOrder(windows_[i])) return windows_[i].handle;
  return 0;
}

winsys::ProcessId FakeWindowSystem::WindowProcessId(winsys::Handle h) {
  ++processQueries;
  const FakeWindow* w = Find(h);
  return w ? w->process : 0;
}

bool FakeWindowSystem::IsWindowVisible(winsys::Handle h) {
  const FakeWindow* w = Find(h);
  return w && w->visible;
}

int FakeWindowSystem::WindowTextLength(winsys::Handle h) {
  const FakeWindow* w = Find(h);
  if (!w) return 0;
  // Taken before the hook, so the caller gets the old length even if the hook retitles or closes
  // h; w is not used after it.
  const int length = w->reportedLength >= 0 ? w->reportedLength
                                            : static_cast<int>(w->title.size());
  if (onTextLength) onTextLength(h);
  return length;
}

int FakeWindowSystem::CopyWindowText(winsys::Handle h, char16_t* buffer,
                                     int size) {
  ++titleCopies;
  const FakeWindow* w = Find(h);
  if (size <= 0) return 0;
  int n = 0;
  // One unit is kept for the terminator: "Hello" into a buffer of 4 gives "Hel" and returns 3. A
  // missing window gives an empty string, and a size of 0 or less leaves the buffer alone.
  if (w) n = std::min(static_cast<int>(w->title.size()), size - 1);
  if (w) std::copy_n(w->title.begin(), n, buffer);
  buffer[n] = u'\0';
  return n;
}

bool FakeWindowSystem::IsWindow(winsys::Handle h) { return Find(h) != nullptr; }

// Throws for an unknown handle, through Window. Changes queued for other windows keep their order
// for their own Wake.
void FakeWindowSystem::Wake(winsys::Handle h) {
  Window(h).answers = true;
  std::vector<PositionChange> still;
  for (const PositionChange& change : deferred_) {
    if (change.h != h) {
      still.push_back(change);
    } else if (FakeWindow* w = Find(h)) {
      // Goes straight to Move: refusal and closing were judged when SetWindowPos queued the change
      // and are not judged again.
      Move(*w, change);
    }
  }
  deferred_ = std::move(still);
}

// Null only when no monitors are set up. The comparison is strict, so equal overlaps go to the
// earlier monitor, and a rectangle on none of them, as a minimised one usually is, goes to the
// first.
const FakeMonitor* FakeWindowSystem::MonitorOf(const winsys::Rect& r) const {
  if (monitors.empty()) return nullptr;
  const FakeMonitor* best = &monitors.front();
  long long bestArea = 0;
  for (const FakeMonitor& m : monitors) {
    const long long width = std::min<long long>(r.Right, m.rect.Right) -
                            std::max<long long>(r.Left, m.rect.Left);
    const long long height = std::min<long long>(r.Bottom, m.rect.Bottom) -
                             std::max<long long>(r.Top, m.rect.Top);
    if (width > 0 && height > 0 && width * height > bestArea) {
      bestArea = width * height;
      best = &m;
    }
  }
  return best;
}

unsigned FakeWindowSystem::DpiOf(const FakeWindow& w) const {
  const FakeMonitor* monitor = MonitorOf(w.rect);
  return monitor ? monitor->dpi : 96;
}

winsys::Rect FakeWindowSystem::Scaled(const winsys::Rect& at96,
                                      const FakeWindow& w) const {
  const unsigned dpi = DpiOf(w);
  // As MulDiv rounds: halves away from zero.
  const auto scale = [dpi](std::int32_t v) {
    // Division drops the fraction, so half the divisor is added away from zero first: 7 at 144 DPI
    // is 10.5 and gives 11, and -7 gives -11.
    const long long scaled = static_cast<long long>(v) * dpi;
    return static_cast<std::int32_t>(scaled >= 0 ? (scaled + 48) / 96
                                                 : (scaled - 48) / 96);
  };
  return {scale(at96.Left), scale(at96.Top), scale(at96.Right),
          scale(at96.Bottom)};
}

void FakeWindowSystem::Move(FakeWindow& w, const PositionChange& change) const {
  // Read before the rectangle changes, to tell below whether the move crossed to another scale.
  const unsigned dpiBefore = DpiOf(w);
  // The system keeps a window's corner within 16-bit coordinates.
  const auto kept = [](int v) { return std::clamp(v, -32768, 32767); };
  // A minimised window keeps its icon; the change goes to the place it
  // is restored to.
  winsys::Rect& rect = w.minimized ? w.restored : w.rect;
  if (!(change.flags & winsys::kSwpNoMove)) {
    rect.Left = kept(change.x);
    rect.Top = kept(change.y);
  }
  // The limits only cap the size; zero and negative sizes pass through as asked.
  int width = change.width;
  int height = change.height;
  if (w.maxWidth > 0 && width > w.maxWidth) width = w.maxWidth;
  if (w.maxHeight > 0 && height > w.maxHeight) height = w.maxHeight;
  // Wrap as 32-bit coordinates do, instead of overflowing.
  rect.Right = static_cast<std::int32_t>(static_cast<std::uint32_t>(rect.Left) +
                                         static_cast<std::uint32_t>(width));
  rect.Bottom = static_cast<std::int32_t>(static_cast<std::uint32_t>(rect.Top) +
                                          static_cast<std::uint32_t>(height));
  const unsigned dpiAfter = DpiOf(w);
  if (w.rescales && !w.minimized && dpiAfter != dpiBefore) {
    // Its answer to WM_DPICHANGED: a resize of its own, limits and all.
    PositionChange suggested = change;
    suggested.flags |= winsys::kSwpNoMove;
    // From 96 to 144 DPI, 800x600 becomes 1200x900. It starts from the size already capped, and
    // the nested Move caps the result again.
    suggested.width =
        static_cast<int>(static_cast<long long>(width) * dpiAfter / dpiBefore);
    suggested.height =
        static_cast<int>(static_cast<long long>(height) * dpiAfter / dpiBefore);
    // Off during the nested call, because the new size may overlap another monitor more and would
    // otherwise set off a further rescale, perhaps without end.
    w.rescales = false;
    Move(w, suggested);
    w.rescales = true;
  }
}

winsys::PositionResult FakeWindowSystem::SetWindowPos(winsys::Handle h, int x,
                                                      int y, int width,
                                                      int height,
                                                      unsigned flags) {
  const PositionChange change{h, x, y, width, height, flags};
  // Recorded first, so a test also sees requests that fail or are refused.
  positionChanges.push_back(change);
  FakeWindow* w = Find(h);
  if (!w) return winsys::PositionResult::kFailed;
  if (w->refusesResize) return winsys::PositionResult::kRefused;
  const bool queued = (flags & winsys::kSwpAsyncWindowPos) != 0;
  if (w->closesOnResize) {
    // w dangles after this, so the branch returns without touching it.
    Close(h);
    // A queued resize was taken before the window went.
    return queued ? winsys::PositionResult::kDone
                  : winsys::PositionResult::kFailed;
  }
  // Only a queued change waits for a silent program; one that is not queued moves the window at
  // once, whether or not it answers.
  if (queued && !w->answers) {
    deferred_.push_back(change);
  } else {
    Move(*w, change);
  }
  return winsys::PositionResult::kDone;
}

bool FakeWindowSystem::SendMessageWithTimeout(winsys::Handle h,
                                              unsigned message,
                                              std::uintptr_t wParam,
                                              std::intptr_t lParam,
                                              unsigned timeoutMs) {
  sentMessages.push_back({h, message, wParam, lParam, timeoutMs});
  // The window is looked up after the hook, so one that the hook closes or silences counts as not
  // answering. No time passes: the timeout is just recorded.
  if (onSend) onSend(sentMessages.back());
  const FakeWindow* w = Find(h);
  return w && w->answers;
}

bool FakeWindowSystem::SendMessageWithAnswer(winsys::Handle h, unsigned message,
                                             std::uintptr_t wParam,
                                             std::intptr_t lParam,
                                             std::function<void()> answered) {
  sentMessages.push_back({h, message, wParam, lParam, 0, true});
  if (onSend) onSend(sentMessages.back());
  // For a missing window the callback is dropped and never called. A silent window still gives
  // true, and its answer stays pending.
  if (!Find(h)) return false;
  pendingAnswers_.push_back({h, std::move(answered)});
  return true;
}

void FakeWindowSystem::DeliverAnswers() {
  // An answer comes from a program that answers, or for a window gone.
  std::vector<PendingAnswer> come;
  std::vector<PendingAnswer> still;
  for (PendingAnswer& pending : pendingAnswers_) {
    const FakeWindow* w = Find(pending.h);
    if (!w && !answersForClosedWindows) continue;
    (!w || w->answers ? come : still).push_back(std::move(pending));
  }
  // Stored before the callbacks run, as one of them may send again; that new answer joins the
  // queue and waits for the next delivery.
  pendingAnswers_ = std::move(still);
  for (PendingAnswer& pending : come)
    if (pending.answered) pending.answered();
}

bool FakeWindowSystem::TaskbarRect(winsys::Rect& rect) {
  // An unknown taskbar leaves the caller's rectangle as it was.
  if (taskbarKnown) rect = taskbar;
  return taskbarKnown;
}

bool FakeWindowSystem::GetWindowRect(winsys::Handle h, winsys::Rect& rect) {
  ++rectQueries;
  const FakeWindow* w = Find(h);
  if (!w || !w->measurable) return false;
  rect = w->rect;
  return true;
}

bool FakeWindowSystem::GetCursorPos(winsys::Point& point) {
  if (cursorReadable) point = cursor;
  return cursorReadable;
}

winsys::Handle FakeWindowSystem::WindowFromPoint(winsys::Point) {
  return underPointer;
}

// Reads `parent` alone; Owner has its own field, so a test of an owned pop-up sets both.
winsys::Handle FakeWindowSystem::GetParent(winsys::Handle h) {
  const FakeWindow* w = Find(h);
  return w ? w->parent : 0;
}

winsys::Handle FakeWindowSystem::Owner(winsys::Handle h) {
  const FakeWindow* w = Find(h);
  return w ? w->owner : 0;
}

bool FakeWindowSystem::HasSizingBorder(winsys::Handle h) {
  const FakeWindow* w = Find(h);
  return w && w->sizingBorder;
}

// Writes the field that RestoredRect reads in the same state. Nothing is clamped, rescaled or
// recorded, unlike a change through SetWindowPos.
bool FakeWindowSystem::SetRestoredRect(winsys::Handle h,
                                       const winsys::Rect& rect) {
  FakeWindow* w = Find(h);
  if (!w || !w->placementSettable) return false;
  if (w->minimized || w->maximized)
    w->restored = rect;
  else
    w->rect = rect;
  return true;
}

bool FakeWindowSystem::IsTopLevel(winsys::Handle h) {
  const FakeWindow* w = Find(h);
  return w && !w->child;
}

// Empty both for a window in its normal state and for one that is gone.
std::optional<winsys::ShowState> FakeWindowSystem::ShownAs(winsys::Handle h) {
  ++stateQueries;
  const FakeWindow* w = Find(h);
  if (w && w->minimized) return winsys::ShowState::kMinimized;
  if (w && w->maximized) return winsys::ShowState::kMaximized;
  return std::nullopt;
}

// A window that is gone is not hung.
bool FakeWindowSystem::IsHung(winsys::Handle h) {
  const FakeWindow* w = Find(h);
  return w && !w->answers;
}

// An 800x600 window with a border of 8, 31, 8, 8 at 96 DPI gives 784x561. A frame wider than the
// window gives a negative size, not zero.
bool FakeWindowSystem::GetClientRect(winsys::Handle h, winsys::Rect& rect) {
  const FakeWindow* w = Find(h);
  if (!w) return false;
  // Wrapping as 32-bit coordinates do, for sizes beyond any screen.
  const auto less = [](std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) -
                                     static_cast<std::uint32_t>(b));
  };
  const winsys::Rect border = Scaled(w->border, *w);
  int top = border.Top;
  // The width compared is the outer one, and both menu numbers are used unscaled, unlike the
  // border.
  if (w->menuWrap &&
      less(w->rect.Right, w->rect.Left) < w->menuWrap->belowWidth)
    top += w->menuWrap->extraTop;
  rect = {
      0, 0,
      less(less(less(w->rect.Right, w->rect.Left), border.Left), border.Right),
      less(less(less(w->rect.Bottom, w->rect.Top), top), border.Bottom)};
  return true;
}

bool FakeWindowSystem::VisibleFrame(winsys::Handle h, winsys::Rect& rect) {
  const FakeWindow* w = Find(h);
  if (!w || !w->visibleInset) return false;
  const winsys::Rect inset = Scaled(*w->visibleInset, *w);
  rect = {w->rect.Left + inset.Left, w->rect.Top + inset.Top,
          w->rect.Right - inset.Right, w->rect.Bottom - inset.Bottom};
  return true;
}

bool FakeWindowSystem::WorkArea(winsys::Handle h, winsys::Rect& rect) {
  const FakeWindow* w = Find(h);
  if (!w) return false;
  const FakeMonitor* monitor = MonitorOf(w->rect);
  rect = monitor ? monitor->work : workArea;
  return true;
}

bool FakeWindowSystem::OnAMonitor(const winsys::Rect& rect) {
  // Edges that merely touch do not overlap: a window starting at 1280 is off a screen that ends at
  // 1280.
  const auto overlaps = [&](const winsys::Rect& m) {
    return rect.Left < m.Right && m.Left < rect.Right && rect.Top < m.Bottom &&
           m.Top < rect.Bottom;
  };
  if (monitors.empty()) return overlaps(screen);
  return std::ranges::any_of(
      monitors, [&](const FakeMonitor& m) { return overlaps(m.rect); });
}

std::u16string FakeWindowSystem::ProcessName(winsys::ProcessId process) {
  auto it = processNames.find(process);
  return it == processNames.end() ? std::u16string() : it->second;
}

bool FakeWindowSystem::RestoredRect(winsys::Handle h, winsys::Rect& rect) {
  const FakeWindow* w = Find(h);
  if (!w || !w->placementTold) return false;
  rect = w->minimized || w->maximized ? w->restored : w->rect;
  return true;
}

bool FakeWindowSystem::Restore(winsys::Handle h) {
  FakeWindow* w = Find(h);
  if (!w) return false;
  // Reports success though nothing changes, so a caller learns the outcome only by asking for the
  // state.
  if (!w->restores) return true;
  // Minimised from maximised, it comes back maximised.
  if (w->minimized && w->restoresMaximized) {
    w->restoresMaximized = false;
    return ShowAs(h, winsys::ShowState::kMaximized);
  }
  // A window in its normal state keeps its rectangle, as `restored` may be out of date.
  if (w->minimized || w->maximized) w->rect = w->restored;
  w->minimized = w->maximized = false;
  return true;
}

bool FakeWindowSystem::ShowAs(winsys::Handle h, winsys::ShowState state) {
  FakeWindow* w = Find(h);
  if (!w) return false;
  // Saved only from the normal state; otherwise minimising a maximised window would overwrite the
  // place to restore with the work area.
  if (!w->minimized && !w->maximized) w->restored = w->rect;
  // Worked out before the flags below change, since it needs the old state. Maximised then
  // minimised sets it, minimising again keeps it, and minimising from normal clears it.
  w->restoresMaximized =
      state == winsys::ShowState::kMinimized &&
      (w->maximized || (w->minimized && w->restoresMaximized));
  w->minimized = state == winsys::ShowState::kMinimized;
  w->maximized = !w->minimized;
  if (w->minimized) {
    w->rect = kMinimizedRect;
  } else {
    // Chosen by `restored`, because `rect` may be the minimised place, off every screen.
    const FakeMonitor* monitor = MonitorOf(w->restored);
    w->rect = monitor ? monitor->work : workArea;
  }
  return true;
}

bool FakeWindowSystem::IsCloaked(winsys::Handle h) {
  const FakeWindow* w = Find(h);
  return w && w->cloaked;
}

int FakeWindowSystem::VisibleFrameBorder(winsys::Handle h) {
  const FakeWindow* w = Find(h);
  // Without a visible frame the border is 0, whatever `frameBorder` says.
  return w && w->visibleInset ? w->frameBorder : 0;
}

std::u16string FakeWindowSystem::ClassName(winsys::Handle h) {
  const FakeWindow* w = Find(h);
  return w ? w->className : std::u16string();
}

winsys::Handle FakeWindowSystem::FindChildOfClass(winsys::Handle parent,
                                                  const char16_t* className) {
  // Parent 0 is what a window has by default, so without this a child given no parent would match.
  if (parent == 0) return 0;
  for (const FakeWindow& w : windows_)
    if (w.child && w.parent == parent && w.className == className)
      return w.handle;
  return 0;
}

std::optional<std::uint32_t> FakeWindowSystem::IntegrityLevel(
    winsys::ProcessId process) {
  ++integrityQueries;
  auto it = integrityLevels.find(process);
  // Empty means the level cannot be read, which differs from a level of 0.
  if (it == integrityLevels.end()) return {};
  return it->second;
}

unsigned FakeWindowSystem::MonitorDpi(winsys::Handle h) {
  const FakeWindow* w = Find(h);
  // 0 means no such window; an existing one without monitors set up gets 96.
  return w ? DpiOf(*w) : 0;
}

std::vector<winsys::Monitor> FakeWindowSystem::Monitors() {
  // The same fallback work area that WorkArea and ShowAs use when no monitors are set up.
  if (monitors.empty()) return {{screen, workArea}};
  std::vector<winsys::Monitor> all;
  for (const FakeMonitor& m : monitors) all.push_back({m.rect, m.work});
  return all;
}

}  // namespace fakes
