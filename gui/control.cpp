/*
 * Makes the child window behind a control, keeps it in place and routes its messages to the
 * object. Create stores the object in the window's user data and swaps the window procedure for
 * WindowProc, which finds the object again and runs HandleMessage under the application's Guard.
 * Whatever a control leaves alone reaches the class's former procedure through Default. A kind
 * without a class name gets no window but is still listed with the form. Font, scale and placement
 * read form_, so Create has to come first.
 */
#include "gui/control.h"

#include <stdexcept>

#include "base/win32/wide.h"
#include "gui/application.h"
#include "gui/form.h"
#include "gui/window_class.h"

namespace gui {

Control::~Control() {
  // Leaves the form's list first, so the form cannot reach this object while its window is being
  // destroyed.
  if (form_) form_->RemoveControl(*this);
  // Messages of the destruction still come here; as a plain Control by now,
  // this object hands them to the class's own procedure.
  if (window_) ::DestroyWindow(window_);
}

void Control::Create(Form& form, Control* parent, int id, Bounds bounds,
                     std::u16string_view text) {
  form_ = &form;
  parent_ = parent;
  bounds_ = bounds;
  // Kind is virtual: a call from the base constructor would not reach the derived class, so the
  // window is made here.
  const WindowKind kind = Kind();
  if (kind.className) {
    HINSTANCE instance = form.App().Instance();
    if (kind.ownClass) RegisterWindowClass(instance, kind.className, {});
    const Bounds place = Placement();
    window_ = ::CreateWindowExW(
        kind.exStyle, kind.className, base::Wide(std::u16string(text)),
        WS_CHILD | WS_VISIBLE | kind.style, place.left, place.top, place.width,
        place.height, parent ? parent->Handle() : form.Handle(),
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    // The object is stored before the procedure is swapped, because WindowProc sends messages of a
    // window without an object to DefWindowProcW and not to the class's own procedure.
    if (!window_) throw std::runtime_error("Cannot create a control.");
    ::SetWindowLongPtrW(window_, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(this));
    // Subclassed by replacing the procedure: a comctl32 subclass costs
    // tens of microseconds a message under Wine.
    defaultProc_ = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
        window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WindowProc)));
  }
  form.AddControl(*this);
  Created();
  Rescale();
}

void Control::SetHint(std::u16string_view text) {
  form_->Hints().AddTool(window_, text);
}

void Control::Rescale() {
  if (!window_) return;
  ::SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont()),
                 TRUE);
  const Bounds place = Placement();
  // A control just created is in its place already.
  RECT now;
  ::GetWindowRect(window_, &now);
  ::MapWindowPoints(nullptr, ::GetParent(window_),
                    reinterpret_cast<POINT*>(&now), 2);
  if (now.left == place.left && now.top == place.top &&
      now.right - now.left == place.width &&
      now.bottom - now.top == place.height)
    return;
  ::SetWindowPos(window_, nullptr, place.left, place.top, place.width,
                 place.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

Bounds Control::Placement() const {
  Bounds place = CurrentScale()(bounds_);
  // Nested controls move along with their parent's window, so only those directly on the form
  // subtract the scroll offset: a scaled left of 100 with the form scrolled by 30 gives 70.
  if (!parent_) {
    const POINT offset = form_->ScrollOffset();
    place.left -= offset.x;
    place.top -= offset.y;
  }
  return place;
}

HFONT Control::ControlFont() const { return form_->Font(); }

const Scale& Control::CurrentScale() const { return form_->CurrentScale(); }

Control* Control::FromHandle(HWND window) {
  // Our controls hold their object as user data; the other child windows
  // of the form (radio items, parts of standard controls) hold none.
  if (!window) return nullptr;
  return reinterpret_cast<Control*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT Control::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return Default(message, wParam, lParam);
}

bool Control::HandleOwnPaint(UINT message, LRESULT& result) {
  if (message == WM_ERASEBKGND) {
    // A result of 1 reports the background as erased, which avoids the flicker of erasing before
    // painting.
    result = 1;
    return true;
  }
  if (message != WM_PAINT) return false;
  PAINTSTRUCT paint;
  // Needed even if PaintOn draws nothing: BeginPaint validates the update region, and without it
  // WM_PAINT would keep coming.
  HDC dc = ::BeginPaint(window_, &paint);
  PaintOn(dc);
  ::EndPaint(window_, &paint);
  result = 0;
  return true;
}

LRESULT Control::Default(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::CallWindowProcW(defaultProc_, window_, message, wParam, lParam);
}

LRESULT CALLBACK Control::WindowProc(HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam) {
  Control* control = FromHandle(window);
  if (!control) return ::DefWindowProcW(window, message, wParam, lParam);
  // The last message of a window. Default still needs window_, so it runs first; then both links
  // are cut, and the destructor will not destroy the window a second time.
  if (message == WM_NCDESTROY) {
    const LRESULT result = control->Default(message, wParam, lParam);
    ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    control->window_ = nullptr;
    return result;
  }
  LRESULT result = 0;
  control->form_->App().Guard(
      [&] { result = control->HandleMessage(message, wParam, lParam); });
  return result;
}

std::u16string WindowText(HWND window) {
  const int length = ::GetWindowTextLengthW(window);
  if (length <= 0) return {};
  std::u16string text(static_cast<std::size_t>(length), u'\0');
  // The size passed includes the terminator, hence length + 1. The length asked for earlier may
  // exceed the real one: 6 announced and 5 copied leave a text of 5 units.
  const int copied = ::GetWindowTextW(
      window, reinterpret_cast<wchar_t*>(&text[0]), length + 1);
  text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
  return text;
}

void SetWindowTextOf(HWND window, std::u16string_view text) {
  ::SetWindowTextW(window, base::Wide(std::u16string(text)));
}

}  // namespace gui
