// Text helpers of the GUI library that the logic shares.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gui {

// Removes every unit whose code is 0 to 32 from both ends; a no-break space
// (160) and every other code stays.
std::u16string_view Trim(std::u16string_view text);

// Signed decimal: no leading zeros, "-" before a negative value, "0" for 0.
std::u16string IntToStr(std::int32_t value);

// Orders texts ascending without regard to letter case (Latin, Latin-1,
// Latin Extended-A, Greek and Cyrillic letters fold to small); ties are 0.
int CompareTextIgnoringCase(std::u16string_view a, std::u16string_view b);

}  // namespace gui
