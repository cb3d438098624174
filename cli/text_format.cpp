#include "cli/text_format.h"

#include "base/text.h"

namespace cli {

namespace {

constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";

// What a console or a pipe would obey rather than show, and that has no
// control picture: the C1 controls (U+0085 breaks a line), the line and
// paragraph separators, and the marks, embeddings, overrides and isolates
// that turn the direction of the text, so that one title can look like
// another.
bool HasNoPicture(char16_t c) {
  return (c >= 0x80 && c <= 0x9F) || c == 0x061C || c == 0x200E ||
         c == 0x200F || (c >= 0x2028 && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

void AppendHex4(std::u16string& out, char16_t c) {
  for (int shift = 12; shift >= 0; shift -= 4)
    out += kHexDigits[(c >> shift) & 0xF];
}

}  // namespace

std::u16string PrintableTitle(std::u16string_view title) {
  std::u16string out;
  out.reserve(title.size());
  text::ForEachUnit(
      title,
      [&](char16_t c) {
        if (c < 0x20) {
          out += static_cast<char16_t>(0x2400 + c);
        } else if (c == 0x7F) {
          out += u'\u2421';
        } else if (HasNoPicture(c)) {
          out += u"<U+";
          AppendHex4(out, c);
          out += u'>';
        } else {
          out += c;
        }
      },
      [&](char16_t) { out += u'\uFFFD'; });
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

}  // namespace cli
