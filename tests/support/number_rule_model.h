// An independent reading of the size fields' number rule, on narrow text
// with the C library, to check ParseSizeValue against.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace tests {

inline std::optional<std::int32_t> ReadNumberRule(const std::u16string& wide) {
  std::string s;
  for (char16_t c : wide) {
    if (c > 0x7F) return std::nullopt;  // no rule accepts such a character
    s.push_back(static_cast<char>(c));
  }
  // Blank means code 32 or below, so tabs and other control characters are trimmed too, but only
  // at the ends.
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!s.empty() && blank(s.back())) s.pop_back();
  while (!s.empty() && blank(s.front())) s.erase(0, 1);
  if (s.empty()) return std::nullopt;
  bool negative = false;
  // One sign at most, and before the prefix: "-$10" is -16, while "$-10" fails the digit check.
  if (s[0] == '+' || s[0] == '-') {
    negative = s[0] == '-';
    s.erase(0, 1);
  }
  bool hex = false;
  if (s.rfind("0x", 0) == 0 || s.rfind("0X", 0) == 0) {
    hex = true;
    s.erase(0, 2);
  } else if (!s.empty() && (s[0] == '$' || s[0] == 'x' || s[0] == 'X')) {
    hex = true;
    s.erase(0, 1);
  }
  if (s.empty()) return std::nullopt;
  for (char c : s)
    if (!(hex ? std::isxdigit(static_cast<unsigned char>(c))
              : std::isdigit(static_cast<unsigned char>(c))))
      return std::nullopt;
  // With leading zeros gone, the length bounds the value: ten decimal digits fit easily in 64
  // bits. For all zeros the search gives npos, which min turns into an empty rest, read as 0.
  std::string digits = s.substr(std::min(s.find_first_not_of('0'), s.size()));
  if (digits.size() > (hex ? 8u : 10u)) return std::nullopt;
  unsigned long long v =
      digits.empty() ? 0
                     : std::strtoull(digits.c_str(), nullptr, hex ? 16 : 10);
  // Hex is a 32-bit pattern and wraps: 0xFFFFFFFF is -1, and -0xFFFFFFFF is 1.
  if (hex) {
    std::uint32_t bits = static_cast<std::uint32_t>(v);
    return static_cast<std::int32_t>(negative ? 0u - bits : bits);
  }
  // Decimal is held to the range instead: 2147483648 is refused, -2147483648 is taken.
  long long signedValue =
      negative ? -static_cast<long long>(v) : static_cast<long long>(v);
  if (signedValue < -2147483648LL || signedValue > 2147483647LL)
    return std::nullopt;
  return static_cast<std::int32_t>(signedValue);
}

}  // namespace tests
