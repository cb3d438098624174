#include "core/presets/settings_writer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/text.h"
#include "base/utf8.h"
#include "core/presets/ini_lines.h"
#include "core/presets/settings_schema.h"

namespace presets {

namespace {

// A preset key's value as the file writes it; none for a hotkey not set.
struct KeyText {
  std::u16string_view key;
  std::optional<std::u16string> value;
  bool isDefault = false;
};

std::vector<KeyText> KeyTexts(const Preset& preset) {
  const Preset defaults;
  std::vector<KeyText> texts;
  for (const KeyRow<Preset>& row : PresetKeys()) {
    KeyValue value = row.show(preset);
    // A key the section gave itself, where that says something, is kept.
    const bool isDefault =
        (!value.given || value.text == row.show(defaults).text) &&
        !(row.written && row.written(preset));
    texts.push_back(
        {row.key,
         value.given ? std::optional(std::move(value.text)) : std::nullopt,
         isDefault});
  }
  return texts;
}

bool IsGiven(std::span<const std::u16string_view> given,
             std::u16string_view key) {
  for (const std::u16string_view name : given)
    if (name == key) return true;
  return false;
}

// The text in UTF-8 with the file's line end for each LF.
std::string FileText(std::u16string_view text, std::string_view lineEnd) {
  std::string bytes;
  for (char c : text::EncodeUtf8(text)) {
    if (c == '\n')
      bytes += lineEnd;
    else
      bytes += c;
  }
  return bytes;
}

// A new section's lines, joined by `lineEnd`, without one after the last;
// only what differs from the defaults besides the size.
std::string SectionText(const Preset& preset, std::string_view lineEnd) {
  std::u16string text = u"[preset " + preset.name + u"]";
  for (const KeyText& key : KeyTexts(preset))
    if (key.value && !key.isDefault)
      text += u"\n" + std::u16string(key.key) + u" = " + *key.value;
  return FileText(text, lineEnd);
}

// The lines of a section: its header, then up to the next section.
struct Section {
  std::size_t header = 0;
  std::size_t end = 0;
  std::u16string name;
};

std::optional<Section> FindSection(const std::vector<Line>& lines,
                                   SectionKind kind, std::u16string_view name) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].kind != LineKind::kHeader) continue;
    SectionName section = ReadSectionName(lines[i].header);
    if (section.kind != kind ||
        text::CompareTextIgnoringCase(section.name, name) != 0)
      continue;
    std::size_t end = i + 1;
    while (end < lines.size() && !lines[end].StartsSection()) ++end;
    return Section{i, end, std::move(section.name)};
  }
  return {};
}

// Bytes of the file put in place of others, applied from the last.
struct Edit {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::string bytes;
};

bool IsBlankByte(char c) {
  return static_cast<unsigned char>(c) <= static_cast<unsigned char>(' ');
}

// The header with the name as given, the rest of its line kept.
Edit RenamedHeader(std::string_view bytes, const Line& header,
                   std::u16string_view oldName, std::u16string_view newName,
                   std::string_view lineEnd) {
  const std::string_view line =
      bytes.substr(header.begin, header.end - header.begin);
  std::size_t word = line.find('[') + 1;
  while (word < line.size() && IsBlankByte(line[word])) ++word;
  constexpr std::size_t kWordLength = 6;  // "preset"
  const std::string old = text::EncodeUtf8(oldName);
  const std::size_t at = line.find(old, word + kWordLength);
  if (at == std::string_view::npos)  // not UTF-8: written anew
    return {header.begin, header.end,
            FileText(u"[preset " + std::u16string(newName) + u"]", lineEnd)};
  return {header.begin + at, header.begin + at + old.size(),
          text::EncodeUtf8(newName)};
}

// The entry's line with a new value: its indent and its key as the file
// spells them.
Edit NewValue(std::string_view bytes, const Line& entry,
              std::u16string_view value) {
  std::size_t keyEnd = bytes.find('=', entry.begin);
  while (keyEnd > entry.begin && IsBlankByte(bytes[keyEnd - 1])) --keyEnd;
  return {keyEnd, entry.end, " = " + text::EncodeUtf8(value)};
}

// Lines first to last, each with its line end; where the last of the file
// has none, the line end before them instead.
Edit Removed(std::string_view bytes, const std::vector<Line>& lines,
             std::size_t first, std::size_t last) {
  if (last + 1 < lines.size())
    return {lines[first].begin, lines[last + 1].begin, {}};
  const bool endsWithLineEnd = lines[last].end < bytes.size();
  return {endsWithLineEnd ? lines[first].begin : lines[first - 1].end,
          bytes.size(),
          {}};
}

