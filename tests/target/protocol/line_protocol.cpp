/*
 * Carries UTF-16 text through a line of UTF-8 and back. A sender quotes each text with QuoteText;
 * a receiver cuts the line with SplitFields, which leaves quotes and escapes in place, and then
 * hands a text field to UnquoteText. ToUtf8 and FromUtf8 convert without quotes or escapes. Both
 * directions share the helpers that join surrogate pairs and code one character at a time.
 */
#include "protocol/line_protocol.h"

#include <cstdint>

namespace bench {

namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

// The character that a surrogate pair at `i` makes, or 0 where there is no
// pair.
char32_t PairAt(const std::u16string& text, std::size_t i) {
  // A real pair gives at least 0x10000, so 0 is free to mean that there is none.
  if (!IsHighSurrogate(text[i]) || i + 1 >= text.size() ||
      !IsLowSurrogate(text[i + 1])) {
    return 0;
  }
  // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is 0x1F600.
  return 0x10000 + ((text[i] - 0xD800) << 10) + (text[i + 1] - 0xDC00);
}

// Surrogates are not refused here: 0xD800 takes the three-byte branch and becomes ED A0 80, which
// ReadUtf8 decodes to the same value.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

void AppendUtf16(std::u16string& out, std::uint32_t code) {
  if (code < 0x10000) {
    out += static_cast<char16_t>(code);
  } else {
    code -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (code >> 10));
    out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
  }
}

// Writes the highest digit first and keeps leading zeros, so 10 in two digits is "0A". ReadHex
// relies on that fixed width to know where an escape ends.
void AppendHex(std::string& out, unsigned value, int digits) {
  static const char kDigits[] = "0123456789ABCDEF";
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
    out += kDigits[(value >> shift) & 0xF];
  }
}

bool ReadHex(const std::string& text, std::size_t at, int digits,
             unsigned& value) {
  if (at + digits > text.size()) return false;
  value = 0;
  for (int i = 0; i < digits; ++i) {
    const char c = text[at + i];
    unsigned digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else {
      return false;
    }
    value = value * 16 + digit;
  }
  return true;
}

// Decodes one UTF-8 sequence at `at`; a malformed one reads as U+FFFD.
std::uint32_t ReadUtf8(const std::string& text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  // A continuation byte cannot start a sequence. `at` is already past it, so the caller's loop
  // moves on even over malformed input.
  if (lead >= 0x80 && extra == 0) return 0xFFFD;
  std::uint32_t code = extra == 0   ? lead
                       : extra == 1 ? lead & 0x1F
                       : extra == 2 ? lead & 0x0F
                                    : lead & 0x07;
  for (; extra > 0; --extra) {
    if (at >= text.size()) return 0xFFFD;
    const auto next = static_cast<unsigned char>(text[at]);
    // The byte that breaks the sequence is not consumed; it is read next as a start of its own.
    if ((next & 0xC0) != 0x80) return 0xFFFD;
    code = (code << 6) | (next & 0x3F);
    ++at;
  }
  return code;
}

}  // namespace

std::string QuoteText(const std::u16string& text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    // Pairs must be tried first, or both halves would be escaped as lone surrogates. The extra
    // step of `i` passes over the low half.
    if (const char32_t pair = PairAt(text, i)) {
      AppendUtf8(out, pair);
      ++i;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      out += "\\u";
      AppendHex(out, unit, 4);
    } else if (unit == u'\\' || unit == u'"') {
      out += '\\';
      out += static_cast<char>(unit);
    } else if (unit < 0x20 || unit == 0x7F) {
      // A newline in a title becomes \x0A here, so it cannot end the protocol line early.
      out += "\\x";
      AppendHex(out, unit, 2);
    } else {
      AppendUtf8(out, unit);
    }
  }
  out += '"';
  return out;
}

bool UnquoteText(const std::string& field, std::u16string& text) {
  // The length check keeps a single quote mark from serving as both the opening and the closing
  // one.
  if (field.size() < 2 || field.front() != '"' || field.back() != '"') {
    return false;
  }
  text.clear();
  const std::size_t end = field.size() - 1;
  std::size_t at = 1;
  // The closing quote is neither a hex digit nor a continuation byte, so neither ReadHex nor
  // ReadUtf8 can step over it, though both are given the whole field.
  while (at < end) {
    if (field[at] != '\\') {
      AppendUtf16(text, ReadUtf8(field, at));
      continue;
    }
    // A backslash just before the closing quote has nothing to escape.
    if (at + 1 >= end) return false;
    const char kind = field[at + 1];
    unsigned value = 0;
    if (kind == '\\' || kind == '"') {
      text += static_cast<char16_t>(kind);
      at += 2;
    } else if (kind == 'x' && ReadHex(field, at + 2, 2, value)) {
      text += static_cast<char16_t>(value);
      at += 4;
    } else if (kind == 'u' && ReadHex(field, at + 2, 4, value)) {
      text += static_cast<char16_t>(value);
      at += 6;
    } else {
      return false;
    }
  }
  return at == end;
}

bool SplitFields(const std::string& line, std::vector<std::string>& fields) {
  fields.clear();
  std::size_t at = 0;
  while (at < line.size()) {
    if (line[at] == ' ') {
      ++at;
      continue;
    }
    std::size_t end = at;
    if (line[at] == '"') {
      ++end;
      while (end < line.size() && line[end] != '"') {
        // An escape is passed over as two characters, so the \" in "a\"b" does not close the text.
        // A backslash at the very end carries `end` beyond the line, which the test below takes as
        // unclosed.
        end += line[end] == '\\' ? 2 : 1;
      }
      if (end >= line.size()) return false;
      ++end;
    } else {
      while (end < line.size() && line[end] != ' ') ++end;
    }
    fields.push_back(line.substr(at, end - at));
    at = end;
  }
  return true;
}

std::string ToUtf8(const std::u16string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (const char32_t pair = PairAt(text, i)) {
      AppendUtf8(out, pair);
      ++i;
    } else {
      // A lone surrogate as its own three bytes, which FromUtf8 reads back.
      AppendUtf8(out, unit);
    }
  }
  return out;
}

// Does not fail: malformed bytes come out as U+FFFD, and the rest is still decoded.
std::u16string FromUtf8(const std::string& text) {
  std::u16string out;
  std::size_t at = 0;
  while (at < text.size()) AppendUtf16(out, ReadUtf8(text, at));
  return out;
}

}  // namespace bench
