// How sizer-cli writes text: titles for people and JSON strings.
#pragma once

#include <string>
#include <string_view>

namespace cli {

// A title for a person's eyes on one line, as it is: control characters
// shown as their pictures (␀ to ␟, ␡); those without one that break a line,
// show as nothing or turn the text's direction as <U+XXXX> (the C1
// controls U+0080 to U+009F, U+2028, U+2029, and every format character,
// category Cf, as U+200B, U+FEFF, U+00AD, U+202E or <U+E0001>); unpaired
// surrogates as U+FFFD.
std::u16string PrintableTitle(std::u16string_view title);

// `text` as a JSON string, quotes included: ", \ and control characters
// escaped, and each unpaired surrogate written as \uXXXX, so that the
// result holds only whole characters and reads back unit for unit.
std::u16string JsonString(std::u16string_view text);

// JSON's true or false.
const char16_t* JsonBoolean(bool value);

}  // namespace cli
