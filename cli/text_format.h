// How sizer-cli writes values: handles, sizes, titles for people, and JSON.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "winsys/winsys.h"

namespace cli {

// Window handles are 32-bit values in every process, whatever its
// architecture: the number a handle is known by, and the handle of a number.
std::uint32_t HandleNumber(winsys::Handle h);
winsys::Handle HandleFromNumber(std::uint32_t number);

// "0x0001002A": the form --hwnd reads back.
std::u16string HandleText(winsys::Handle h);

std::u16string Decimal(long long value);

// A title for a person's eyes on one line: control characters shown as
// their pictures (␀ to ␟, ␡), unpaired surrogates as U+FFFD.
std::u16string PrintableTitle(std::u16string_view title);

// UTF-8, each unpaired surrogate as U+FFFD, without a byte-order mark.
std::string Utf8(std::u16string_view text);

// `text` as a JSON string, quotes included: ", \ and control characters
// escaped, and each unpaired surrogate written as \uXXXX, so that the
// result holds only whole characters and reads back unit for unit.
std::u16string JsonString(std::u16string_view text);

}  // namespace cli
