// Feeds arbitrary bytes to the settings file's reader: every input loads or
// names its faults by line, and whatever loads (presets, keys and rules),
// saved and read again, is the same, with every other byte of the file
// kept.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/presets/settings_reader.h"
#include "core/presets/settings_writer.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

bool SameSettings(const presets::Settings& a, const presets::Settings& b) {
  return a.presets == b.presets && a.keys == b.keys && a.rules == b.rules;
}

// Whether the replaced bytes end the section where its last key ends: the
// comments and blank lines after it are the next section's, or the file's.
bool EndsWithItsLastKey(std::string_view replaced, std::string_view after) {
  if (!after.empty() && !after.starts_with("\n") && !after.starts_with("\r\n"))
    return false;
  std::string_view last = replaced.substr(replaced.rfind('\n') + 1);
  last.remove_prefix(std::min(last.find_first_not_of(" \t"), last.size()));
  return !last.empty() && last.front() != ';' && last.front() != '#';
}

// The saved file is the old one with the section's own lines replaced by
// the preset's, written out as a new file would have them: every byte
// before and after them kept.
bool KeptAroundTheSection(std::string_view bytes, std::string_view saved,
                          const presets::Preset& preset) {
  std::string section = presets::WithPreset("", preset);
  while (!section.empty() && (section.back() == '\n' || section.back() == '\r'))
    section.pop_back();
  std::string lf;
  for (std::size_t i = 0; i < section.size(); ++i)
    if (section.compare(i, 2, "\r\n") != 0) lf += section[i];
  std::string crlf;
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  for (const std::string& text : {lf, crlf}) {
    if (saved.size() < text.size()) continue;
    const std::size_t kept = saved.size() - text.size();
    for (std::size_t at = 0; at <= kept && at <= bytes.size(); ++at) {
      if (saved.compare(at, text.size(), text) != 0) continue;
      if (bytes.compare(0, at, saved.substr(0, at)) != 0) break;
      const std::size_t tail = kept - at;
      if (tail > bytes.size() - at) continue;
      const std::size_t end = bytes.size() - tail;
      if (bytes.substr(end) == saved.substr(at + text.size()) &&
          EndsWithItsLastKey(bytes.substr(at, end - at), bytes.substr(end)))
        return true;
    }
  }
  return false;
}

// Saving a preset as it loaded changes nothing that loads, and no byte
// outside its section.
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
  presets::Settings expected{read.presets, read.keys, read.rules, {}};
  expected.presets.push_back(added);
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
  CheckSavedAgain(bytes, read);
  CheckAppended(bytes, read);
  return 0;
}
