#include "cli/text_format.h"

#include <algorithm>
#include <iterator>

#include "base/text.h"

namespace cli {

namespace {

constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";

struct Range {
  char32_t first;
  char32_t last;
};

// The format characters, Unicode 15's category Cf: nothing to see, yet
// they hide in a title (U+200B, U+2060, U+FEFF, U+00AD), join or part
// letters, or turn the direction of the text.
constexpr Range kFormatCharacters[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
    {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
    {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},
    {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

bool IsFormatCharacter(char32_t c) {
  const Range* after = std::upper_bound(
      std::begin(kFormatCharacters), std::end(kFormatCharacters), c,
      [](char32_t value, const Range& range) { return value < range.first; });
  return after != std::begin(kFormatCharacters) && c <= std::prev(after)->last;
}

// What a console or a pipe would obey rather than show, or show as
// nothing, and that has no control picture: the C1 controls (U+0085
// breaks a line), the line and paragraph separators and the format
// characters, so that one title can look like another.
bool HasNoPicture(char32_t c) {
  return (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
         IsFormatCharacter(c);
}

void AppendHex4(std::u16string& out, char16_t c) {
  for (int shift = 12; shift >= 0; shift -= 4)
    out += kHexDigits[(c >> shift) & 0xF];
}

// <U+XXXX>, or five or six digits beyond the first plane.
void AppendCodePoint(std::u16string& out, char32_t c) {
  out += u"<U+";
  int shift = c > 0xFFFFF ? 20 : c > 0xFFFF ? 16 : 12;
  for (; shift >= 0; shift -= 4) out += kHexDigits[(c >> shift) & 0xF];
  out += u'>';
}

}  // namespace

std::u16string PrintableTitle(std::u16string_view title) {
  std::u16string out;
  out.reserve(title.size());
  for (std::size_t i = 0; i < title.size(); ++i) {
    const char16_t c = title[i];
    if (text::IsHighSurrogate(c) && i + 1 < title.size() &&
        text::IsLowSurrogate(title[i + 1])) {
      const char32_t whole =
          0x10000 + ((c - 0xD800) << 10) + (title[i + 1] - 0xDC00);
      if (HasNoPicture(whole))
        AppendCodePoint(out, whole);
      else
        out.append(title.substr(i, 2));
      ++i;
    } else if (text::IsHighSurrogate(c) || text::IsLowSurrogate(c)) {
      out += u'\uFFFD';
    } else if (c < 0x20) {
      out += static_cast<char16_t>(0x2400 + c);
    } else if (c == 0x7F) {
      out += u'\u2421';
    } else if (HasNoPicture(c)) {
      AppendCodePoint(out, c);
    } else {
      out += c;
    }
  }
  return out;
}

std::u16string JsonString(std::u16string_view text) {
  std::u16string out = u"\"";
  out.reserve(text.size() + 2);
  text::ForEachUnit(
      text,
      [&](char16_t c) {
        if (c == u'"' || c == u'\\') {
          out += u'\\';
          out += c;
        } else if (c < 0x20) {
          out += u"\\u";
          AppendHex4(out, c);
        } else {
          out += c;
        }
      },
      [&](char16_t c) {
        out += u"\\u";
        AppendHex4(out, c);
      });
  out += u'"';
  return out;
}

const char16_t* JsonBoolean(bool value) { return value ? u"true" : u"false"; }

}  // namespace cli
