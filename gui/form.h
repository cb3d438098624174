// A top-level window that hosts controls: its show event, scroll bars when it
// is smaller than its contents, the layout scaled with its font's text height
// at the window's DPI, Tab navigation state and the application cursor.
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

#include "gui/component.h"
#include "gui/hint.h"
#include "gui/scale.h"
#include "gui/win32_handles.h"

namespace gui {

class Application;
class Control;
class Timer;

class Form : public Component {
 public:
  ~Form() override;

  HWND Handle() const { return window_; }
  Application& App() const { return application_; }
  void SetCaption(std::u16string_view caption);
  void Show(int showCommand);

  // Each time the window goes from hidden to shown, before it shows; after
  // a minimised start, at the first restore.
  NotifyEvent OnShow;

  // For the controls and timers on the form.
  const Scale& CurrentScale() const { return scale_; }
  UINT Dpi() const { return dpi_; }
  HFONT Font() const { return font_.Get(); }
  POINT ScrollOffset() const { return POINT{scrollX_, scrollY_}; }
  Hint& Hints() { return hint_; }
  const std::vector<Control*>& Controls() const { return controls_; }
  void AddControl(Control& control);
  void RemoveControl(Control& control);
  // A control changed its size: the scroll bars follow.
  void ContentsChanged();
  UINT_PTR AddTimer(Timer& timer, UINT intervalMs);
  void RemoveTimer(UINT_PTR id);

 protected:
  // Creates the window hidden and without caption: its outer size is
  // `bounds` in layout pixels, scaled; its place is `bounds` as it stands.
  Form(Application& application, const wchar_t* className, Bounds bounds);

 private:
  LRESULT Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

  void BecomeShown();
  void RaiseShow();
  void ApplyDpi(UINT dpi);
  void Activate(WPARAM state);
  void CancelCapture();
  void UpdateScrollBars();
  SIZE ContentsExtent() const;
  void Scroll(int bar, WORD request);
  void ScrollTo(int x, int y);

  Application& application_;
  HWND window_ = nullptr;
  UINT dpi_ = 96;
  OwnedFont font_;
  Scale scale_;
  Hint hint_;
  std::vector<Control*> controls_;
  std::vector<Timer*> timers_;
  HWND lastFocus_ = nullptr;
  int scrollX_ = 0;
  int scrollY_ = 0;
  bool updatingScrollBars_ = false;
  bool shown_ = false;
  bool showPending_ = false;
};

}  // namespace gui
