#include "cli/handle_number.h"

namespace cli {

std::uint32_t HandleNumber(winsys::Handle h) {
  return static_cast<std::uint32_t>(h);
}

winsys::Handle HandleFromNumber(std::uint32_t number) {
  // Sign-extended, as the system widens a handle in a 64-bit process.
  return static_cast<winsys::Handle>(
      static_cast<std::intptr_t>(static_cast<std::int32_t>(number)));
}

std::u16string HandleText(winsys::Handle h) {
  constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";
  std::u16string text = u"0x";
  const std::uint32_t value = HandleNumber(h);
  for (int shift = 28; shift >= 0; shift -= 4)
    text += kHexDigits[(value >> shift) & 0xF];
  return text;
}

}  // namespace cli
