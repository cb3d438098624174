#include "core/sizing/box_sizing.h"

#include <algorithm>

namespace sizing {

namespace {

struct Measured {
  winsys::Rect outer;
  winsys::Rect box;
};

// `outerNow` where the caller has it, else read.
std::optional<Measured> Measure(
    winsys::WindowSystem& ws, winsys::Handle h, Box box,
    const std::optional<winsys::Rect>& outerNow = std::nullopt) {
  Measured m;
  if (outerNow)
    m.outer = *outerNow;
  else if (!ws.GetWindowRect(h, m.outer))
    return {};
  const bool measured = box == Box::kClient    ? ws.GetClientRect(h, m.box)
                        : box == Box::kVisible ? ws.VisibleFrame(h, m.box)
                                               : (m.box = m.outer, true);
  if (!measured) return {};
  return m;
}

// The outer size that gives the box that size, with the frame as measured.
base::Size OuterFor(base::Size box, const Measured& m) {
  return {base::WrappingAdd(box.width, Width(m.outer) - Width(m.box)),
          base::WrappingAdd(box.height, Height(m.outer) - Height(m.box))};
}

const winsys::Rect& Placed(const Measured& m, Box box) {
  return box == Box::kVisible ? m.box : m.outer;
}

winsys::Point CornerOf(const winsys::Rect& r) { return {r.Left, r.Top}; }

// Where the window's corner goes for the placed box's corner to be there.
winsys::Point WindowCorner(winsys::Point placed, const Measured& m, Box box) {
  const winsys::Point inset{Placed(m, box).Left - m.outer.Left,
                            Placed(m, box).Top - m.outer.Top};
  return {placed.X - inset.X, placed.Y - inset.Y};
}

// The strip at the window's top that holds its title bar, were its corner
// at `corner` and its outer size `outer`: as tall as its frame above the
// client area, one row at least.
winsys::Rect TitleBand(winsys::WindowSystem& ws, winsys::Handle h,
                       const Measured& m, winsys::Point corner,
                       base::Size outer) {
  std::int32_t top = 1;
  if (winsys::Rect client; ws.GetClientRect(h, client)) {
    const std::int32_t side = (Width(m.outer) - Width(client)) / 2;
    top = std::max(top, Height(m.outer) - Height(client) - side);
  }
  return {corner.X, corner.Y, base::WrappingAdd(corner.X, outer.width),
          base::WrappingAdd(corner.Y, std::min(top, outer.height))};
}

// Where the placed box's corner is to stand for a box of that size; none
// to leave it where it is.
std::optional<winsys::Point> AskedCorner(winsys::WindowSystem& ws,
                                         winsys::Handle h,
                                         const Placement& place,
                                         base::Size placed) {
  if (const winsys::Point* at = std::get_if<winsys::Point>(&place)) return *at;
  winsys::Rect work;
  if (const InWorkArea* in = std::get_if<InWorkArea>(&place);
      in && ws.WorkArea(h, work))
    return PlaceInWorkArea(work, placed, *in);
  return {};
}

// Measured as asked, or the outer box where no visible frame is reported.
std::optional<Measured> MeasureOrOuter(
    winsys::WindowSystem& ws, winsys::Handle h, Box& box,
    const std::optional<winsys::Rect>& outerNow) {
  std::optional<Measured> m = Measure(ws, h, box, outerNow);
  if (!m && box == Box::kVisible) {
    box = Box::kOuter;
    m = Measure(ws, h, box, outerNow);
  }
  return m;
}

// Gives the window the outer size, its placed box's corner at `corner`
// when given, with the frame as `m` measured it; then measures `m` again.
// False, with the outcome in `result`, when the resize was not made or the
// window has gone.
bool ResizeThenMeasure(winsys::WindowSystem& ws, winsys::Handle h,
                       const std::optional<winsys::Point>& corner,
                       base::Size outer, const Deadline& deadline, Box box,
                       std::optional<Measured>& m, BoxResult& result) {
  result.outcome = ResizeAwaited(
      ws, h,
      corner ? std::optional(WindowCorner(*corner, *m, box)) : std::nullopt,
      outer, deadline);
  if (result.outcome != ResizeOutcome::kApplied) return false;
  m = Measure(ws, h, box);
  if (!m) result.outcome = ResizeOutcome::kGone;
  return m.has_value();
}

}  // namespace

BoxTaken TakenOf(const BoxResult& result, base::Size asked) {
  return {result.size == asked,
          !result.askedCorner || *result.askedCorner == result.corner};
}

std::optional<base::Size> MeasureBoxSize(
    winsys::WindowSystem& ws, winsys::Handle h, Box& box,
    const std::optional<winsys::Rect>& outerNow) {
  const std::optional<Measured> m = MeasureOrOuter(ws, h, box, outerNow);
  if (!m) return {};
  return SizeOf(m->box);
}

BoxResult SizeBox(winsys::WindowSystem& ws, winsys::Handle h,
                  const BoxRequest& request, const Deadline& deadline,
                  const std::optional<winsys::Rect>& outerNow) {
  BoxResult result;
  result.measured = request.box;
  std::optional<Measured> m = MeasureOrOuter(ws, h, result.measured, outerNow);
  if (!m) {
    result.outcome = ResizeOutcome::kGone;
    return result;
  }
  const Box box = result.measured;
  // The size that the placed box will have once the window has `outer`.
  const auto placedSize = [&](base::Size outer) {
    return box == Box::kVisible ? request.size : outer;
  };

  const base::Size outer = OuterFor(request.size, *m);
  const std::optional<winsys::Point> asked =
      AskedCorner(ws, h, request.place, placedSize(outer));
  // A place that would leave the title bar on no monitor, where the user
  // could no longer take hold of the window, is not carried out.
  result.offScreen = asked &&
                     std::holds_alternative<winsys::Point>(request.place) &&
                     !ws.OnAMonitor(TitleBand(
                         ws, h, *m, WindowCorner(*asked, *m, box), outer));
  const std::optional<winsys::Point> corner =
      result.offScreen ? std::nullopt : asked;
  // A move may take the window onto a monitor of another scale, where it
  // resizes itself for the new scale (or the system scales it).
  const unsigned scaleBefore = corner ? ws.MonitorDpi(h) : 0;
  result.askedCorner = corner;
  if (!ResizeThenMeasure(ws, h, corner, outer, deadline, box, m, result))
    return result;

  // Once more, at most, for what the first resize left off: a frame that
  // changed, or a size that a change of scale undid (then the frame and the
  // visible frame's offsets are those of the new scale).
  const base::Size corrected = OuterFor(request.size, *m);
  const bool rescaled = scaleBefore != 0 && ws.MonitorDpi(h) != scaleBefore;
  const bool resize =
      corrected != outer || (rescaled && base::SizeOf(m->box) != request.size);
  const base::Size resized = resize ? corrected : base::SizeOf(m->outer);
  std::optional<winsys::Point> again = corner;
  if (std::holds_alternative<InWorkArea>(request.place))
    again = AskedCorner(
        ws, h, request.place,
        resize ? placedSize(corrected) : base::SizeOf(Placed(*m, box)));
  const bool move = again && *again != CornerOf(Placed(*m, box));
  if (resize || move) {
    if (!ResizeThenMeasure(ws, h, again, resized, deadline, box, m, result))
      return result;
  }

  result.size = base::SizeOf(m->box);
  result.corner = CornerOf(Placed(*m, box));
  result.askedCorner =
      std::holds_alternative<InWorkArea>(request.place)
          ? AskedCorner(ws, h, request.place, base::SizeOf(Placed(*m, box)))
          : asked;
  if (NotifyAwaited(ws, h, deadline) == Awaited::kInterrupted)
    result.outcome = ResizeOutcome::kInterrupted;
  return result;
}

}  // namespace sizing
