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

std::optional<std::u16string_view> HexXHeight(std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsSizeSeparator(text[i])) continue;
    const std::u16string_view height = text::Trim(text.substr(i + 1));
    const std::u16string_view magnitude = height.substr(
        !height.empty() && (height[0] == u'-' || height[0] == u'+'));
    std::int32_t value = 0;
    if (!magnitude.empty() && (magnitude[0] == u'x' || magnitude[0] == u'X') &&
        ParseSizeValue(height, value))
      return height;
  }
  return {};
}

std::u16string HexXHeightWhy(std::u16string_view height) {
  const std::size_t x = height.find_first_of(u"xX");
  const std::u16string sign(height.substr(0, x));
  const std::u16string digits(height.substr(x + 1));
  return u"высота «" + std::u16string(height) +
         u"» начинается с x, а x — ещё и знак шестнадцатеричного числа: "
         u"пишите " +
         sign + digits + u" или " + sign + u"0x" + digits + u" (" + sign +
         u"$" + digits + u")";
}

std::u16string SizeWords(base::Size size) {
  return text::IntToStr(size.width) + u" x " + text::IntToStr(size.height);
}

}  // namespace sizing
