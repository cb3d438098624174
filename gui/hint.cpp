/*
 * Keeps one tooltip window and registers child windows with it. Create has to come before AddTool,
 * which does nothing while there is no tooltip window or no tool.
 */
#include "gui/hint.h"

#include <commctrl.h>

#include <string>

#include "base/win32/wide.h"

namespace gui {

void Hint::Create(HWND owner, HINSTANCE instance) {
  window_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, L"",
                              WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, owner, nullptr, instance, nullptr);
}

void Hint::AddTool(HWND tool, std::u16string_view text) {
  if (!window_ || !tool) return;
  std::u16string copy(text);
  TOOLINFOW info = {};
  info.cbSize = TTTOOLINFOW_V2_SIZE;
  // The tool is identified by its window handle, and the tooltip subclasses it to see the mouse
  // itself.
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = ::GetParent(tool);
  info.uId = reinterpret_cast<UINT_PTR>(tool);
  info.lpszText = const_cast<wchar_t*>(base::Wide(copy));
  ::SendMessageW(window_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

}  // namespace gui
