// A picture: an icon resource drawn with its transparency over whatever its
// parent draws beneath it.
#pragma once

#include "gui/mouse_control.h"
#include "gui/win32_handles.h"

namespace gui {

class Image final : public MouseControl {
 public:
  // The icon resource of the program's module; set before Create.
  void SetPicture(const wchar_t* iconName) { iconName_ = iconName; }
  void SetVisible(bool visible);

  void Rescale() override;

 protected:
  WindowKind Kind() const override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void PaintOn(HDC dc) const override;

  const wchar_t* iconName_ = nullptr;
  OwnedIcon icon_;
};

}  // namespace gui
