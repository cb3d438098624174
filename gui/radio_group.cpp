/*
 * Runs a group box whose items are real radio button windows, and keeps itemIndex_ in step with
 * them. Created makes the buttons without a size, and Rescale gives them font and place. Their
 * clicks come back as WM_COMMAND, whose control ID tells the item.
 */
#include "gui/radio_group.h"

#include <stdexcept>

#include "base/win32/wide.h"
#include "gui/application.h"
#include "gui/form.h"

namespace gui {

Control::WindowKind RadioGroup::Kind() const {
  // A control parent, so that Tab and the arrow keys reach the items.
  return {L"Button", BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, false};
}

void RadioGroup::SetItems(std::vector<std::u16string> texts, int firstItemId) {
  items_ = std::move(texts);
  firstItemId_ = firstItemId;
}

void RadioGroup::Created() {
  HINSTANCE instance = OwnerForm().App().Instance();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    // WS_GROUP on the first button alone puts them all in one group, in which marking one clears
    // the others.
    const DWORD style =
        WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0);
    HWND button = ::CreateWindowExW(
        0, L"Button", base::Wide(items_[i]), style, 0, 0, 0, 0, Handle(),
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(firstItemId_ + i)),
        instance, nullptr);
    if (!button) throw std::runtime_error("Cannot create a control.");
    buttons_.push_back(button);
  }
}

void RadioGroup::Rescale() {
  Control::Rescale();
  for (HWND button : buttons_)
    ::SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont()),
                   TRUE);
  Arrange();
}

void RadioGroup::Arrange() {
  if (buttons_.empty() || columns_ < 1) return;
  const int count = static_cast<int>(buttons_.size());
  // Rounded up, so the last column may be short: 5 items in 2 columns give (5 + 2 - 1) / 2 = 3
  // rows, then 2 items in the second column.
  const int rows = (count + columns_ - 1) / columns_;
  RECT client;
  ::GetClientRect(Handle(), &client);
  const int textHeight = CurrentScale().textHeight;
  // The top margin leaves room for the frame's (empty) caption line.
  const int columnWidth = (client.right - 10) / columns_;
  const int below = client.bottom - textHeight - 5;
  const int rowHeight = below / rows;
  // Half of the pixels the division leaves over go above the rows. With a client height of 100, a
  // text height of 13 and 4 rows, below is 82, a row is 20 and the margin is 13 + 1 + 2 / 2 = 15.
  const int topMargin = textHeight + 1 + (below % rows) / 2;
  for (int i = 0; i < count; ++i) {
    ::SetWindowPos(buttons_[i], nullptr, (i / rows) * columnWidth + 8,
                   (i % rows) * rowHeight + topMargin, columnWidth, rowHeight,
                   SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void RadioGroup::UpdateTabStops() {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    LONG_PTR style = ::GetWindowLongPtrW(buttons_[i], GWL_STYLE);
    const LONG_PTR wanted = static_cast<int>(i) == itemIndex_
                                ? style | WS_TABSTOP
                                : style & ~LONG_PTR{WS_TABSTOP};
    if (wanted != style) ::SetWindowLongPtrW(buttons_[i], GWL_STYLE, wanted);
  }
}

LRESULT RadioGroup::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) {
    // The form clips its children, so the group paints its own inside.
    RECT client;
    ::GetClientRect(Handle(), &client);
    ::FillRect(reinterpret_cast<HDC>(wParam), &client,
               ::GetSysColorBrush(COLOR_BTNFACE));
    return 1;
  }
  if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED)
    return Control::HandleMessage(message, wParam, lParam);
  const int index = static_cast<int>(LOWORD(wParam)) - firstItemId_;
  if (index < 0 || index >= Count() || index == itemIndex_) return 0;
  // The index follows the button's real state, so a click notice from an unmarked button changes
  // nothing.
  if (::SendMessageW(buttons_[index], BM_GETCHECK, 0, 0) != BST_CHECKED)
    return 0;
  // Set before the two calls below, as UpdateTabStops reads it and a handler may ask for
  // ItemIndex.
  itemIndex_ = index;
  UpdateTabStops();
  if (OnClick) OnClick(*this);
  return 0;
}

}  // namespace gui
