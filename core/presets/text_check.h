// Whether a settings file's bytes are text that the reader and the writer
// take: UTF-8. A file in another encoding or no text at all is never
// written into, and nothing in it is taken for a preset: a program's copy
// holds the template's text among its bytes.
#pragma once

#include <string>
#include <string_view>

namespace presets {

enum class TextKind {
  kUtf8,
  kUtf16,          // by its byte-order mark, or by NULs at every other byte
  kBinary,         // holds a NUL
  kOtherEncoding,  // bytes that are no UTF-8, such as a Windows code page
};

struct TextCheck {
  TextKind kind = TextKind::kUtf8;
  int line = 0;  // kBinary, kOtherEncoding: the first line at fault, from 1

  friend bool operator==(const TextCheck&, const TextCheck&) = default;
};

TextCheck CheckText(std::string_view bytes);

// What the file is, in Russian, for a message: "файл в UTF-16 ...".
std::u16string TextKindWords(const TextCheck& check);

}  // namespace presets
