#include <optional>
#include <string>

#include "base/text.h"
#include "cli/chosen_window.h"
#include "cli/handle_number.h"
#include "cli/status_report.h"
#include "cli/text_format.h"
#include "cli/verbs.h"
#include "core/selection/window_program.h"
#include "core/sizing/apply_size.h"
#include "core/sizing/box_sizing.h"
#include "core/sizing/restore.h"
#include "core/sizing/taskbar.h"

namespace cli {

namespace {

using base::Size;

// A size, and a place where one was asked or read back.
struct Shape {
  Size size;
  std::optional<winsys::Point> place;
};

std::u16string SizeWords(Size size) {
  return text::IntToStr(size.width) + u" x " + text::IntToStr(size.height);
}

std::u16string PlaceWords(winsys::Point place) {
  return text::IntToStr(place.X) + u", " + text::IntToStr(place.Y);
}

std::u16string ShapeWords(const Shape& shape) {
  std::u16string words = SizeWords(shape.size);
  if (shape.place) words += u", место " + PlaceWords(*shape.place);
  return words;
}

std::u16string ShapeJson(const Shape& shape) {
  std::u16string json = u"{\"width\": " + text::IntToStr(shape.size.width) +
                        u", \"height\": " + text::IntToStr(shape.size.height);
  if (shape.place)
    json += u", \"left\": " + text::IntToStr(shape.place->X) + u", \"top\": " +
            text::IntToStr(shape.place->Y);
  return json + u"}";
}

void PrintShapes(const Command& command, winsys::Handle h, const Shape& asked,
                 const std::optional<Shape>& got, const Console& console) {
  if (command.json) {
    std::u16string json = u"{\"handle\": " + text::IntToStr(HandleNumber(h)) +
                          u", \"requested\": " + ShapeJson(asked);
    if (got) json += u", \"actual\": " + ShapeJson(*got);
    console.out.Write(json + u"}\n");
    return;
  }
  std::u16string text = u"Задано: " + ShapeWords(asked) + u"\n";
  if (got) text += u"Получено: " + ShapeWords(*got) + u"\n";
  console.out.Write(text);
}

sizing::Placement PlacementOf(const Command& command) {
  if (command.at) return *command.at;
  if (command.center) return sizing::InWorkArea{};
  return std::monostate{};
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
  const sizing::Deadline deadline{console.clock,
                                  console.clock.NowMs() + command.timeoutMs};

  sizing::BoxRequest request{command.size, command.sizeOf,
                             PlacementOf(command)};
  if (command.lessTaskbar) request.size = sizing::LessTaskbar(ws, request.size);
  if (command.restore) {
    // A restore that its program has not handled stays queued ahead of
    // the resize, which then says so.
    switch (sizing::RestoreAwaited(ws, h, deadline)) {
      case sizing::RestoreOutcome::kInterrupted:
        return ReportInterrupted(console);
      case sizing::RestoreOutcome::kGone:
        return ReportClosed(console);
      case sizing::RestoreOutcome::kRestored:
      case sizing::RestoreOutcome::kStillInState:
      case sizing::RestoreOutcome::kNotAnswering:
        break;
    }
  }

  const sizing::BoxResult result = sizing::SizeBox(ws, h, request, deadline);
  if (result.measured != request.box)
    console.err.Write(
        u"sizer-cli: система не сообщает видимую рамку окна; задаётся "
        u"внешний размер\n");
  const Shape asked{request.size, result.askedCorner};
  if (result.outcome != sizing::ResizeOutcome::kApplied) {
    const StatusAndMessage status = StatusOf(result.outcome);
    if (result.outcome == sizing::ResizeOutcome::kQueued ||
        result.outcome == sizing::ResizeOutcome::kInterrupted)
      PrintShapes(command, h, asked, {}, console);
    return Report(console, status.status, status.message);
  }
  const Shape got{result.size, result.askedCorner ? std::optional(result.corner)
                                                  : std::nullopt};
  PrintShapes(command, h, asked, got, console);

  ExitStatus status = ExitStatus::kDone;
  const auto differs = [&](std::u16string_view message) {
    status = Report(console, ExitStatus::kOtherSize, message);
  };
  if (got.size != asked.size)
    differs(u"окно приняло другой размер: задано " + SizeWords(asked.size) +
            u", получено " + SizeWords(got.size));
  if (got.place != asked.place)
    differs(u"окно стоит не там, где задано: задано место " +
            PlaceWords(*asked.place) + u", получено " + PlaceWords(*got.place));
  // Its program answered the resize, so the state is the window's own.
  if (command.restore && ws.IsMinimized(h))
    differs(u"окно не вышло из свёрнутого состояния за отведённое время");
  else if (command.restore && ws.IsMaximized(h))
    differs(u"окно не вышло из развёрнутого состояния за отведённое время");
  else if (ws.IsMinimized(h))
    differs(u"окно свёрнуто; --restore восстановит его");
  return status;
}

}  // namespace cli
