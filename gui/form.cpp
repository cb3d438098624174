#include "gui/form.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "base/win32/wide.h"
#include "base/win32/window_procedure.h"
#include "gui/application.h"
#include "gui/control.h"
#include "gui/timer.h"
#include "gui/window_class.h"

namespace gui {

namespace {

// Tahoma 8 pt: 11 pixels at 96 DPI, a text height of 13.
constexpr FontSpec kFormFont{L"Tahoma", 8, false};
// How far one click on a scroll bar arrow moves, in layout pixels.
constexpr int kScrollLine = 8;

bool IsMinimisedShow(int showCommand) {
  return showCommand == SW_MINIMIZE || showCommand == SW_SHOWMINIMIZED ||
         showCommand == SW_SHOWMINNOACTIVE || showCommand == SW_FORCEMINIMIZE;
}

// `value`, moved as little as it takes to lie between `low` and `high`; at
// `low` where there is no such room.
int IntoRange(int value, int low, int high) {
  // The outer max wins where the range is empty: value 50, low 0 and high -20 give -20 from the
  // min, then 0. std::clamp does not allow such a range.
  return std::max(low, std::min(value, high));
}

// The laid-out place, moved as little as it takes to keep a window of that
// size inside the part of its screen that the taskbar leaves free.
POINT PlaceOnScreen(HWND window, Bounds laidOut, int width, int height) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  if (!::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST),
                         &monitor)) {
    return {laidOut.left, laidOut.top};
  }
  const RECT& work = monitor.rcWork;
  // On a work area from 0 to 1920, a window 800 wide laid out at 1500 moves to 1120. One wider
  // than the area starts at its left edge.
  return {IntoRange(laidOut.left, work.left, work.right - width),
          IntoRange(laidOut.top, work.top, work.bottom - height)};
}

}  // namespace

Form::Form(Application& application, const wchar_t* className, Bounds bounds)
    : application_(application) {
  RegisterWindowClass(application.Instance(), className,
                      {base::BoundWindowProcedure<Form, &Form::Dispatch>, true,
                       reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)});
  ::CreateWindowExW(WS_EX_CONTROLPARENT, className, L"",
                    WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, bounds.left,
                    bounds.top, bounds.width, bounds.height, nullptr, nullptr,
                    application.Instance(), this);
  if (!window_) throw std::runtime_error("Cannot create the window.");
  ApplyDpi(WindowDpi(window_));
  // The window stays where it was laid out, its size following the text,
  // unless that would put part of it off the screen.
  const int width = scale_(bounds.width);
  const int height = scale_(bounds.height);
  const POINT place = PlaceOnScreen(window_, bounds, width, height);
  ::SetWindowPos(window_, nullptr, place.x, place.y, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  hint_.Create(window_, application.Instance());
}

Form::~Form() {
  if (window_) ::DestroyWindow(window_);
}

void Form::SetCaption(std::u16string_view caption) {
  ::SetWindowTextW(window_, base::Wide(std::u16string(caption)));
}

void Form::Show(int showCommand) {
  ::ShowWindow(window_, showCommand);
  // Paints at once instead of waiting for the message queue to run empty.
  if (!IsMinimisedShow(showCommand)) ::UpdateWindow(window_);
}

void Form::AddControl(Control& control) { controls_.push_back(&control); }

void Form::RemoveControl(Control& control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), &control),
                  controls_.end());
}

void Form::ContentsChanged() { UpdateScrollBars(); }

UINT_PTR Form::AddTimer(Timer& timer, UINT intervalMs) {
  timers_.push_back(&timer);
  // The ID is the slot's index plus one, because zero marks no timer: the first timer gets 1.
  const UINT_PTR id = timers_.size();
  ::SetTimer(window_, id, intervalMs, nullptr);
  return id;
}

void Form::RemoveTimer(UINT_PTR id) {
  if (id == 0 || id > timers_.size()) return;
  if (window_) ::KillTimer(window_, id);
  // The slot is emptied, not erased, since erasing would shift later timers away from their IDs. A
  // WM_TIMER still in the queue then finds null and is passed over.
  timers_[id - 1] = nullptr;
}

LRESULT Form::Dispatch(HWND window, UINT message, WPARAM wParam,
                       LPARAM lParam) {
  if (message == WM_NCCREATE) window_ = window;
  if (message == WM_NCDESTROY) {
    window_ = nullptr;
    return ::DefWindowProcW(window, message, wParam, lParam);
  }
  LRESULT result = 0;
  application_.Guard([&] { result = HandleMessage(message, wParam, lParam); });
  return result;
}

