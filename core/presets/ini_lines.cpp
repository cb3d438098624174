#include "core/presets/ini_lines.h"

#include "base/text.h"
#include "base/utf8.h"

namespace presets {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char16_t c) { return c <= u' '; }

void Classify(Line& line) {
  const std::u16string_view text = text::Trim(line.text);
  if (text.empty()) {
    line.kind = LineKind::kBlank;
  } else if (text[0] == u';' || text[0] == u'#') {
    line.kind = LineKind::kComment;
  } else if (text[0] == u'[') {
    const bool closed = text.size() >= 2 && text.back() == u']';
    line.kind = closed ? LineKind::kHeader : LineKind::kBrokenHeader;
    if (closed) line.header = text::Trim(text.substr(1, text.size() - 2));
  } else if (const std::size_t equals = text.find(u'=');
             equals != std::u16string_view::npos) {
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
  std::size_t start = bytes.substr(0, 3) == kByteOrderMark ? 3 : 0;
  int number = 1;
  while (start < bytes.size()) {
    const std::size_t lf = bytes.find('\n', start);
    Line line;
    line.number = number++;
    line.begin = start;
    line.end = lf == std::string_view::npos ? bytes.size() : lf;
    if (lf != std::string_view::npos && line.end > start &&
        bytes[line.end - 1] == '\r')
      --line.end;
    line.wellFormed = text::DecodeUtf8(
        bytes.substr(line.begin, line.end - line.begin), line.text);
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
                                         {u"rule", SectionKind::kRule}};
  for (const auto& [word, kind] : kNamed)
    if (header.size() >= word.size() &&
        (header.size() == word.size() || IsBlank(header[word.size()])) &&
        text::SameIgnoringCase(header.substr(0, word.size()), word))
      return {kind, std::u16string(text::Trim(header.substr(word.size())))};
  return {};
}

}  // namespace presets
