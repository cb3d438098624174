#include "core/presets/apply_preset.h"

#include "core/presets/cycling.h"
#include "core/sizing/apply_size.h"
#include "core/sizing/restore.h"
#include "core/sizing/taskbar.h"

namespace presets {

namespace {

sizing::Box SizingBox(Box box) {
  switch (box) {
    case Box::kClient:
      return sizing::Box::kClient;
    case Box::kVisible:
      return sizing::Box::kVisible;
    case Box::kOuter:
      break;
  }
  return sizing::Box::kOuter;
}

sizing::Placement PlacementOf(const Place& place) {
  using sizing::Align;
  switch (place.anchor) {
    case Anchor::kKeep:
      return std::monostate{};
    case Anchor::kPoint:
      return place.point;
    case Anchor::kCenter:
      return sizing::InWorkArea{Align::kCenter, Align::kCenter};
    case Anchor::kLeft:
      return sizing::InWorkArea{Align::kStart, Align::kCenter};
    case Anchor::kRight:
      return sizing::InWorkArea{Align::kEnd, Align::kCenter};
    case Anchor::kTop:
      return sizing::InWorkArea{Align::kCenter, Align::kStart};
    case Anchor::kBottom:
      return sizing::InWorkArea{Align::kCenter, Align::kEnd};
    case Anchor::kTopLeft:
      return sizing::InWorkArea{Align::kStart, Align::kStart};
    case Anchor::kTopRight:
      return sizing::InWorkArea{Align::kEnd, Align::kStart};
    case Anchor::kBottomLeft:
      return sizing::InWorkArea{Align::kStart, Align::kEnd};
    case Anchor::kBottomRight:
      return sizing::InWorkArea{Align::kEnd, Align::kEnd};
  }
  return std::monostate{};
}

}  // namespace

base::Size CurrentBoxSize(winsys::WindowSystem& ws, winsys::Handle h, Box box) {
  winsys::Rect r{};
  if (box == Box::kClient && ws.GetClientRect(h, r)) return base::SizeOf(r);
  if (box == Box::kVisible && ws.VisibleFrame(h, r)) return base::SizeOf(r);
  if (ws.GetWindowRect(h, r)) return base::SizeOf(r);
  return {};
}

PresetResult ApplyPreset(winsys::WindowSystem& ws, winsys::Handle h,
                         const Preset& preset,
                         const sizing::Deadline& deadline) {
  PresetResult result;
  if (preset.restore && (ws.IsMinimized(h) || ws.IsMaximized(h))) {
    // A restore its program has not handled stays queued ahead of the
    // resize, which then says so.
    switch (sizing::RestoreAwaited(ws, h, deadline)) {
      case sizing::RestoreOutcome::kInterrupted:
        result.outcome = sizing::ResizeOutcome::kInterrupted;
        return result;
      case sizing::RestoreOutcome::kGone:
        result.outcome = sizing::ResizeOutcome::kGone;
        return result;
      case sizing::RestoreOutcome::kRestored:
      case sizing::RestoreOutcome::kStillInState:
      case sizing::RestoreOutcome::kNotAnswering:
        break;
    }
  }
  winsys::Rect work{};
  if (!ws.WorkArea(h, work) && !ws.GetWindowRect(h, work)) {
    result.outcome = sizing::ResizeOutcome::kGone;
    return result;
  }
  const std::vector<base::Size> sizes =
      ResolveSizes(preset, work, sizing::GetTaskbarHeight(ws));
  result.asked = sizes[NextSizeIndex(sizes, CurrentBoxSize(ws, h, preset.box))];
  result.box = sizing::SizeBox(
      ws, h, {result.asked, SizingBox(preset.box), PlacementOf(preset.place)},
      deadline);
  result.outcome = result.box.outcome;
  return result;
}

}  // namespace presets
