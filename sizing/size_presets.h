// The preset sizes, the key filter of the size fields and the number rule.
#pragma once

#include <cstdint>
#include <string_view>

#include "gui/controls.h"

namespace sizing {

// The items of the preset radio group, in order; the last is the custom one.
extern const char16_t* const kPresetTexts[19];

// Reads a trimmed decimal or hexadecimal ($, x, X, 0x, 0X) whole number with
// an optional sign into a signed 32-bit value; false when the text is none.
bool ParseSizeValue(std::u16string_view text, std::int32_t& value);

// Writes the marked preset's width and height into the size fields.
void ResolutionClick(const gui::ItemsControl& resolution,
                     gui::TextControl& width, gui::TextControl& height);

// Lets control characters and digits through; discards every other typed
// character by setting `key` to 0.
void ScreenWidthKeyPress(char16_t& key);

}  // namespace sizing
