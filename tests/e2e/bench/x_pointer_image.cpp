/*
 * Fetches the current cursor image through the XFixes extension, over a connection opened and
 * closed within the call, and copies it into a PointerImage that owns its pixels.
 */
#include "x_pointer_image.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <memory>

#include "bench_environment.h"
#include "bench_error.h"

namespace bench {

PointerImage ShownPointerImage() {
  const std::unique_ptr<Display, int (*)(Display*)> display(
      XOpenDisplay(Bench().display.name.c_str()), XCloseDisplay);
  if (!display) throw BenchError("cannot open " + Bench().display.name);
  int eventBase = 0, errorBase = 0;
  // XFixes has to be queried before its other calls are used; the two bases are required by the
  // signature only.
  if (!XFixesQueryExtension(display.get(), &eventBase, &errorBase)) {
    throw BenchError("the X server has no XFixes");
  }
  // Declared after the display, so it is freed before the connection closes.
  const std::unique_ptr<XFixesCursorImage, int (*)(void*)> cursor(
      XFixesGetCursorImage(display.get()), XFree);
  if (!cursor) throw BenchError("the X server shows no pointer image");
  PointerImage image;
  image.width = cursor->width;
  image.height = cursor->height;
  image.hotX = cursor->xhot;
  image.hotY = cursor->yhot;
  // Xlib hands each 32-bit pixel over in an unsigned long.
  const int pixels = image.width * image.height;
  for (int i = 0; i < pixels; ++i) {
    image.argb.push_back(static_cast<std::uint32_t>(cursor->pixels[i]));
  }
  return image;
}

}  // namespace bench
