/*
 * Turns numbers and window handles into text fields and back. Handles go through the number
 * functions, cut to 32 bits on the way out.
 */
#include "protocol/fields.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace bench {

std::string FormatHandle(std::uintptr_t handle) {
  return FormatHex(static_cast<unsigned>(handle));
}

bool ParseHandle(const std::string& field, std::uintptr_t& handle) {
  long long value = 0;
  if (!ParseInt(field, value)) return false;
  // Keeps the low 32 bits and widens them by their sign: 0xFFFF0001 becomes 0xFFFFFFFFFFFF0001 in
  // a 64-bit program.
  handle = static_cast<std::uintptr_t>(static_cast<std::intptr_t>(
      static_cast<std::int32_t>(static_cast<std::uint32_t>(value))));
  return true;
}

std::string FormatHex(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

bool ParseInt(const std::string& field, long long& value) {
  const std::size_t sign = field.compare(0, 1, "-") == 0 ? 1 : 0;
  const bool hex = field.compare(sign, 2, "0x") == 0;
  const std::size_t digits = sign + (hex ? 2 : 0);
  if (field.size() == digits) return false;
  // strtoll would skip leading blanks and stop quietly at a stray character, so each digit is
  // checked first; on failure `value` stays as it was.
  for (std::size_t i = digits; i < field.size(); ++i) {
    if (!(hex ? std::isxdigit(static_cast<unsigned char>(field[i]))
              : std::isdigit(static_cast<unsigned char>(field[i])))) {
      return false;
    }
  }
  value = std::strtoll(field.c_str(), nullptr, hex ? 16 : 10);
  return true;
}

}  // namespace bench
