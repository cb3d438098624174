// Layout measures are pixels at a 13-pixel text height (Tahoma 8 pt at 96
// DPI); on screen they grow with the actual text height of the form's font.
#pragma once

#include <windows.h>

#include "gui/component.h"

namespace gui {

constexpr int kLayoutTextHeight = 13;

struct Scale {
  int textHeight = kLayoutTextHeight;

  int operator()(int value) const {
    return ::MulDiv(value, textHeight, kLayoutTextHeight);
  }
  Bounds operator()(const Bounds& b) const {
    return Bounds{(*this)(b.left), (*this)(b.top), (*this)(b.width),
                  (*this)(b.height)};
  }
};

// The DPI the window is shown at (per monitor where the system knows it).
UINT WindowDpi(HWND window);

// A font face at a size in points: 8 points are a character height of 11
// pixels at 96 DPI.
struct FontSpec {
  const wchar_t* face = L"Tahoma";
  int points = 8;
  bool underline = false;
};

HFONT CreateFontAt(const FontSpec& wanted, UINT dpi);

// The tmHeight of `font` as drawn on `window`.
int TextHeightOf(HWND window, HFONT font);

}  // namespace gui
