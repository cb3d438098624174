#include "core/presets/apply_preset.h"

#include <algorithm>

#include "core/presets/cycling.h"
#include "core/selection/window_program.h"
#include "core/sizing/taskbar.h"

namespace presets {

namespace {

// Looks at every size, not just the next one, because cycling needs them all resolved.
bool HasPercentages(const Preset& preset) {
  return std::any_of(preset.sizes.begin(), preset.sizes.end(),
                     [](const SizeSpec& size) {
                       return size.width.percent || size.height.percent;
                     });
}

// Sets the outcome in both places, so that a caller reading either `outcome` or `box.outcome`
// learns of the early end.
PresetResult Ended(PresetResult result, sizing::ResizeOutcome outcome) {
  result.outcome = outcome;
  result.box.outcome = outcome;
  return result;
}

// The state as the caller read it, or read now.
bool IsNormal(winsys::WindowSystem& ws, winsys::Handle h,
              const KnownOfWindow& known) {
  return (known.state ? *known.state : selection::StateOf(ws, h)) ==
         selection::WindowState::kNormal;
}

// Restores, picks the size and sizes the box.
PresetResult Tried(winsys::WindowSystem& ws, winsys::Handle h,
                   const Preset& preset, const sizing::Deadline& deadline,
                   const KnownOfWindow& known) {
  PresetResult result;
  if (preset.restore && !IsNormal(ws, h, known)) {
    // A restore that its program has not handled stays queued ahead of
    // the resize, which then says so.
    result.restore = sizing::RestoreAwaited(ws, h, deadline);
    if (*result.restore == sizing::RestoreOutcome::kInterrupted)
      return Ended(result, sizing::ResizeOutcome::kInterrupted);
    if (*result.restore == sizing::RestoreOutcome::kGone)
      return Ended(result, sizing::ResizeOutcome::kGone);
    if (winsys::Rect normal;
        *result.restore == sizing::RestoreOutcome::kRestored &&
        ws.GetWindowRect(h, normal))
      result.restoredRect = normal;
  }

  // The rectangle as last read: after a restore, the one it was restored to.
  const std::optional<winsys::Rect> outerNow =
      result.restore ? result.restoredRect : known.rect;
  winsys::Rect work;
  if (HasPercentages(preset) && !ws.WorkArea(h, work))
    return Ended(result, sizing::ResizeOutcome::kGone);
  const std::int32_t taskbar =
      preset.lessTaskbar ? sizing::GetTaskbarHeight(ws) : 0;
  const std::vector<base::Size> sizes = ResolveSizes(preset, work, taskbar);
  std::size_t next = 0;
  if (sizes.size() > 1) {
    sizing::Box measured = preset.box;
    const std::optional<base::Size> now =
        sizing::MeasureBoxSize(ws, h, measured, outerNow);
    if (!now) return Ended(result, sizing::ResizeOutcome::kGone);
    next = NextSizeIndex(sizes, *now, known.last);
  }
  result.asked = sizes[next];
  result.box = sizing::SizeBox(ws, h, {result.asked, preset.box, preset.place},
                               deadline, outerNow);
  result.outcome = result.box.outcome;
  if (preset.restore && result.outcome == sizing::ResizeOutcome::kApplied)
    result.leftIn = ws.ShownAs(h);
  return result;
}

}  // namespace

PresetResult ApplyPreset(winsys::WindowSystem& ws, winsys::Handle h,
                         const Preset& preset, const sizing::Deadline& deadline,
                         RightsRead rights, const KnownOfWindow& known) {
  if (rights == RightsRead::kFirst && selection::RunsWithHigherRights(ws, h)) {
    PresetResult result;
    result.higherRights = true;
    return Ended(result, sizing::ResizeOutcome::kRefused);
  }
  PresetResult result = Tried(ws, h, preset, deadline, known);
  if (rights == RightsRead::kOnRefusal &&
      result.outcome == sizing::ResizeOutcome::kRefused)
    result.higherRights = selection::RunsWithHigherRights(ws, h);
  return result;
}

}  // namespace presets
