/*
 * Tries every separator in the text as the split between width and height, and keeps the one size
 * that the readable splits agree on.
 */
#include "core/sizing/size_pair.h"

#include "base/text.h"
#include "core/sizing/number_rule.h"

namespace sizing {

bool IsSizeSeparator(char16_t c) {
  return c == u'x' || c == u'X' || c == u'\u00D7' || c == u'\u0445' ||
         c == u'\u0425';
}

std::optional<base::Size> ParseSizePair(std::u16string_view text) {
  std::optional<base::Size> found;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsSizeSeparator(text[i])) continue;
    base::Size size;
    if (!ParseSizeValue(text.substr(0, i), size.width) ||
        !ParseSizeValue(text.substr(i + 1), size.height))
      continue;
    // "0x10x20" reads only at its second x, as 16 by 20. "0x0x10" reads as 0 by 16 and as 0 by 10,
    // so it gives none.
    if (found && *found != size) return {};
    found = size;
  }
  return found;
}

std::u16string SizeWords(base::Size size) {
  return text::IntToStr(size.width) + u" x " + text::IntToStr(size.height);
}

}  // namespace sizing
