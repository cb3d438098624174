// UTF-8, as files and pipes hold text.
#pragma once

#include <string>
#include <string_view>

namespace text {

// Appends the UTF-16 of `bytes` to `text`, each ill-formed sequence as one
// U+FFFD; false when there was one.
bool DecodeUtf8(std::string_view bytes, std::u16string& text);

// UTF-8, each unpaired surrogate as U+FFFD.
std::string EncodeUtf8(std::u16string_view text);

}  // namespace text
