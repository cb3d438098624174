/*
 * Finds the DPI of a window, creates fonts for a DPI and measures their text height, the figure by
 * which Scale enlarges layout pixels.
 */
#include "gui/scale.h"

#include "gui/win32_handles.h"

namespace gui {

UINT WindowDpi(HWND window) {
  // GetDpiForWindow exists from Windows 10 1607 on; before that every
  // monitor has the system DPI.
  using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
  // Looked up at run time, since a static import would keep the program from starting where the
  // function is absent.
  FARPROC proc =
      ::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
  if (proc) {
    auto getDpiForWindow =
        reinterpret_cast<GetDpiForWindowFn>(reinterpret_cast<void*>(proc));
    if (UINT dpi = getDpiForWindow(window)) return dpi;
  }
  WindowDc screen(nullptr);
  return static_cast<UINT>(::GetDeviceCaps(screen.Get(), LOGPIXELSY));
}

HFONT CreateFontAt(const FontSpec& wanted, UINT dpi) {
  LOGFONTW font = {};
  // A negative height means character height without internal leading: 8 points at 96 DPI give
  // 10.67, rounded to -11.
  font.lfHeight = -::MulDiv(wanted.points, static_cast<int>(dpi), 72);
  font.lfWeight = FW_NORMAL;
  font.lfUnderline = wanted.underline ? TRUE : FALSE;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  font.lfPitchAndFamily = DEFAULT_PITCH;
  // Stops one short of the array's end, so the zero from the initialisation still ends a long
  // name.
  for (int i = 0; i < LF_FACESIZE - 1 && wanted.face[i]; ++i)
    font.lfFaceName[i] = wanted.face[i];
  return ::CreateFontIndirectW(&font);
}

int TextHeightOf(HWND window, HFONT font) {
  WindowDc dc(window);
  Selection selected(dc.Get(), font);
  TEXTMETRICW metrics = {};
  ::GetTextMetricsW(dc.Get(), &metrics);
  return metrics.tmHeight > 0 ? metrics.tmHeight : kLayoutTextHeight;
}

}  // namespace gui
