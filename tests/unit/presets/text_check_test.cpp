/*
 * Checks how the bytes of a file are sorted into readable UTF-8 text, UTF-16, binary data or
 * another encoding, and the Russian words that tell the user which it is. A default TextCheck
 * means readable text. Binary data and other encodings also carry the line of the offending byte,
 * counted from 1, which the words then repeat.
 */
#include "core/presets/text_check.h"

#include <gtest/gtest.h>

#include <string>

#include "core/presets/settings_template.h"

namespace {

using namespace std::string_literals;
using presets::CheckText;
using presets::TextCheck;
using presets::TextKind;

// The text as Notepad's "Unicode" saves it, little-endian, without its
// byte-order mark unless `mark`.
std::string Utf16(std::u16string_view text, bool mark, bool bigEndian = false) {
  // Neither mark holds a NUL, so making the string from a plain pointer takes both of its bytes.
  std::string bytes = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
  for (const char16_t unit : text) {
    // For u'[' (0x005B) low is 5B and high is 00, so every Latin character brings a NUL byte.
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

TEST(TextCheckTest, TellsOurTextFromEveryOtherKindOfFile) {
  // Cyrillic letters have 04 as their high byte, so here NUL bytes come only from the spaces,
  // punctuation, digits, line ends and Latin letters.
  const std::u16string mostlyCyrillic =
      u"; Пресеты для записи экрана и окна браузера\r\n[preset Запись]\r\n"
      u"size = 1280x720\r\n";
  // The s suffix keeps the NUL bytes, where a plain literal would end at the first. Readable text
  // follows, yet the result must stay binary.
  std::string program = "MZ\x90\0\x03\0\0\0\x04\0\0\0\xFF\xFF\0\0"s;
  program += std::string(presets::SettingsTemplate());  // a program's strings
  struct Case {
    const char* what;
    std::string bytes;
    TextCheck check;
  };
  const Case cases[] = {
      {"the template", std::string(presets::SettingsTemplate()), {}},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF[preset Я]\n", {}},
      {"an empty file", "", {}},
      {"UTF-16 with its mark",
       Utf16(u"[preset a]\r\nsize = 1x1\r\n", true),
       {TextKind::kUtf16}},
      {"UTF-16 big-endian with its mark",
       Utf16(u"[preset a]\r\n", true, true),
       {TextKind::kUtf16}},
      {"UTF-16 without a mark",
       Utf16(u"[preset a]\r\nsize = 1x1\r\n", false),
       {TextKind::kUtf16}},
      {"Cyrillic UTF-16 without a mark",
       Utf16(mostlyCyrillic, false),
       {TextKind::kUtf16}},
      {"a program", program, {TextKind::kBinary, 1}},
      {"a NUL after a size",
       "; a\n[preset a]\nsize = 640x480\0\n"s,
       {TextKind::kBinary, 3}},
      {"a few random bytes with one NUL",
       "\x53\xF3\x27\x66\xA7\x0D\x13\xD3\x8A\x19\x5E\x96\x0F\xE9\x82\x37\x0B"
       "\x17\x70\x6C"
       "\x12\x00\x18\x8E\x6D\x10\xD4\x91\x20\xF3\x3A\xA2\xA1\x96\xF3\x10\x94\x96\x66\x0D"s,
       {TextKind::kBinary, 1}},
      {"a Windows code page",
       "[preset a]\n; \xCF\xF0\xE5\xF1\xE5\xF2\n",
       {TextKind::kOtherEncoding, 2}},
      {"a surrogate written as UTF-8",
       "\n\n\xED\xA0\x80\n",
       {TextKind::kOtherEncoding, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CheckText(c.bytes), c.check);
  }
}

TEST(TextCheckTest, SaysWhatTheFileIs) {
  EXPECT_NE(presets::TextKindWords({TextKind::kUtf16}).find(u"файл в UTF-16"),
            std::u16string::npos);
  EXPECT_NE(presets::TextKindWords({TextKind::kBinary, 3})
                .find(u"не текстовый файл (нулевой байт в строке 3)"),
            std::u16string::npos);
  EXPECT_NE(presets::TextKindWords({TextKind::kOtherEncoding, 2})
                .find(u"не в кодировке UTF-8 (строка 2"),
            std::u16string::npos);
}

}  // namespace