// The section with the given keys' values: each in the line that sets it
// first, or a line after the section's last key; a hotkey not set takes
// its lines away; every other line kept.
std::string Replaced(std::string_view bytes, const std::vector<Line>& lines,
                     const Section& section, const Preset& preset,
                     std::span<const std::u16string_view> given) {
  const std::string_view lineEnd = LineEndOf(bytes);
  std::vector<Edit> edits;
  if (section.name != preset.name)
    edits.push_back(RenamedHeader(bytes, lines[section.header], section.name,
                                  preset.name, lineEnd));
  std::vector<std::size_t> removed;
  std::vector<const KeyText*> missing;
  const std::vector<KeyText> keys = KeyTexts(preset);
  for (const KeyText& key : keys) {
    if (!IsGiven(given, key.key)) continue;
    std::vector<std::size_t> found;
    for (std::size_t i = section.header + 1; i < section.end; ++i)
      if (lines[i].kind == LineKind::kEntry &&
          text::SameIgnoringCase(lines[i].key, key.key))
        found.push_back(i);
    // A value not set takes every line of its key away: a second one
    // would set it once the first is gone.
    if (!found.empty() && key.value)
      edits.push_back(NewValue(bytes, lines[found.front()], *key.value));
    else if (!found.empty())
      removed.insert(removed.end(), found.begin(), found.end());
    else if (key.value && !key.isDefault)
      missing.push_back(&key);
  }
  std::sort(removed.begin(), removed.end());
  for (std::size_t run = 0; run < removed.size();) {
    std::size_t last = run;
    while (last + 1 < removed.size() && removed[last + 1] == removed[last] + 1)
      ++last;
    edits.push_back(Removed(bytes, lines, removed[run], removed[last]));
    run = last + 1;
  }
  // The keys that no line sets go after the last key that stays.
  std::size_t lastKey = section.header;
  for (std::size_t i = section.header + 1; i < section.end; ++i)
    if (lines[i].kind == LineKind::kEntry &&
        std::find(removed.begin(), removed.end(), i) == removed.end())
      lastKey = i;
  std::string added;
  for (const KeyText* key : missing)
    added += std::string(lineEnd) +
             text::EncodeUtf8(std::u16string(key->key) + u" = " + *key->value);
  if (!added.empty())
    edits.push_back({lines[lastKey].end, lines[lastKey].end, added});
  // From the last; at one offset, a removal before an insertion.
  std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) {
    return a.begin != b.begin ? a.begin < b.begin : a.end < b.end;
  });
  std::string saved(bytes);
  for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit)
    saved.replace(edit->begin, edit->end - edit->begin, edit->bytes);
  return saved;
}

// A layout's section, joined by `lineEnd`, without one after the last line:
// every row's value that is not the default, a line for each of a
// repeated key's.
std::string LayoutText(const layouts::Layout& layout,
                       std::string_view lineEnd) {
  std::u16string text = u"[layout " + layout.name + u"]";
  const layouts::Layout defaults;
  for (const KeyRow<layouts::Layout>& row : LayoutKeys()) {
    const auto line = [&](const std::u16string& value) {
      text += u"\n" + std::u16string(row.key) + u" = " + value;
    };
    if (row.showEach) {
      for (const std::u16string& value : row.showEach(layout)) line(value);
      continue;
    }
    const KeyValue value = row.show(layout);
    if (value.given && (row.required || value.text != row.show(defaults).text))
      line(value.text);
  }
  return FileText(text, lineEnd);
}

// The file with the section after its last line, in the line end that the
// file uses.
std::string Appended(std::string_view bytes, const std::vector<Line>& lines,
                     const std::string& section);

}  // namespace

std::vector<std::u16string_view> PresetKeyNames() {
  std::vector<std::u16string_view> keys;
  for (const KeyText& key : KeyTexts(Preset{})) keys.push_back(key.key);
  return keys;
}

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
    // A high surrogate must have its low one right behind it; the pair is then stepped over as a
    // whole. D83D DE00 passes, while DE00 alone has already failed the test for a low one.
    if (i + 1 == name.size() || name[i + 1] < 0xDC00 || name[i + 1] > 0xDFFF)
      return false;
    ++i;
  }
  return true;
}

bool HasPresetSection(std::string_view bytes, std::u16string_view name) {
  return FindSection(SplitLines(bytes), SectionKind::kPreset, name).has_value();
}

std::string WithPreset(std::string_view bytes, const Preset& preset) {
  return WithPreset(bytes, preset, PresetKeyNames());
}

std::string WithPreset(std::string_view bytes, const Preset& preset,
                       std::span<const std::u16string_view> given) {
  const std::vector<Line> lines = SplitLines(bytes);
  if (const std::optional<Section> section =
          FindSection(lines, SectionKind::kPreset, preset.name))
    return Replaced(bytes, lines, *section, preset, given);
  return Appended(bytes, lines, SectionText(preset, LineEndOf(bytes)));
}

bool HasLayoutSection(std::string_view bytes, std::u16string_view name) {
  return FindSection(SplitLines(bytes), SectionKind::kLayout, name).has_value();
}

std::string WithLayout(std::string_view bytes, const layouts::Layout& layout) {
  const std::vector<Line> lines = SplitLines(bytes);
  const std::string section = LayoutText(layout, LineEndOf(bytes));
  const std::optional<Section> old =
      FindSection(lines, SectionKind::kLayout, layout.name);
  if (!old) return Appended(bytes, lines, section);
  // From its header to its last key: the blank lines and comments before
  // the next section stay.
  std::size_t last = old->header;
  for (std::size_t i = old->header + 1; i < old->end; ++i)
    if (lines[i].kind != LineKind::kBlank &&
        lines[i].kind != LineKind::kComment)
      last = i;
  std::string saved(bytes);
  saved.replace(lines[old->header].begin,
                lines[last].end - lines[old->header].begin, section);
  return saved;
}

std::string WithoutLayout(std::string_view bytes, std::u16string_view name) {
  const std::vector<Line> lines = SplitLines(bytes);
  const std::optional<Section> old =
      FindSection(lines, SectionKind::kLayout, name);
  if (!old) return std::string(bytes);
  if (old->header == 0 && old->end == lines.size())
    return std::string(bytes.substr(0, lines.front().begin));
  const Edit removed = Removed(bytes, lines, old->header, old->end - 1);
  std::string saved(bytes);
  saved.erase(removed.begin, removed.end - removed.begin);
  return saved;
}

namespace {

std::string Appended(std::string_view bytes, const std::vector<Line>& lines,
                     const std::string& section) {
  const std::string_view lineEnd = LineEndOf(bytes);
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

}  // namespace

}  // namespace presets
