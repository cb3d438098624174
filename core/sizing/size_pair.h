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

// The height right after a separator that the number rule reads and that
// begins, past its sign, with the rule's own hexadecimal x: "640xx480"
// gives "x480". That is a doubled separator more often than a number, so
// the command line and the settings file refuse it, where the main
// window's fields take what is typed.
std::optional<std::u16string_view> HexXHeight(std::u16string_view text);

// Why such a height is refused, in Russian, with what to write instead.
std::u16string HexXHeightWhy(std::u16string_view height);

// "640 x 480": the width, " x " and the height in decimal, as the presets,
// the readout and every front end's messages write a size.
std::u16string SizeWords(base::Size size);

}  // namespace sizing
