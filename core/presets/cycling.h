// Which size a preset gives a window: its sizes in pixels for the window's
// work area, and the cycling rule, which reads the window, and goes on
// from what was asked last where the caller remembers it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/size.h"
#include "core/presets/preset.h"

namespace presets {

// The size that one of a preset's sizes asks for on that work area: a
// percentage of the work area's width or height, to the nearest pixel.
// With `taskbarHeight`
// (the preset's taskbar = yes) taken off a height given in pixels; a
// percentage is of the work area, which already leaves the taskbar out.
base::Size ResolveSize(const SizeSpec& wanted, const winsys::Rect& workArea,
                       std::int32_t taskbarHeight);

// Every size of the preset, resolved so.
std::vector<base::Size> ResolveSizes(const Preset& preset,
                                     const winsys::Rect& workArea,
                                     std::int32_t taskbarHeight);

// What a preset last asked of a window, and the size its box took then.
struct LastAsked {
  base::Size asked;
  base::Size got;
};

// The index of the size the window gets: the one after the size last
// asked, where the box still has the size it took then (so that a size
// the window refused is passed, not asked again); else the one after the
// size that its box has now, where it has one of them (after the last,
// the first); else the first.
std::size_t NextSizeIndex(const std::vector<base::Size>& sizes,
                          base::Size current,
                          const std::optional<LastAsked>& last = {});

}  // namespace presets
