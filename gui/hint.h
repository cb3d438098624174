// A standard tooltip control that shows hints for the tools added to it.
#pragma once

#include <windows.h>

#include <string_view>

namespace gui {

class Hint {
 public:
  // The tooltip window is owned by `owner` and goes with it; its title is
  // empty, as every program's tooltip window is.
  void Create(HWND owner, HINSTANCE instance);
  // Shows `text` while the mouse rests on `tool`, a child of the owner.
  void AddTool(HWND tool, std::u16string_view text);
  HWND Handle() const { return window_; }

 private:
  HWND window_ = nullptr;
};

}  // namespace gui
