#include "gui/label.h"

#include <algorithm>

#include "base/win32/wide.h"
#include "gui/form.h"

namespace gui {

Control::WindowKind Label::Kind() const {
  return {L"Static", SS_LEFT | SS_NOPREFIX, 0, false};
}

void Label::SetFont(FontSpec font, COLORREF color) {
  ownFont_ = true;
  fontSpec_ = font;
  color_ = color;
}

HFONT Label::ControlFont() const {
  return ownFont_ ? font_.Get() : Control::ControlFont();
}

void Label::SetText(std::u16string_view text) {
  // Sized for the new text before it has it: the static control paints a
  // new text at once, wrapped at its spaces to the width it has then.
  FitTo(text);
  SetWindowTextOf(Handle(), text);
}

void Label::Rescale() {
  // The old font stays alive until the window has the new one.
  OwnedFont previous = std::move(font_);
  if (ownFont_) font_.Reset(CreateFontAt(fontSpec_, OwnerForm().Dpi()));
  Control::Rescale();
  FitTo(Text());
}

void Label::FitTo(std::u16string_view text) {
  RECT extent = {0, 0, 0, 0};
  if (!text.empty()) {
    WindowDc dc(Handle());
    Selection font(dc.Get(), ControlFont());
    ::DrawTextW(dc.Get(), base::Wide(text.data()),
                static_cast<int>(text.size()), &extent,
                DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  }
  const Scale& scale = CurrentScale();
  const int width =
      std::max(scale(LayoutBounds().width), static_cast<int>(extent.right));
  RECT now;
  ::GetWindowRect(Handle(), &now);
  if (now.right - now.left == width) return;
  // Painted whole at the new width: kept, the old pixels would keep the
  // text as it was laid out at the old width, and a wider label would paint
  // only the part it gained. Where it shrank, the form paints its own
  // background.
  ::SetWindowPos(Handle(), nullptr, 0, 0, width, scale(LayoutBounds().height),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
  OwnerForm().ContentsChanged();
}

HBRUSH Label::CtlColor(HDC dc) {
  ::SetTextColor(
      dc, color_ != CLR_INVALID ? color_ : ::GetSysColor(COLOR_WINDOWTEXT));
  ::SetBkMode(dc, TRANSPARENT);
  return ::GetSysColorBrush(COLOR_BTNFACE);
}

}  // namespace gui
