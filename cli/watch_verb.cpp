#include "cli/chosen_window.h"
#include "cli/exit_status.h"
#include "cli/verbs.h"
#include "core/sizing/size_readout.h"

namespace cli {

namespace {

// Often enough to show every change a person makes, and one rectangle
// query a time costs next to nothing.
constexpr unsigned kPollMs = 100;

}  // namespace

int RunWatch(const Command& command, winsys::WindowSystem& ws,
             const Console& console) {
  const std::variant<winsys::Handle, int> chosen =
      ChooseWindow(command, ws, console);
  if (const int* status = std::get_if<int>(&chosen)) return *status;
  const winsys::Handle h = std::get<winsys::Handle>(chosen);
  winsys::Rect lastRect;
  std::u16string shown;
  do {
    if (!ws.IsWindow(h)) {
      ReportClosed(console);
      return kDone;
    }
    // The label is rewritten after a move too, with the same text: only a
    // new text is news.
    std::optional<std::u16string> readout =
        sizing::ReadoutTick(ws, h, lastRect);
    if (readout && *readout != shown) {
      console.out.Write(*readout + u"\n");
      shown = std::move(*readout);
    }
  } while (console.clock.Wait(kPollMs));
  return kDone;
}

}  // namespace cli
