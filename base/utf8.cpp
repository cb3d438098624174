#include "base/utf8.h"

#include <cstdint>

namespace text {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point of the well-formed sequence at bytes[i], and its length;
// length 0 when there is none there.
std::uint32_t ReadCodePoint(std::string_view bytes, std::size_t i,
                            std::size_t& length) {
  const unsigned char lead = static_cast<unsigned char>(bytes[i]);
  length = 0;
  if (lead < 0x80) {
    length = 1;
    return lead;
  }
  std::size_t count;
  std::uint32_t point;
  std::uint32_t least;
  if (lead >= 0xC2 && lead <= 0xDF) {
    count = 2, point = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    count = 3, point = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    count = 4, point = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (bytes.size() - i < count) return 0;
  for (std::size_t k = 1; k < count; ++k) {
    const unsigned char byte = static_cast<unsigned char>(bytes[i + k]);
    if (!IsContinuation(byte)) return 0;
    point = (point << 6) | (byte & 0x3F);
  }
  // Overlong forms, surrogates and points past U+10FFFF are ill-formed.
  if (point < least || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF)
    return 0;
  length = count;
  return point;
}

void AppendUtf8(std::uint32_t point, std::string& bytes) {
  if (point < 0x80) {
    bytes.push_back(static_cast<char>(point));
  } else if (point < 0x800) {
    bytes.push_back(static_cast<char>(0xC0 | (point >> 6)));
    bytes.push_back(static_cast<char>(0x80 | (point & 0x3F)));
  } else if (point < 0x10000) {
    bytes.push_back(static_cast<char>(0xE0 | (point >> 12)));
    bytes.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
    bytes.push_back(static_cast<char>(0x80 | (point & 0x3F)));
  } else {
    bytes.push_back(static_cast<char>(0xF0 | (point >> 18)));
    bytes.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
    bytes.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
    bytes.push_back(static_cast<char>(0x80 | (point & 0x3F)));
  }
}

}  // namespace

bool DecodeUtf8(std::string_view bytes, std::u16string& text) {
  bool wellFormed = true;
  for (std::size_t i = 0; i < bytes.size();) {
    std::size_t length = 0;
    const std::uint32_t point = ReadCodePoint(bytes, i, length);
    if (length == 0) {
      wellFormed = false;
      text.push_back(kReplacement);
      ++i;
      // The rest of a broken sequence belongs to its one replacement.
      while (i < bytes.size() &&
             IsContinuation(static_cast<unsigned char>(bytes[i])))
        ++i;
      continue;
    }
    if (point < 0x10000) {
      text.push_back(static_cast<char16_t>(point));
    } else {
      text.push_back(static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10)));
      text.push_back(
          static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF)));
    }
    i += length;
  }
  return wellFormed;
}

std::string EncodeUtf8(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::uint32_t point = text[i];
    if (point >= 0xD800 && point <= 0xDBFF && i + 1 < text.size() &&
        text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      point = 0x10000 + ((point - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (point >= 0xD800 && point <= 0xDFFF) {
      point = kReplacement;
    }
    AppendUtf8(point, bytes);
  }
  return bytes;
}

}  // namespace text
