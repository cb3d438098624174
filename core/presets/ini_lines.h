// The settings file as lines: where each lies in the bytes, and what kind
// of line it is. The reader and the writer share it, so that they agree on
// where a section begins and ends.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace presets {

enum class LineKind {
  kBlank,
  kComment,       // the first non-blank character is ; or #
  kHeader,        // [TEXT], perhaps followed by a comment
  kBrokenHeader,  // starts with [ but does not end with ], or holds a NUL
  kEntry,         // KEY = VALUE
  kOther,         // anything else, and any other line that holds a NUL
};

struct Line {
  int number = 0;         // from 1
  std::size_t begin = 0;  // the text's first byte
  std::size_t end = 0;    // past its last byte, before the line end
  LineKind kind = LineKind::kBlank;
  bool wellFormed = true;  // its bytes are UTF-8
  bool hasNul = false;     // a NUL is no blank: such a line is a fault
  std::u16string header;   // kHeader: the text inside the brackets, trimmed
  std::u16string key;      // kEntry, trimmed
  std::u16string value;    // kEntry, trimmed
  std::u16string text;     // the whole line, decoded

  bool StartsSection() const {
    return kind == LineKind::kHeader || kind == LineKind::kBrokenHeader;
  }
};

// Every line, split at LF (a CR before it belongs to the line end); a
// byte-order mark at the start is not part of the first line. A file that
// ends with a line end has no empty line after it.
std::vector<Line> SplitLines(std::string_view bytes);

// The line end that the file uses: that of its first line, else CR LF.
std::string_view LineEndOf(std::string_view bytes);

// The kind of section a header names: "preset NAME" or "rule NAME" (the
// word in any letter case, NAME trimmed), "layout NAME", "keys", or
// something else.
enum class SectionKind { kPreset, kRule, kLayout, kKeys, kUnknown };

struct SectionName {
  SectionKind kind = SectionKind::kUnknown;
  std::u16string name;  // of a preset, a rule or a layout
};

SectionName ReadSectionName(std::u16string_view header);

}  // namespace presets
