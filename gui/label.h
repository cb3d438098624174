// Static text on the form's background, widening with its text.
#pragma once

#include "gui/control.h"
#include "gui/win32_handles.h"

namespace gui {

class Label final : public Control {
 public:
  // A font and colour of its own instead of the form's; set before Create.
  void SetFont(FontSpec font, COLORREF color);

  std::u16string Text() const { return WindowText(Handle()); }
  void SetText(std::u16string_view text);

  void Rescale() override;
  HBRUSH CtlColor(HDC dc) override;

 protected:
  WindowKind Kind() const override;
  HFONT ControlFont() const override;

 private:
  // As wide as `text` needs, and never narrower than laid out.
  void FitTo(std::u16string_view text);

  bool ownFont_ = false;
  FontSpec fontSpec_;
  COLORREF color_ = CLR_INVALID;
  OwnedFont font_;
};

}  // namespace gui
