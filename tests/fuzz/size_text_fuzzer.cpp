// Feeds arbitrary texts to the number rule and checks it against an
// independent reading of the rule.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/sizing/number_rule.h"
#include "tests/support/number_rule_model.h"

namespace {

// Bytes below 0x80 stand for themselves, so that signs, digits and prefixes
// come often; a byte from 0x80 up joins the next one to a UTF-16 unit.
std::u16string Decode(const std::uint8_t* data, std::size_t size) {
  std::u16string text;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] < 0x80 || i + 1 == size) {
      text.push_back(data[i]);
    } else {
      text.push_back(static_cast<char16_t>((data[i] << 8) | data[i + 1]));
      ++i;
    }
  }
  return text;
}

void CheckParse(const std::u16string& text) {
  std::int32_t value = 0;
  bool read = sizing::ParseSizeValue(text, value);
  std::optional<std::int32_t> expected = tests::ReadNumberRule(text);
  if (read != expected.has_value() || (read && value != *expected))
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  std::u16string text = Decode(data, size);
  CheckParse(text);
  return 0;
}
