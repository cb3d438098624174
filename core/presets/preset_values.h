// The values of a preset's keys as the settings file writes them: each
// read into its plain value, with the Russian reason when it is none, and
// written back so that it reads the same.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/presets/preset.h"

namespace presets {

template <typename T>
using ValueOrWhy = std::variant<T, std::u16string>;

// "1280x720", "1280 x 720", "$500 x $2D0", "50% x 100%", or several of
// these separated by commas. Each side is a whole number by the size
// fields' rule, above 0, or a percentage from 1 to 100.
ValueOrWhy<std::vector<SizeSpec>> ParseSizeList(std::u16string_view text);
std::u16string SizeListText(const std::vector<SizeSpec>& sizes);

// "outer", "client", "visible".
ValueOrWhy<sizing::Box> ParseBox(std::u16string_view text);
std::u16string BoxText(sizing::Box box);

// "keep", "center", "X,Y", "left", ..., "bottom-right".
ValueOrWhy<sizing::Placement> ParsePlace(std::u16string_view text);
std::u16string PlaceText(const sizing::Placement& place);

// "yes" or "no".
ValueOrWhy<bool> ParseYesNo(std::u16string_view text);
std::u16string YesNoText(bool value);

// A rule's settling time in milliseconds, 0 to kMostSettleMs, read by the
// size fields' number rule into `ms`; the reason when it does not read.
std::optional<std::u16string> ParseSettle(std::u16string_view text,
                                          std::int32_t& ms);

// sizer-keys' notices: "problems", "all", "none".
ValueOrWhy<Notify> ParseNotify(std::u16string_view text);
std::u16string NotifyText(Notify notify);

}  // namespace presets
