// A control on a form: a child window of a standard or an own class, or a
// graphic drawn by its parent. Its layout rectangle is kept in layout pixels
// and placed on screen scaled by the form's text height.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "gui/component.h"
#include "gui/scale.h"

namespace gui {

class Form;

class Control : public Component {
 public:
  ~Control() override;

  HWND Handle() const { return window_; }
  // The control it is placed on; null when it is placed on the form.
  Control* Parent() const { return parent_; }
  Form& OwnerForm() const { return *form_; }
  const Bounds& LayoutBounds() const { return bounds_; }

  // Creates the control on `parent` (null: on the form) with the control ID
  // `id` at `bounds`, in layout pixels.
  void Create(Form& form, Control* parent, int id, Bounds bounds,
              std::u16string_view text = {});
  // Shows `text` as a hint while the mouse rests on the control.
  void SetHint(std::u16string_view text);

  // Called by the form: font and place for its current DPI.
  virtual void Rescale();
  // Called by the parent window for a notification of this control.
  virtual void Command(WORD /*code*/) {}
  // Called by the parent window for WM_CTLCOLORSTATIC; null: the default.
  virtual HBRUSH CtlColor(HDC /*dc*/) { return nullptr; }
  // Called by the parent window of a control that has no window of its own.
  virtual void Paint(HDC /*dc*/) const {}

  static Control* FromHandle(HWND window);

 protected:
  Control() = default;

  struct WindowKind {
    const wchar_t* className;  // null: drawn by the parent, no window
    DWORD style;
    DWORD exStyle;
    bool ownClass;  // registered by us, painted by the control
  };
  virtual WindowKind Kind() const = 0;
  // After the window exists, before it is first placed.
  virtual void Created() {}
  // The window's rectangle in its parent's client area.
  virtual Bounds Placement() const;
  virtual HFONT ControlFont() const;
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // For own-class windows that draw all of themselves: nothing is erased
  // first, and WM_PAINT draws through PaintOn. True when it took `message`.
  bool HandleOwnPaint(UINT message, LRESULT& result);
  virtual void PaintOn(HDC /*dc*/) const {}
  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);
  const Scale& CurrentScale() const;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam);

  Form* form_ = nullptr;
  Control* parent_ = nullptr;
  HWND window_ = nullptr;
  WNDPROC defaultProc_ = nullptr;  // the class's own window procedure
  Bounds bounds_;
};

// The text of a window.
std::u16string WindowText(HWND window);
void SetWindowTextOf(HWND window, std::u16string_view text);

}  // namespace gui
