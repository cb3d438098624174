// Feeds arbitrary bytes to the settings file's reader: every input loads or
// names its faults by line, and whatever loads (presets, keys, rules and
// layouts), saved and read again, is the same, with every other byte of the
// file kept.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text.h"
#include "core/presets/ini_lines.h"
#include "core/presets/settings_reader.h"
#include "core/presets/settings_writer.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

bool SameSettings(const presets::Settings& a, const presets::Settings& b) {
  return a.presets == b.presets && a.keys == b.keys && a.rules == b.rules &&
         a.layouts == b.layouts;
}

// The bytes of the first section of the name: from its header to the next
// section.
std::pair<std::size_t, std::size_t> SectionBytes(
    std::string_view bytes, std::u16string_view name,
    presets::SectionKind kind = presets::SectionKind::kPreset) {
  const std::vector<presets::Line> lines = presets::SplitLines(bytes);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].kind != presets::LineKind::kHeader) continue;
    const presets::SectionName section =
        presets::ReadSectionName(lines[i].header);
    if (section.kind != kind || !text::SameIgnoringCase(section.name, name))
      continue;
    std::size_t end = i + 1;
    while (end < lines.size() && !lines[end].StartsSection()) ++end;
    return {lines[i].begin,
            end < lines.size() ? lines[end].begin : bytes.size()};
  }
  return {bytes.size(), bytes.size()};
}

// Every byte before and after the section kept, and its comments in order.
bool KeptAroundTheSection(std::string_view bytes, std::string_view saved,
                          const presets::Preset& preset) {
  const auto [begin, end] = SectionBytes(bytes, preset.name);
  const std::size_t tail = bytes.size() - end;
  if (saved.size() < begin + tail ||
      saved.substr(0, begin) != bytes.substr(0, begin) ||
      saved.substr(saved.size() - tail) != bytes.substr(end))
    return false;
  const std::string_view section =
      saved.substr(begin, saved.size() - tail - begin);
  std::size_t at = 0;
  for (const presets::Line& line :
       presets::SplitLines(bytes.substr(begin, end - begin))) {
    if (line.kind != presets::LineKind::kComment) continue;
    at = section.find(bytes.substr(begin + line.begin, line.end - line.begin),
                      at);
    if (at == std::string_view::npos) return false;
  }
  return true;
}

// Saving a preset as it loaded changes nothing that loads, no byte outside
// its section and none of its comments.
void CheckSavedAgain(std::string_view bytes, const presets::Settings& read) {
  const std::size_t limit = std::min<std::size_t>(read.presets.size(), 8);
  for (std::size_t i = 0; i < limit; ++i) {
    const std::string saved = presets::WithPreset(bytes, read.presets[i]);
    Check(SameSettings(presets::ReadSettings(saved), read));
    Check(KeptAroundTheSection(bytes, saved, read.presets[i]));
  }
}

// A new preset goes after every byte of the file and loads after the rest.
void CheckAppended(std::string_view bytes, const presets::Settings& read) {
  presets::Preset added;
  added.name = u"\U0010FFFF новый";
  if (presets::HasPresetSection(bytes, added.name)) return;
  added.sizes = {{{1, false}, {100, true}}};
  added.place = sizing::InWorkArea{sizing::Align::kStart, sizing::Align::kEnd};
  const std::string saved = presets::WithPreset(bytes, added);
  Check(saved.compare(0, bytes.size(), bytes) == 0);
  presets::Settings expected{
      read.presets, read.keys, read.rules, read.layouts, {}};
  expected.presets.push_back(added);
  Check(SameSettings(presets::ReadSettings(saved), expected));
}

// Saving a layout as it loaded changes nothing that loads and no byte
// before its section; deleting it takes it out alone of the layouts.
void CheckLayoutsSavedAgain(std::string_view bytes,
                            const presets::Settings& read) {
  const std::size_t limit = std::min<std::size_t>(read.layouts.size(), 8);
  for (std::size_t i = 0; i < limit; ++i) {
    const layouts::Layout& layout = read.layouts[i];
    const std::string saved = presets::WithLayout(bytes, layout);
    Check(SameSettings(presets::ReadSettings(saved), read));
    const std::string deleted = presets::WithoutLayout(bytes, layout.name);
    const presets::Settings left = presets::ReadSettings(deleted);
    // A later section of the same name, passed over until now, may load.
    Check(left.layouts.size() <= read.layouts.size() &&
          (presets::HasLayoutSection(deleted, layout.name) ||
           !layouts::FindLayout(left.layouts, layout.name)));
    const auto [begin, end] =
        SectionBytes(bytes, layout.name, presets::SectionKind::kLayout);
    const std::string_view after = bytes.substr(end);
    Check(saved.compare(0, begin, bytes, 0, begin) == 0 &&
          saved.size() >= after.size() &&
          saved.compare(saved.size() - after.size(), after.size(), after) == 0);
    // A last section without a line end takes the one before it along.
    const std::string_view before = bytes.substr(0, begin);
    const std::size_t kept =
        end < bytes.size() || bytes.back() == '\n'
            ? begin
            : before.size() - (before.ends_with("\r\n") ? 2
                               : before.ends_with("\n") ? 1
                                                        : 0);
    Check(deleted == std::string(bytes.substr(0, kept)) + std::string(after));
  }
}

// A new layout goes after every byte of the file and loads after the rest.
void CheckLayoutAppended(std::string_view bytes,
                         const presets::Settings& read) {
  layouts::Layout added;
  added.name = u"\U0010FFFF новая";
  if (presets::HasLayoutSection(bytes, added.name)) return;
  added.autoRestore = true;
  added.screens = {{-1920, 0, 0, 1080}};
  added.windows = {
      {u"a.exe", u"A", u"t | t", {1, 2, 3, 4}},
      {{}, u"B", {}, {-5, -5, 5, 5}, selection::WindowState::kMaximized}};
  const std::string saved = presets::WithLayout(bytes, added);
  Check(saved.compare(0, bytes.size(), bytes) == 0);
  presets::Settings expected = read;
  expected.layouts.push_back(added);
  Check(SameSettings(presets::ReadSettings(saved), expected));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const presets::Settings read = presets::ReadSettings(bytes);
  const int lines =
      static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
  for (const presets::Fault& fault : read.faults)
    Check(fault.line >= 1 && fault.line <= lines && !fault.why.empty());
  for (const presets::Preset& preset : read.presets)
    Check(presets::IsPresetName(preset.name) && !preset.sizes.empty());
  // A rule that loads is for some windows and has a preset that loaded.
  for (const presets::Rule& rule : read.rules)
    Check((rule.process || rule.title || rule.titleHas || rule.windowClass) &&
          std::any_of(read.presets.begin(), read.presets.end(),
                      [&](const presets::Preset& preset) {
                        return preset.name == rule.preset;
                      }));
  for (const layouts::Layout& layout : read.layouts)
    Check(presets::IsPresetName(layout.name) && !layout.screens.empty());
  CheckSavedAgain(bytes, read);
  CheckAppended(bytes, read);
  CheckLayoutsSavedAgain(bytes, read);
  CheckLayoutAppended(bytes, read);
  return 0;
}
