// The number rule of the size fields.
#pragma once

#include <cstdint>
#include <string_view>

namespace sizing {

// Reads a trimmed decimal or hexadecimal ($, x, X, 0x, 0X) whole number with
// an optional sign into a signed 32-bit value; false when the text is none.
bool ParseSizeValue(std::u16string_view text, std::int32_t& value);

// What the size fields take from the keyboard: control characters and
// digits; every other typed character is discarded.
bool IsSizeFieldKey(char16_t key);

}  // namespace sizing
