/*
 * Turns typed text into a signed 32-bit number and decides which keys a size field takes.
 * ParseSizeValue trims the text, takes off one sign, then lets the prefix choose between the
 * hexadecimal and the decimal reader. Both readers refuse an empty run of digits and write their
 * result only on success, so a failed parse leaves the caller's value as it was.
 */
#include "core/sizing/number_rule.h"

#include "base/text.h"

namespace sizing {

namespace {

int HexDigitValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

// One or more hexadecimal digits worth at most FFFFFFFF, as 32 bits.
bool ReadHexDigits(std::u16string_view digits, std::uint32_t& bits) {
  if (digits.empty()) return false;
  std::uint64_t value = 0;
  for (char16_t c : digits) {
    int digit = HexDigitValue(c);
    if (digit < 0) return false;
    value = value * 16 + static_cast<std::uint64_t>(digit);
    // Checked after each digit, so the next multiplication starts from at most FFFFFFFF and 64
    // bits cannot overflow, however long the text is.
    if (value > 0xFFFFFFFFu) return false;
  }
  bits = static_cast<std::uint32_t>(value);
  return true;
}

// One or more decimal digits whose magnitude fits `limit`.
bool ReadDecimalDigits(std::u16string_view digits, std::uint64_t limit,
                       std::uint64_t& magnitude) {
  if (digits.empty()) return false;
  std::uint64_t value = 0;
  for (char16_t c : digits) {
    if (c < u'0' || c > u'9') return false;
    value = value * 10 + static_cast<std::uint64_t>(c - u'0');
    if (value > limit) return false;
  }
  magnitude = value;
  return true;
}

std::size_t HexPrefixLength(std::u16string_view text) {
  // The sign is already off here. A prefix with nothing after it, such as "0x", leaves no digits
  // and is refused by ReadHexDigits.
  if (!text.empty() && (text[0] == u'$' || text[0] == u'x' || text[0] == u'X'))
    return 1;
  if (text.size() >= 2 && text[0] == u'0' &&
      (text[1] == u'x' || text[1] == u'X'))
    return 2;
  return 0;
}

}  // namespace

bool ParseSizeValue(std::u16string_view text, std::int32_t& value) {
  text = text::Trim(text);
  if (text.empty()) return false;
  const bool negative = text[0] == u'-';
  if (text[0] == u'-' || text[0] == u'+') text.remove_prefix(1);

  if (std::size_t prefix = HexPrefixLength(text)) {
    std::uint32_t bits = 0;
    if (!ReadHexDigits(text.substr(prefix), bits)) return false;
    // -$1 becomes FFFFFFFF, which is -1; $FFFFFFFF without a sign gives -1 too.
    if (negative) bits = 0u - bits;  // two's complement, wrapping
    value = static_cast<std::int32_t>(bits);
    return true;
  }

  // The negative side reaches one further: -2147483648 is read, 2147483648 is refused.
  const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
  std::uint64_t magnitude = 0;
  if (!ReadDecimalDigits(text, limit, magnitude)) return false;
  std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
  // Negated while unsigned, because 2147483648 has no positive signed 32-bit form to negate.
  value = static_cast<std::int32_t>(negative ? 0u - bits : bits);
  return true;
}

bool IsSizeFieldKey(char16_t key) {
  const bool control = key < 32;
  const bool digit = key >= u'0' && key <= u'9';
  return control || digit;
}

}  // namespace sizing
