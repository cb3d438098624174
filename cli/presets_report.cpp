/*
 * Turns loaded settings into text, as lines for a person or as JSON, and builds the help that
 * describes both. The schema's key rows drive it: the templates walk a section's rows and take
 * from each its words, JSON key or help word, so the three follow the schema's order together. The
 * functions for a preset, rule or layout only join its rows to its values and name, and FileJson
 * wraps finished sections with the file's path and faults. Nothing is printed and no state is kept
 * here; callers get strings and choose the stream.
 */
#include "cli/presets_report.h"

#include <span>
#include <type_traits>
#include <utility>

#include "base/text.h"
#include "cli/text_format.h"
#include "core/presets/fault_text.h"
#include "core/presets/settings_schema.h"

namespace cli {

namespace {

using Text = std::u16string;

const char16_t* YesNoWord(bool value) { return value ? u"да" : u"нет"; }

Text SizeJson(const presets::SizeSpec& size) {
  return u"{\"width\": " + text::IntToStr(size.width.value) +
         u", \"height\": " + text::IntToStr(size.height.value) +
         u", \"widthPercent\": " + JsonBoolean(size.width.percent) +
         u", \"heightPercent\": " + JsonBoolean(size.height.percent) + u"}";
}

// Length decides the comma: before the first item the array is just "[", one character. Items a
// and b give "[", "[a", "[a, b", and an empty vector gives "[]".
template <typename T, typename Json>
Text JsonArray(const std::vector<T>& items, Json json) {
  Text array = u"[";
  for (const T& item : items)
    array += (array.size() > 1 ? u", " : u"") + json(item);
  return array + u"]";
}

// A value of any section's row; once, not in each section's copy below.
Text ValueJson(presets::ValueKind kind, const presets::KeyValue& value) {
  // A list of sizes may be empty and then gives "[]", never null; here the string starts empty, so
  // emptiness decides the comma.
  if (kind == presets::ValueKind::kSizes) {
    Text sizes;
    for (const presets::SizeSpec& size : value.sizes)
      sizes += (sizes.empty() ? u"" : u", ") + SizeJson(size);
    return u"[" + sizes + u"]";
  }
  if (kind == presets::ValueKind::kYesNo) return JsonBoolean(value.yes);
  // The text goes in bare, with no quotes or escapes, so a row of this kind must give text that is
  // already a valid JSON number.
  if (kind == presets::ValueKind::kNumber) return value.text;
  // The remaining kinds are strings. One that is not given becomes null, which a reader can tell
  // from a given empty string.
  return value.given ? JsonString(value.text) : Text(u"null");
}

// {"name": ..., then each row's key}: the section's name first when it
// has one.
template <typename Values>
Text ObjectJson(std::span<const presets::KeyRow<Values>> rows,
                const Values& values, const Text* name) {
  Text json = u"{";
  if (name) json += u"\"name\": " + JsonString(*name);
  for (const presets::KeyRow<Values>& row : rows) {
    // A length above 1 means that the name or an earlier row follows the brace. With neither, the
    // first key gets only its opening quote and no comma.
    json += (json.size() > 1 ? u", \"" : u"\"") + Text(row.json) + u"\": ";
    // Only a layout has `windows`, so the test must be made at compile time: with a plain if, the
    // copies for other sections would not compile.
    if constexpr (std::is_same_v<Values, layouts::Layout>) {
      if (row.kind == presets::ValueKind::kWindows) {
        // Windows are written as objects from the layout itself. ValueJson has no case for this
        // kind and would give a string or null.
        json += JsonArray(values.windows, SavedWindowJson);
        continue;
      }
    }
    json += ValueJson(row.kind, row.show(values));
  }
  return json + u"}";
}

Text PresetJson(const presets::Preset& preset) {
  return ObjectJson(presets::PresetKeys(), preset, &preset.name);
}

Text RuleJson(const presets::Rule& rule) {
  return ObjectJson(presets::RuleKeys(), rule, &rule.name);
}

// "NAME: 1280x720; рамка outer; ...": each row's words and value, as
// the file writes it; a match that is not given is left out, and a text
// that a window must match is quoted, since a title may hold "; ".
template <typename Values>
Text SectionLine(std::span<const presets::KeyRow<Values>> rows,
                 const Values& values, const Text& name) {
  Text line = PrintableTitle(name) + u":";
  // Handed out once by the exchange below, then "; " takes its place. It changes only when a row
  // is really written, so skipped rows leave no stray separator: "NAME: a; b".
  const char16_t* separator = u" ";
  Text each;  // the lines of a key given once a value
  for (const presets::KeyRow<Values>& row : rows) {
    // Tested first, so `show` is not called for such a row. Its lines are gathered apart and
    // follow the section's main line, wherever the row stands in the schema.
    if (row.showEach) {
      for (const Text& value : row.showEach(values))
        each += u"  " + Text(row.words) + u": " + PrintableTitle(value) + u"\n";
      continue;
    }
    const presets::KeyValue value = row.show(values);
    if (row.kind == presets::ValueKind::kMatch && !value.given) continue;
    line += std::exchange(separator, u"; ");
    if (!row.words.empty()) line += Text(row.words) + u" ";
    // Yes or no comes before the test of `given`, so such a row shows its value even when the file
    // leaves it out.
    if (row.kind == presets::ValueKind::kYesNo)
      line += YesNoWord(value.yes);
    else if (!value.given)
      line += u"нет";
    else if (row.kind == presets::ValueKind::kMatch)
      line += PrintableTitle(presets::Quoted(value.text));
    else
      line += PrintableTitle(value.text);
  }
  return line + u"\n" + each;
}

Text LayoutJson(const layouts::Layout& layout) {
  return ObjectJson(presets::LayoutKeys(), layout, &layout.name);
}

Text FaultJson(const presets::Fault& fault) {
  return u"{\"line\": " + text::IntToStr(fault.line) + u", \"section\": " +
         JsonString(fault.section) + u", \"key\": " + JsonString(fault.key) +
         u", \"value\": " + JsonString(fault.value) + u", \"why\": " +
         JsonString(fault.why) + u"}";
}

// A report of the file as JSON: where it is, whether it exists, the
// sections given, then its faults.
Text FileJson(const presets::SettingsLocation& location, bool exists,
              const Text& sections, const presets::Settings& settings) {
  // `sections` is inserted as it stands: it must be one or more complete "key": value pairs, with
  // no comma at either end.
  return u"{\"file\": " + JsonString(location.path) + u", \"exists\": " +
         JsonBoolean(exists) + u", " + sections + u", \"faults\": " +
         JsonArray(settings.faults, FaultJson) + u"}\n";
}

}  // namespace

// The edges are widened to 64 bits before the subtraction, so distant ones cannot overflow: left
// -2000000000 and right 2000000000 give a width of 4000000000.
Text BoxJson(const winsys::Rect& box) {
  return u"{\"left\": " + text::IntToStr(box.Left) + u", \"top\": " +
         text::IntToStr(box.Top) + u", \"width\": " +
         text::IntToStr(std::int64_t{box.Right} - box.Left) +
         u", \"height\": " +
         text::IntToStr(std::int64_t{box.Bottom} - box.Top) + u"}";
}

Text SavedWindowJson(const layouts::SavedWindow& window) {
  return u"{\"program\": " + JsonString(window.program) + u", \"class\": " +
         JsonString(window.windowClass) + u", \"title\": " +
         JsonString(window.title) + u", \"box\": " + BoxJson(window.box) +
         u", \"state\": " + JsonString(layouts::StateText(window.state)) + u"}";
}

Text LayoutLines(const presets::Settings& settings) {
  Text text;
  for (const layouts::Layout& layout : settings.layouts)
    text += u"расположение " +
            SectionLine(presets::LayoutKeys(), layout, layout.name);
  return text;
}

// The faults are those of the whole settings, not just those of layouts, because FileJson writes
// the list unfiltered.
Text LayoutsJson(const presets::SettingsLocation& location, bool exists,
                 const presets::Settings& settings) {
  return FileJson(location, exists,
                  u"\"layouts\": " + JsonArray(settings.layouts, LayoutJson),
                  settings);
}

namespace {

// ", размеры, рамка": each row's word in the help.
template <typename Values>
void AddHelpWords(Text& text, std::span<const presets::KeyRow<Values>> rows) {
  // A comma precedes every word, the first too, so the text passed in must already end with a list
  // item; both callers end theirs with the name.
  for (const presets::KeyRow<Values>& row : rows) {
    text += u", ";
    text += row.help;
  }
}

// {"name", "sizes": [...], "box"}: each row's JSON key, as ObjectJson
// writes them.
template <typename Values>
void AddJsonKeys(Text& text, std::span<const presets::KeyRow<Values>> rows,
                 bool named) {
  // Without a name the opening brace arrives with the first row, so `rows` must not be empty then.
  // With a name the brace is already written and the separator starts as a comma.
  const char16_t* separator = u"{\"";
  if (named) {
    text += u"{\"name\"";
    separator = u", \"";
  }
  for (const presets::KeyRow<Values>& row : rows) {
    text += std::exchange(separator, u", \"");
    text += row.json;
    // The inner keys repeat by hand what SizeJson writes; change the two together.
    text += row.kind == presets::ValueKind::kSizes
                ? u"\": [{\"width\", \"height\", \"widthPercent\", "
                  u"\"heightPercent\"}]"
                : u"\"";
  }
  text += u"}";
}

// Lines of at most kHelpWidth characters, broken at spaces.
Text Wrapped(std::u16string_view paragraph) {
  constexpr std::size_t kHelpWidth = 64;
  Text lines;
  while (paragraph.size() > kHelpWidth) {
    // The search may land on index 64 itself, as the space there is dropped: 64 characters
    // followed by a space make one full line.
    const std::size_t space = paragraph.rfind(u' ', kHelpWidth);
    // With no space in reach the rest goes out as one long line. Going on would never end: npos +
    // 1 wraps to 0, so nothing would be removed from the paragraph.
    if (space == std::u16string_view::npos) break;
    lines += paragraph.substr(0, space);
    lines += u'\n';
    paragraph.remove_prefix(space + 1);
  }
  lines += paragraph;
  lines += u'\n';
  return lines;
}

}  // namespace

Text PresetsHelp() {
  Text text = u"Пресеты файла настроек sizer.ini в его порядке: имя";
  AddHelpWords(text, presets::PresetKeys());
  text += u"; затем правила, тоже по порядку: имя";
  AddHelpWords(text, presets::RuleKeys());
  text +=
      u". Ошибки файла — в поток ошибок (код 9, верные пресеты и правила всё "
      u"равно показаны); файла нет — код 4. Файл: --config ПУТЬ; иначе "
      u"sizer.ini рядом с программой, если он там есть; иначе "
      u"%APPDATA%\\sizer\\sizer.ini. --path — только путь и есть ли файл.";
  // The outer keys and those of a fault are spelled out here and must follow PresetsJson and
  // FaultJson; only the sections' keys come from the schema.
  Text json = u"JSON — объект {\"file\", \"exists\", \"presets\": [";
  AddJsonKeys(json, presets::PresetKeys(), true);
  json += u"], \"keys\": ";
  AddJsonKeys(json, presets::ResidentKeys(), false);
  json += u", \"rules\": [";
  AddJsonKeys(json, presets::RuleKeys(), true);
  json +=
      u"], \"faults\": [{\"line\", \"section\", \"key\", \"value\", "
      u"\"why\"}]}; ключ правила, которого нет, — null.";
  return Wrapped(text) + Wrapped(json);
}

Text PresetLines(const presets::Settings& settings) {
  Text text;
  for (const presets::Preset& preset : settings.presets)
    text += SectionLine(presets::PresetKeys(), preset, preset.name);
  for (const presets::Rule& rule : settings.rules)
    text += u"правило " + SectionLine(presets::RuleKeys(), rule, rule.name);
  return text;
}

Text PresetsJson(const presets::SettingsLocation& location, bool exists,
                 const presets::Settings& settings) {
  // The keys section is passed with a null name, so its object holds only its rows.
  return FileJson(
      location, exists,
      u"\"presets\": " + JsonArray(settings.presets, PresetJson) +
          u", \"keys\": " +
          ObjectJson(presets::ResidentKeys(), settings.keys, nullptr) +
          u", \"rules\": " + JsonArray(settings.rules, RuleJson),
      settings);
}

Text LocationLine(const presets::SettingsLocation& location, bool exists) {
  return PrintableTitle(location.path) +
         (exists ? Text(u"") : Text(u" (файла нет)")) + u"\n";
}

// Empty when there are no faults, so callers can write the result without a test.
Text FaultLines(std::u16string_view file, const presets::Settings& settings) {
  Text text;
  for (const presets::Fault& fault : settings.faults)
    text += u"sizer-cli: " + PrintableTitle(presets::FaultText(file, fault)) +
            u"\n";
  return text;
}

}  // namespace cli
