#include "core/presets/settings_writer.h"

#include <optional>
#include <vector>

#include "base/text.h"
#include "base/utf8.h"
#include "core/presets/ini_lines.h"
#include "core/presets/settings_schema.h"

namespace presets {

namespace {

struct Span {
  std::size_t begin = 0;
  std::size_t end = 0;
};

std::optional<Span> FindSection(const std::vector<Line>& lines,
                                std::u16string_view name) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].kind != LineKind::kHeader) continue;
    const SectionName section = ReadSectionName(lines[i].header);
    if (section.kind != SectionKind::kPreset ||
        text::CompareTextIgnoringCase(section.name, name) != 0)
      continue;
    Span span{lines[i].begin, lines[i].end};
    for (std::size_t k = i + 1; k < lines.size() && !lines[k].StartsSection();
         ++k)
      if (lines[k].kind != LineKind::kBlank &&
          lines[k].kind != LineKind::kComment)
        span.end = lines[k].end;
    return span;
  }
  return {};
}

// The section's lines, joined by `lineEnd`, without one after the last;
// only the keys given that differ from a preset's defaults.
std::string SectionText(const Preset& preset, std::string_view lineEnd) {
  const Preset defaults;
  std::u16string text = u"[preset " + preset.name + u"]";
  for (const KeyRow<Preset>& row : PresetKeys()) {
    const KeyValue value = row.show(preset);
    if (value.given && value.text != row.show(defaults).text)
      text += u"\n" + std::u16string(row.key) + u" = " + value.text;
  }
  std::string bytes;
  for (char c : text::EncodeUtf8(text)) {
    if (c == '\n')
      bytes += lineEnd;
    else
      bytes += c;
  }
  return bytes;
}

}  // namespace

bool IsPresetName(std::u16string_view name) {
  if (name.empty() || text::Trim(name) != name ||
      name.find(u'\n') != std::u16string_view::npos)
    return false;
  // An unpaired surrogate would be written as U+FFFD: another name.
  for (std::size_t i = 0; i < name.size(); ++i) {
    const bool high = name[i] >= 0xD800 && name[i] <= 0xDBFF;
    const bool low = name[i] >= 0xDC00 && name[i] <= 0xDFFF;
    if (low) return false;
    if (!high) continue;
    if (i + 1 == name.size() || name[i + 1] < 0xDC00 || name[i + 1] > 0xDFFF)
      return false;
    ++i;
  }
  return true;
}

bool HasPresetSection(std::string_view bytes, std::u16string_view name) {
  return FindSection(SplitLines(bytes), name).has_value();
}

std::string WithPreset(std::string_view bytes, const Preset& preset) {
  const std::vector<Line> lines = SplitLines(bytes);
  const std::string_view lineEnd = LineEndOf(bytes);
  const std::string section = SectionText(preset, lineEnd);
  if (const std::optional<Span> span = FindSection(lines, preset.name)) {
    std::string saved(bytes.substr(0, span->begin));
    saved += section;
    saved += bytes.substr(span->end);
    return saved;
  }
  std::string saved(bytes);
  if (lines.empty()) return saved + section + std::string(lineEnd);
  // Keeps the file's shape: a line end after the new section only where
  // the file ended with one.
  const bool endedWithLineEnd = !bytes.empty() && bytes.back() == '\n';
  if (!endedWithLineEnd) saved += lineEnd;
  if (lines.back().kind != LineKind::kBlank) saved += lineEnd;
  saved += section;
  if (endedWithLineEnd) saved += lineEnd;
  return saved;
}

}  // namespace presets
