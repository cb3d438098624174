// A size written as one text, "W x H": read as a person types it, written
// as the program shows it.
#pragma once

#include <optional>
#include <string>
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

// "640 x 480": the width, " x " and the height in decimal, as the presets,
// the readout and every front end's messages write a size.
std::u16string SizeWords(base::Size size);

}  // namespace sizing
