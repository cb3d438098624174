/*
 * Trims, formats, folds and compares UTF-16 text one code unit at a time, by fixed rules that do
 * not depend on the system's locale. Ordering and searching both fold letters through FoldCase, so
 * they agree on which letters are the same.
 */
#include "base/text.h"

namespace text {

// The result is a view into the caller's text and is valid only as long as that text. If all units
// are blank, begin reaches the end and the view is empty.
std::u16string_view Trim(std::u16string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && text[begin] <= u' ') ++begin;
  while (end > begin && text[end - 1] <= u' ') --end;
  return text.substr(begin, end - begin);
}

std::u16string IntToStr(std::int64_t value) {
  char16_t digits[20];  // 19 digits and the sign
  char16_t* const end = digits + 20;
  char16_t* p = end;
  // Unsigned magnitude, so that the most negative value needs no special
  // case.
  std::uint64_t magnitude = value < 0 ? 0u - static_cast<std::uint64_t>(value)
                                      : static_cast<std::uint64_t>(value);
  // Runs at least once, so 0 still gives a digit. For -120 it writes 0, 2 and 1 backwards from the
  // buffer's end, and the sign follows.
  do {
    *--p = static_cast<char16_t>(u'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--p = u'-';
  return std::u16string(p, end);
}

char16_t FoldCase(char16_t c) {
  if (c < 0x80) return (c >= u'A' && c <= u'Z') ? char16_t(c + 0x20) : c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return char16_t(c + 0x20);
  if (c >= 0x100 && c <= 0x17F) {
    // Latin Extended-A pairs capital and small letters, mostly even/odd;
    // between 0x139 and 0x148 and from 0x179 on they pair odd/even.
    bool oddCapitals = (c >= 0x139 && c <= 0x148) || c >= 0x179;
    bool capital = oddCapitals ? (c & 1) != 0 : (c & 1) == 0;
    if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F)
      return c;
    // The small letter of this one lies back in Latin-1, not beside it.
    if (c == 0x178) return 0xFF;
    return capital ? char16_t(c + 1) : c;
  }
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return char16_t(c + 0x20);
  if (c >= 0x400 && c <= 0x40F) return char16_t(c + 0x50);
  if (c >= 0x410 && c <= 0x42F) return char16_t(c + 0x20);
  if (((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) ||
       (c >= 0x4D0 && c <= 0x4FF)) &&
      (c & 1) == 0)
    return char16_t(c + 1);
  if (c >= 0x4C1 && c <= 0x4CE && (c & 1) != 0) return char16_t(c + 1);
  if (c == 0x4C0) return 0x4CF;
  return c;
}

int CompareTextIgnoringCase(std::u16string_view a, std::u16string_view b) {
  std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] == b[i]) continue;  // the common case, and no folding needed
    char16_t x = FoldCase(a[i]);
    char16_t y = FoldCase(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  // One text begins the other here, and the shorter goes first: "ab" before "ABC".
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool ContainsIgnoringCase(std::u16string_view whole, std::u16string_view part) {
  if (part.size() > whole.size()) return false;
  for (std::size_t start = 0; start + part.size() <= whole.size(); ++start) {
    std::size_t i = 0;
    while (i < part.size() && FoldCase(whole[start + i]) == FoldCase(part[i]))
      ++i;
    if (i == part.size()) return true;
  }
  return false;
}

}  // namespace text
