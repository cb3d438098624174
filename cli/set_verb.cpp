#include <algorithm>

#include "cli/chosen_window.h"
#include "cli/handle_number.h"
#include "cli/status_report.h"
#include "cli/text_format.h"
#include "cli/verbs.h"
#include "cli/window_report.h"
#include "core/selection/window_program.h"
#include "core/sizing/apply_size.h"

namespace cli {

namespace {

using sizing::Size;

// How often a restore is looked at while it is awaited.
constexpr unsigned kRestorePollMs = 20;

// The box whose size is asked for, measured now: the outer rectangle, the
// client area or the visible frame.
std::optional<winsys::Rect> MeasureBox(winsys::WindowSystem& ws,
                                       winsys::Handle h, SizeOf sizeOf) {
  winsys::Rect box;
  const bool measured = sizeOf == SizeOf::kClient    ? ws.GetClientRect(h, box)
                        : sizeOf == SizeOf::kVisible ? ws.VisibleFrame(h, box)
                                                     : ws.GetWindowRect(h, box);
  if (!measured) return {};
  return box;
}

// Where the window's outer corner goes so that the box stands at `at`, or
// centred on the work area of its monitor; none to keep its place.
std::optional<winsys::Point> NewPlace(const Command& command,
                                      winsys::WindowSystem& ws,
                                      winsys::Handle h, winsys::Point inset,
                                      Size box) {
  winsys::Point corner;
  if (command.at) {
    corner = *command.at;
  } else if (winsys::Rect work; command.center && ws.WorkArea(h, work)) {
    // In 64 bits: a box far larger than the screen must not overflow.
    const auto centred = [](std::int32_t start, std::int32_t room,
                            std::int32_t size) {
      return static_cast<std::int32_t>(start + (std::int64_t{room} - size) / 2);
    };
    corner = {centred(work.Left, sizing::Width(work), box.width),
              centred(work.Top, sizing::Height(work), box.height)};
  } else {
    return {};
  }
  return winsys::Point{corner.X - inset.X, corner.Y - inset.Y};
}

// Waits until a restored window has left its minimised or maximised state;
// false when it did not within the time.
bool AwaitRestore(winsys::WindowSystem& ws, winsys::Handle h, Clock& clock,
                  std::uint64_t deadline) {
  ws.Restore(h);
  while (ws.IsMinimized(h) || ws.IsMaximized(h)) {
    if (clock.NowMs() >= deadline || !clock.Wait(kRestorePollMs)) return false;
  }
  return true;
}

std::u16string SizeWords(Size size) {
  return Decimal(size.width) + u" x " + Decimal(size.height);
}

void PrintSizes(const Command& command, winsys::Handle h, Size asked,
                std::optional<Size> got, const Console& console) {
  if (command.json) {
    std::u16string json = u"{\"handle\": " + Decimal(HandleNumber(h)) +
                          u", \"requested\": " + SizeJson(asked);
    if (got) json += u", \"actual\": " + SizeJson(*got);
    console.out.Write(json + u"}\n");
    return;
  }
  std::u16string text = u"Задано: " + SizeWords(asked) + u"\n";
  if (got) text += u"Получено: " + SizeWords(*got) + u"\n";
  console.out.Write(text);
}

}  // namespace

ExitStatus RunSet(const Command& command, winsys::WindowSystem& ws,
                  const Console& console) {
  const std::variant<winsys::Handle, ExitStatus> chosen =
      ChooseWindow(command, ws, console);
  if (const ExitStatus* status = std::get_if<ExitStatus>(&chosen))
    return *status;
  const winsys::Handle h = std::get<winsys::Handle>(chosen);
  // The system would refuse: say so, and why, without trying.
  if (selection::RunsWithHigherRights(ws, h)) {
    const std::u16string name = ws.ProcessName(ws.WindowProcessId(h));
    return Report(
        console, ExitStatus::kRefused,
        u"программа " +
            (name.empty() ? std::u16string(u"окна") : PrintableTitle(name)) +
            u" запущена с повышенными правами");
  }
  const std::uint64_t deadline = console.clock.NowMs() + command.timeoutMs;

  Size asked = command.size;
  if (command.lessTaskbar)
    asked.height =
        sizing::WrappingSubtract(asked.height, sizing::GetTaskbarHeight(ws));
  bool restored = true;
  if (command.restore && (ws.IsMinimized(h) || ws.IsMaximized(h)))
    restored = AwaitRestore(ws, h, console.clock, deadline);

  winsys::Rect outer;
  if (!ws.GetWindowRect(h, outer)) return ReportClosed(console);
  SizeOf sizeOf = command.sizeOf;
  std::optional<winsys::Rect> box = MeasureBox(ws, h, sizeOf);
  if (!box && sizeOf == SizeOf::kVisible) {
    console.err.Write(
        u"sizer-cli: система не сообщает видимую рамку окна; задаётся "
        u"внешний размер\n");
    sizeOf = SizeOf::kOuter;
    box = outer;
  }
  if (!box) return ReportClosed(console);
  // What the frame adds to the box, measured now.
  const Size outerSize{
      sizing::WrappingAdd(asked.width,
                          sizing::Width(outer) - sizing::Width(*box)),
      sizing::WrappingAdd(asked.height,
                          sizing::Height(outer) - sizing::Height(*box))};
  const winsys::Point inset =
      sizeOf == SizeOf::kVisible
          ? winsys::Point{box->Left - outer.Left, box->Top - outer.Top}
          : winsys::Point{};
  // The box that is placed: the visible frame, or else the whole window.
  const std::optional<winsys::Point> place = NewPlace(
      command, ws, h, inset, sizeOf == SizeOf::kVisible ? asked : outerSize);

  // The probe and the notification share what is left of the time.
  const std::uint64_t now = console.clock.NowMs();
  const unsigned left =
      now < deadline ? static_cast<unsigned>(deadline - now) : 0;
  const sizing::ResizeWaits waits{left / 2, left - left / 2, true};
  const sizing::ResizeOutcome outcome =
      place ? sizing::SetWindowBounds(ws, h, *place, outerSize, waits)
            : sizing::SetWindowSize(ws, h, outerSize, waits);
  const StatusAndMessage result = StatusOf(outcome);
  if (outcome == sizing::ResizeOutcome::kQueued)
    PrintSizes(command, h, asked, {}, console);
  if (result.status != ExitStatus::kDone)
    return Report(console, result.status, result.message);
  const std::optional<winsys::Rect> after = MeasureBox(ws, h, sizeOf);
  if (!after) return ReportClosed(console);
  const Size got = sizing::SizeOf(*after);
  PrintSizes(command, h, asked, got, console);
  if (!restored) {
    return Report(console, ExitStatus::kNotAnswering,
                  u"программа окна не отвечает; окно не восстановлено");
  }
  if (got != asked) {
    return Report(console, ExitStatus::kOtherSize,
                  u"окно приняло другой размер: задано " + SizeWords(asked) +
                      u", получено " + SizeWords(got));
  }
  return ExitStatus::kDone;
}

}  // namespace cli
