#include "x_screen.h"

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
  std::istringstream(report.substr(at + label.size())) >> value;
  return true;
}

}  // namespace

bool XWindowBounds(const std::string& title, Rect& bounds) {
  std::string report;
  if (RunCommand({"xwininfo", "-name", title}, OnBenchDisplay(), kShortWait,
                 &report) != 0) {
    return false;
  }
  int width = 0, height = 0;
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
  const std::string crop =
      std::to_string(area.Width()) + "x" + std::to_string(area.Height()) + "+" +
      std::to_string(area.left) + "+" + std::to_string(area.top);
  if (RunCommand(
          {"import", "-window", "root", "-crop", crop, "+repage", pngFile},
          OnBenchDisplay(), kLongWait) != 0) {
    throw BenchError("no screenshot " + pngFile);
  }
}

}  // namespace bench
