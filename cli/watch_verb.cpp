#include "cli/status_report.h"
#include "cli/verbs.h"
#include "core/sizing/size_readout.h"

namespace cli {

namespace {

// Often enough to show every change a person makes, and one rectangle
// query a time costs next to nothing.
constexpr unsigned kPollMs = 100;

}  // namespace

ExitStatus RunWatch(const Command&, winsys::WindowSystem& ws, winsys::Handle h,
                    const Console& console) {
  winsys::Rect lastRect;
  std::u16string shown;
  bool first = true;
  do {
    if (!ws.IsWindow(h)) {
      // Closing is how a watch ends, once it has begun; a window that closed
      // between being found and being looked at is reported as get does.
      const ExitStatus closed = ReportClosed(console);
      return first ? closed : ExitStatus::kDone;
    }
    first = false;
    // The label is rewritten after a move too, with the same text: only a
    // new text is news.
    std::optional<std::u16string> readout =
        sizing::ReadoutTick(ws, h, lastRect);
    if (readout && *readout != shown) {
      console.out.Write(*readout + u"\n");
      shown = std::move(*readout);
    }
  } while (console.clock.Wait(kPollMs));
  return ReportInterrupted(console);
}

}  // namespace cli
