/*
 * Cuts the settings file's bytes into a flat list of lines and tells what each one is. SplitLines
 * decodes a line and looks for a NUL before it calls Classify, which relies on both.
 * ReadSectionName then sorts the trimmed header text that Classify leaves in a line.
 */
#include "core/presets/ini_lines.h"

#include "base/text.h"
#include "base/utf8.h"

namespace presets {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char16_t c) { return c <= u' '; }

bool IsCommentStart(char16_t c) { return c == u';' || c == u'#'; }

// The closing bracket of a header that a comment follows, "[NAME]  ; why",
// or npos. A header that ends with its bracket is never read so, since a
// name may hold "] ;".
std::size_t BracketBeforeComment(std::u16string_view text) {
  // A bracket with no comment after it is passed over as part of the name: in "[a]b] ; x" the one
  // at 2 is followed by b, so the one at 4 closes and the header is "a]b".
  for (std::size_t close = text.find(u']'); close != std::u16string_view::npos;
       close = text.find(u']', close + 1)) {
    std::size_t next = close + 1;
    while (next < text.size() && IsBlank(text[next])) ++next;
    if (next < text.size() && IsCommentStart(text[next])) return close;
  }
  return std::u16string_view::npos;
}

void Classify(Line& line) {
  const std::u16string_view text = text::Trim(line.text);
  if (line.hasNul) {
    // Not read at all; one that looks like a header still ends the section
    // before it, so that its keys are not taken for that section's.
    line.kind = !text.empty() && text[0] == u'[' ? LineKind::kBrokenHeader
                                                 : LineKind::kOther;
  } else if (text.empty()) {
    line.kind = LineKind::kBlank;
  } else if (IsCommentStart(text[0])) {
    line.kind = LineKind::kComment;
  } else if (text[0] == u'[') {
    // A bracket at the very end wins over one before a comment: "[a] ; [b]" is a header with the
    // text "a] ; [b". "[]" is a header too, with empty text.
    const std::size_t close = text.size() >= 2 && text.back() == u']'
                                  ? text.size() - 1
                                  : BracketBeforeComment(text);
    line.kind = close == std::u16string_view::npos ? LineKind::kBrokenHeader
                                                   : LineKind::kHeader;
    if (line.kind == LineKind::kHeader)
      line.header = text::Trim(text.substr(1, close - 1));
  } else if (const std::size_t equals = text.find(u'=');
             equals != std::u16string_view::npos) {
    // The first = splits, so "a=b=c" has the key "a" and the value "b=c". An empty value still
    // makes an entry, an empty key does not.
    line.kind = LineKind::kEntry;
    line.key = text::Trim(text.substr(0, equals));
    line.value = text::Trim(text.substr(equals + 1));
    if (line.key.empty()) line.kind = LineKind::kOther;
  } else {
    line.kind = LineKind::kOther;
  }
}

}  // namespace

std::vector<Line> SplitLines(std::string_view bytes) {
  std::vector<Line> lines;
  // Offsets count from the start of the bytes, mark included, so begin and end index the caller's
  // buffer.
  std::size_t start = bytes.substr(0, 3) == kByteOrderMark ? 3 : 0;
  int number = 1;
  while (start < bytes.size()) {
    const std::size_t lf = bytes.find('\n', start);
    Line line;
    line.number = number++;
    line.begin = start;
    line.end = lf == std::string_view::npos ? bytes.size() : lf;
    // For "a", CR, LF, "b" the LF is at 2, the text ends at 1 and the next line starts at 3. The
    // test against start keeps an empty line from taking a byte that lies before it.
    if (lf != std::string_view::npos && line.end > start &&
        bytes[line.end - 1] == '\r')
      --line.end;
    const std::string_view text =
        bytes.substr(line.begin, line.end - line.begin);
    line.wellFormed = text::DecodeUtf8(text, line.text);
    line.hasNul = text.find('\0') != std::string_view::npos;
    Classify(line);
    lines.push_back(std::move(line));
    if (lf == std::string_view::npos) break;
    start = lf + 1;
  }
  return lines;
}

std::string_view LineEndOf(std::string_view bytes) {
  const std::size_t lf = bytes.find('\n');
  if (lf != std::string_view::npos && (lf == 0 || bytes[lf - 1] != '\r'))
    return "\n";
  return "\r\n";
}

SectionName ReadSectionName(std::u16string_view header) {
  if (text::SameIgnoringCase(header, u"keys")) return {SectionKind::kKeys, {}};
  struct NamedKind {
    std::u16string_view word;
    SectionKind kind;
  };
  static constexpr NamedKind kNamed[] = {{u"preset", SectionKind::kPreset},
                                         {u"rule", SectionKind::kRule},
                                         {u"layout", SectionKind::kLayout}};
  // A blank or the end must follow the word: "presets x" is of no known kind, while "preset" alone
  // gives kPreset with an empty name.
  for (const auto& [word, kind] : kNamed)
    if (header.size() >= word.size() &&
        (header.size() == word.size() || IsBlank(header[word.size()])) &&
        text::SameIgnoringCase(header.substr(0, word.size()), word))
      return {kind, std::u16string(text::Trim(header.substr(word.size())))};
  return {};
}

}  // namespace presets
