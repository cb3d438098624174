/*
 * Looks at the bench's display from outside Wine, in two ways. Window bounds and PNG files come
 * from the command line tools xwininfo and import, while ReadScreen takes pixels straight from
 * Xlib for tests that compare colours. Right and bottom edges are exclusive throughout: they are
 * left plus width and top plus height.
 */
#include "x_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>
#include <sstream>

#include "bench_environment.h"
#include "bench_error.h"
#include "child_process.h"

namespace bench {

namespace {

ProcessOptions OnBenchDisplay() {
  return ProcessOptions{{"DISPLAY=" + Bench().display.name}, false, {}};
}

// The number after `label` in xwininfo's report, as in
// "  Absolute upper-left X:  351".
bool ReportValue(const std::string& report, const std::string& label,
                 int& value) {
  const std::size_t at = report.find(label);
  if (at == std::string::npos) return false;
  // Leading blanks are skipped and reading stops after the digits, so "  351" gives 351.
  std::istringstream(report.substr(at + label.size())) >> value;
  return true;
}

}  // namespace

bool XWindowBounds(const std::string& title, Rect& bounds) {
  std::string report;
  if (RunCommand({"xwininfo", "-name", title}, OnBenchDisplay(), kShortWait,
                 &report) != 0) {
    // xwininfo fails when no window has the title; that is an answer here, not an error.
    return false;
  }
  int width = 0, height = 0;
  // "Absolute" matters, as the report also gives upper-left values relative to the parent window.
  if (!ReportValue(report, "Absolute upper-left X:", bounds.left) ||
      !ReportValue(report, "Absolute upper-left Y:", bounds.top) ||
      !ReportValue(report, "Width:", width) ||
      !ReportValue(report, "Height:", height)) {
    return false;
  }
  bounds.right = bounds.left + width;
  bounds.bottom = bounds.top + height;
  return true;
}

void Screenshot(const Rect& area, const std::string& pngFile) {
  // X geometry, size before offset: an area from 10,20 to 110,70 gives "100x50+10+20". +repage
  // then drops the offset, which the cropped picture would otherwise keep.
  const std::string crop =
      std::to_string(area.Width()) + "x" + std::to_string(area.Height()) + "+" +
      std::to_string(area.left) + "+" + std::to_string(area.top);
  if (RunCommand(
          {"import", "-window", "root", "-crop", crop, "+repage", pngFile},
          OnBenchDisplay(), kLongWait) != 0) {
    throw BenchError("no screenshot " + pngFile);
  }
}

ScreenPixels ReadScreen(const Rect& area) {
  const std::unique_ptr<Display, int (*)(Display*)> display(
      XOpenDisplay(Bench().display.name.c_str()), XCloseDisplay);
  if (!display) throw BenchError("cannot open " + Bench().display.name);
  // XDestroyImage is a macro: it needs a function of its own.
  const auto destroy = [](XImage* image) { XDestroyImage(image); };
  // The area must lie wholly on the screen: for a root window X answers anything beyond it with a
  // BadMatch error, which Xlib's default handler ends the process on.
  const std::unique_ptr<XImage, decltype(destroy)> image(
      XGetImage(display.get(), DefaultRootWindow(display.get()), area.left,
                area.top, area.Width(), area.Height(), AllPlanes, ZPixmap),
      destroy);
  if (!image) throw BenchError("the X server gives no picture of the screen");
  // The bench's displays are 24-bit true colour, red in the top byte.
  if (image->red_mask != 0xFF0000 || image->green_mask != 0xFF00 ||
      image->blue_mask != 0xFF) {
    throw BenchError("the screen is not 24-bit RGB");
  }
  ScreenPixels pixels;
  pixels.width = area.Width();
  pixels.height = area.Height();
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      // Appended row by row, the order that ScreenPixels::At counts on; the mask keeps only the
      // three colour bytes.
      pixels.rgb.push_back(
          static_cast<std::uint32_t>(XGetPixel(image.get(), x, y) & 0xFFFFFF));
    }
  }
  return pixels;
}

}  // namespace bench