LRESULT Form::Default(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SHOWWINDOW:
      if (wParam)
        BecomeShown();
      else
        shown_ = false;
      break;
    case WM_WINDOWPOSCHANGING: {
      const auto* position = reinterpret_cast<const WINDOWPOS*>(lParam);
      // The same showing can be reported here and by WM_SHOWWINDOW; shown_ makes BecomeShown act
      // on the first report alone.
      if (position->flags & SWP_SHOWWINDOW) BecomeShown();
      if (position->flags & SWP_HIDEWINDOW) shown_ = false;
      break;
    }
    case WM_QUERYOPEN:
      // The first restore after a minimised start: shown from now on.
      if (showPending_) RaiseShow();
      // TRUE allows the restore to go ahead.
      return TRUE;
    case WM_WINDOWPOSCHANGED:
      if (showPending_ && !::IsIconic(window_)) RaiseShow();
      break;
    case WM_SIZE:
      // Minimised, the window has no client area to scroll.
      if (wParam != SIZE_MINIMIZED) UpdateScrollBars();
      return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
      Scroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
      return 0;
    case WM_COMMAND:
      // Menu and accelerator commands carry no window in lParam; FromHandle then gives null and
      // nothing is called.
      if (Control* control =
              Control::FromHandle(reinterpret_cast<HWND>(lParam)))
        control->Command(HIWORD(wParam));
      return 0;
    case WM_CTLCOLORSTATIC:
      if (Control* control =
              Control::FromHandle(reinterpret_cast<HWND>(lParam)))
        if (HBRUSH brush = control->CtlColor(reinterpret_cast<HDC>(wParam)))
          return reinterpret_cast<LRESULT>(brush);
      break;
    case WM_SETCURSOR:
      // While the application cursor is set, every control shows it.
      if (LOWORD(lParam) == HTCLIENT && application_.Cursor() != crDefault) {
        ::SetCursor(application_.CursorHandle(application_.Cursor()));
        // A child's default handling asks its parent first, and TRUE keeps the child from setting
        // a cursor of its own. Outside the client area the sizing cursors remain.
        return TRUE;
      }
      break;
    case WM_TIMER:
      // IDs start at 1 and slots at 0, hence the shift; removed timers have a null slot.
      if (wParam >= 1 && wParam <= timers_.size() && timers_[wParam - 1]) {
        timers_[wParam - 1]->Tick();
        return 0;
      }
      break;
    case WM_DPICHANGED: {
      // Controls take the new scale before the window is resized, so the WM_SIZE that follows
      // measures them at their new size.
      ApplyDpi(LOWORD(wParam));
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      ::SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left,
                     suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_ACTIVATE:
      Activate(wParam);
      // Activate has placed the focus by now, and the default handling would move it to the form
      // itself.
      if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) return 0;
      break;
    case WM_SETFOCUS:
      // IsChild also turns down a remembered control whose window has since been destroyed.
      if (lastFocus_ && ::IsChild(window_, lastFocus_)) {
        ::SetFocus(lastFocus_);
        return 0;
      }
      break;
    case WM_CANCELMODE:
      CancelCapture();
      break;
    case WM_DESTROY:
      // Closing the main form ends the message loop; other forms leave it running.
      if (application_.MainForm() == this) ::PostQuitMessage(0);
      return 0;
  }
  return Default(message, wParam, lParam);
}

void Form::BecomeShown() {
  if (shown_) return;
  shown_ = true;
  // Minimised, the window is not yet shown to the user: that waits for the
  // first restore.
  if (::IsIconic(window_))
    showPending_ = true;
  else
    RaiseShow();
}

void Form::RaiseShow() {
  // Cleared before the handler runs, so window messages the handler causes do not raise OnShow
  // again.
  showPending_ = false;
  if (OnShow) OnShow(*this);
}

void Form::ApplyDpi(UINT dpi) {
  dpi_ = dpi;
  // The old font stays alive until every control has the new one.
  OwnedFont previous = std::move(font_);
  font_.Reset(CreateFontAt(kFormFont, dpi_));
  // Font and text height both have to be new before the controls are rescaled, as each control
  // reads them from the form.
  scale_.textHeight = TextHeightOf(window_, font_.Get());
  // The old offset counts pixels of the former scale. Returning to the origin first lets the
  // controls be placed without it.
  ScrollTo(0, 0);
  for (Control* control : controls_) control->Rescale();
  UpdateScrollBars();
  // Controls moved over each other's old places: draw everything anew.
  ::RedrawWindow(window_, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Form::Activate(WPARAM state) {
  if (LOWORD(state) == WA_INACTIVE) {
    HWND focus = ::GetFocus();
    // Kept so that the next activation can give the focus back to the same control.
    if (focus && ::IsChild(window_, focus)) lastFocus_ = focus;
    // A drag does not survive losing the activation.
    CancelCapture();
    return;
  }
  if (HIWORD(state)) return;  // minimised
  // Without a remembered control the first tab stop gets the focus, and without a tab stop the
  // form does.
  HWND target = lastFocus_ && ::IsChild(window_, lastFocus_)
                    ? lastFocus_
                    : ::GetNextDlgTabItem(window_, nullptr, FALSE);
  ::SetFocus(target ? target : window_);
}

void Form::CancelCapture() {
  HWND capture = ::GetCapture();
  // The capture may belong to another window of this thread, which keeps it.
  if (capture && (capture == window_ || ::IsChild(window_, capture)))
    ::ReleaseCapture();
}

SIZE Form::ContentsExtent() const {
  SIZE extent = {0, 0};
  for (const Control* control : controls_) {
    // Nested controls are not measured, only those placed directly on the form; graphics without a
    // window have no rectangle to ask for.
    if (control->Parent() || !control->Handle()) continue;
    RECT rect;
    ::GetWindowRect(control->Handle(), &rect);
    ::MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&rect), 2);
    // Adding the offset undoes the scrolling: a right edge seen at 250 while scrolled by 100
    // counts as 350.
    extent.cx = std::max(extent.cx, rect.right + scrollX_);
    extent.cy = std::max(extent.cy, rect.bottom + scrollY_);
  }
  return extent;
}

