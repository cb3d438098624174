// A size written as one text, "W x H", as a person types it.
#pragma once

#include <optional>
#include <string_view>

#include "base/size.h"

namespace sizing {

// Whether c stands between a width and a height: x or X, ×, or the
// Cyrillic х or Х that a Russian keyboard gives in the Latin x's place.
bool IsSizeSeparator(char16_t c);

// The width and the height, each read by the number rule of the size
// fields, split at a separator. The rule's own hexadecimal x may make more
// than one split read, and then they must agree; none when no split reads
// or two disagree.
std::optional<base::Size> ParseSizePair(std::u16string_view text);

}  // namespace sizing