void Form::UpdateScrollBars() {
  if (updatingScrollBars_ || !window_) return;
  // Showing or hiding a bar resizes the client area and sends WM_SIZE, which leads back here. The
  // flag ends that inner call, and the next round picks up the new size.
  updatingScrollBars_ = true;
  const SIZE extent = ContentsExtent();
  // Showing one bar narrows the room for the other: settle in a few rounds.
  for (int round = 0; round < 3; ++round) {
    RECT before;
    ::GetClientRect(window_, &before);
    const int page[2] = {before.right, before.bottom};
    const int size[2] = {extent.cx, extent.cy};
    int position[2] = {scrollX_, scrollY_};
    for (int bar = SB_HORZ; bar <= SB_VERT; ++bar) {
      // Contents of 900 on a page of 600 allow offsets up to 300. If the page grows to 700, an
      // offset of 300 is pulled back to 200; contents that fit give 0.
      position[bar] =
          std::clamp(position[bar], 0, std::max(0, size[bar] - page[bar]));
      SCROLLINFO info = {};
      info.cbSize = sizeof(info);
      info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
      info.nMin = 0;
      // The range includes both ends, so 900 pixels run from 0 to 899. A page that covers the
      // whole range makes the system hide the bar.
      info.nMax = std::max(0, size[bar] - 1);
      info.nPage = static_cast<UINT>(std::max(0, page[bar]));
      info.nPos = position[bar];
      ::SetScrollInfo(window_, bar, &info, TRUE);
    }
    ScrollTo(position[SB_HORZ], position[SB_VERT]);
    RECT after;
    ::GetClientRect(window_, &after);
    // An unchanged client area means that no bar came or went, so the values just set are final.
    if (after.right == before.right && after.bottom == before.bottom) break;
  }
  updatingScrollBars_ = false;
}

void Form::Scroll(int bar, WORD request) {
  SCROLLINFO info = {};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  ::GetScrollInfo(window_, bar, &info);
  const int line = scale_(kScrollLine);
  const int page = static_cast<int>(info.nPage);
  int position = info.nPos;
  switch (request) {
    case SB_LINEUP:
      position -= line;
      break;
    case SB_LINEDOWN:
      position += line;
      break;
    case SB_PAGEUP:
      position -= page;
      break;
    case SB_PAGEDOWN:
      position += page;
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      // Read from the scroll info because the position inside the message has only 16 bits.
      position = info.nTrackPos;
      break;
    case SB_TOP:
      position = 0;
      break;
    case SB_BOTTOM:
      // Beyond the last valid offset on purpose: the clamp below brings it back to the end of the
      // contents.
      position = info.nMax;
      break;
    default:
      return;
  }
  // nMax + 1 is the contents' size again: 899 + 1 - 600 gives 300 as the last offset.
  position = std::clamp(position, 0, std::max(0, info.nMax + 1 - page));
  ::SetScrollPos(window_, bar, position, TRUE);
  if (bar == SB_HORZ)
    ScrollTo(position, scrollY_);
  else
    ScrollTo(scrollX_, position);
}

void Form::ScrollTo(int x, int y) {
  // The contents move against the offset: going from 100 to 40 shifts them by +60, to the right.
  const int dx = scrollX_ - x;
  const int dy = scrollY_ - y;
  if (dx == 0 && dy == 0) return;
  // Stored before the windows move, so that code running during the move already sees the new
  // offset. SW_SCROLLCHILDREN carries the controls along, and none needs placing anew.
  scrollX_ = x;
  scrollY_ = y;
  ::ScrollWindowEx(window_, dx, dy, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

}  // namespace gui
