#include "core/presets/settings_reader.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/text.h"
#include "core/presets/fault_text.h"
#include "core/presets/ini_lines.h"
#include "core/presets/preset_values.h"

namespace presets {

namespace {

using Text = std::u16string;
using TextView = std::u16string_view;

// Two names are the same, letter case aside, when these are equal.
Text Folded(TextView name) {
  Text folded(name);
  for (char16_t& unit : folded) unit = text::FoldCase(unit);
  return folded;
}

Text LineWord(int line) { return u"строка " + text::IntToStr(line); }

// A hotkey that a section asks for, taken once its section has loaded.
struct WantedKey {
  int line = 0;
  Text key;
  Text value;
  Hotkey hotkey;
};

// A rule as its section said it, its preset looked up once the whole file
// is read: a rule may name a preset that comes after it.
struct RuleSection {
  Rule rule;
  Text section;
  int presetLine = 0;     // of its `preset` key, 0 without one
  Text presetKey;         // as the file spells the key
  bool hasMatch = false;  // a key of what windows it is for, even empty
  bool leftOut = false;
};

class Reader {
 public:
  Settings Read(std::string_view bytes) {
    for (const Line& line : SplitLines(bytes)) {
      switch (line.kind) {
        case LineKind::kBlank:
        case LineKind::kComment:
          break;
        case LineKind::kHeader:
          FinishSection();
          StartSection(line);
          break;
        case LineKind::kBrokenHeader:
          FinishSection();
          mode_ = Mode::kSkipped;
          section_ = line.text;
          AddFault(line, {}, line.text,
                   u"заголовок раздела без закрывающей «]»; раздел пропущен");
          break;
        case LineKind::kEntry:
          ReadEntry(line);
          break;
        case LineKind::kOther:
          AddFault(line, {}, line.text,
                   u"строка не вида «ключ = значение» и не заголовок "
                   u"раздела");
          break;
      }
      if (!line.wellFormed)
        AddFault(line, {}, line.text,
                 u"строка не в кодировке UTF-8 (неверные байты показаны как "
                 u"«\uFFFD»)");
    }
    FinishSection();
    TakeRules();
    // A rule's preset is looked up last: its faults go among the others.
    std::stable_sort(
        settings_.faults.begin(), settings_.faults.end(),
        [](const Fault& a, const Fault& b) { return a.line < b.line; });
    return std::move(settings_);
  }

 private:
  enum class Mode { kNoSection, kPreset, kRule, kKeys, kSkipped };

  struct SeenName {
    Text name;
    int line;
  };

  void AddFault(const Line& line, TextView key, TextView value, Text why) {
    settings_.faults.push_back(
        {line.number, section_, Text(key), Text(value), std::move(why)});
  }

  void StartSection(const Line& line) {
    section_ = line.header;
    sectionKeys_.clear();
    wanted_.clear();
    const SectionName name = ReadSectionName(line.header);
    switch (name.kind) {
      case SectionKind::kPreset:
        StartPreset(line, name.name);
        return;
      case SectionKind::kRule:
        StartRule(line, name.name);
        return;
      case SectionKind::kKeys:
        if (keysLine_) {
          mode_ = Mode::kSkipped;
          AddFault(line, {}, {},
                   u"раздел [keys] уже был (" + LineWord(*keysLine_) +
                       u"); этот пропущен");
          return;
        }
        keysLine_ = line.number;
        mode_ = Mode::kKeys;
        return;
      case SectionKind::kUnknown:
        mode_ = Mode::kSkipped;
        AddFault(line, {}, {},
                 u"неизвестный раздел: бывают [preset ИМЯ], [rule ИМЯ] и "
                 u"[keys]; раздел пропущен");
        return;
    }
  }

  void StartPreset(const Line& line, const Text& name) {
    mode_ = Mode::kSkipped;
    if (name.empty()) {
      AddFault(line, {}, {}, u"у пресета нет имени; раздел пропущен");
      return;
    }
    if (!IsNewName(line, name, names_, u"пресет ")) return;
    mode_ = Mode::kPreset;
    preset_ = Preset{};
    preset_.name = name;
    headerLine_ = line.number;
    leftOut_ = false;
  }

  void StartRule(const Line& line, const Text& name) {
    mode_ = Mode::kSkipped;
    if (name.empty()) {
      AddFault(line, {}, {}, u"у правила нет имени; раздел пропущен");
      return;
    }
    if (!IsNewName(line, name, ruleNames_, u"правило ")) return;
    mode_ = Mode::kRule;
    rule_ = RuleSection{};
    rule_.rule.name = name;
    rule_.section = section_;
    headerLine_ = line.number;
  }

  // Records the name of a section, unless an earlier one of its kind has
  // it; `what` begins the fault's text.
  bool IsNewName(const Line& line, const Text& name,
                 std::map<Text, SeenName>& names, TextView what) {
    const auto [seen, added] =
        names.try_emplace(Folded(name), SeenName{name, line.number});
    if (added) return true;
    AddFault(line, {}, {},
             Text(what) + Quoted(seen->second.name) + u" уже есть (" +
                 LineWord(seen->second.line) +
                 u"; имена сравниваются без учёта регистра); этот раздел "
                 u"пропущен");
    return false;
  }

  // The line where the section already set this key, if it did.
  std::optional<int> EarlierLine(const Line& line) {
    for (const SeenName& seen : sectionKeys_)
      if (text::SameIgnoringCase(seen.name, line.key)) return seen.line;
    sectionKeys_.push_back({line.key, line.number});
    return {};
  }

  void ReadEntry(const Line& line) {
    if (mode_ == Mode::kSkipped) return;
    if (mode_ == Mode::kNoSection) {
      AddFault(line, line.key, line.value,
               u"ключ вне раздела: сначала нужен заголовок [preset ИМЯ], "
               u"[rule ИМЯ] или [keys]");
      return;
    }
    if (std::optional<int> earlier = EarlierLine(line)) {
      AddFault(line, line.key, line.value,
               u"ключ уже задан в этом разделе (" + LineWord(*earlier) +
                   u"); это значение не действует");
      return;
    }
    if (mode_ == Mode::kKeys)
      ReadKeysEntry(line);
    else if (mode_ == Mode::kRule)
      ReadRuleEntry(line);
    else
      ReadPresetEntry(line);
  }

  // A fault that leaves the preset out.
  void LeaveOut(const Line& line, Text why) {
    leftOut_ = true;
    AddFault(line, line.key, line.value,
             why + u"; пресет " + Quoted(preset_.name) + u" не загружен");
  }

  template <typename T, typename Parse>
  void ReadValue(const Line& line, Parse parse, T& into) {
    if (line.value.empty()) return LeaveOut(line, u"пустое значение");
    auto read = parse(line.value);
    if (const Text* why = std::get_if<Text>(&read)) return LeaveOut(line, *why);
    into = std::get<T>(read);
  }

  void ReadHotkey(const Line& line) {
    if (line.value.empty())
      return AddFault(line, line.key, line.value, u"пустое значение");
    const std::variant<Hotkey, Text> read = ParseHotkey(line.value);
    if (const Text* why = std::get_if<Text>(&read))
      return AddFault(line, line.key, line.value,
                      *why + u"; клавиша не назначена");
    wanted_.push_back(
        {line.number, line.key, line.value, std::get<Hotkey>(read)});
  }

  void ReadPresetEntry(const Line& line) {
    const Text& key = line.key;
    if (text::SameIgnoringCase(key, u"size")) {
      haveSize_ = true;
      ReadValue(line, ParseSizeList, preset_.sizes);
    } else if (text::SameIgnoringCase(key, u"box")) {
      ReadValue(line, ParseBox, preset_.box);
    } else if (text::SameIgnoringCase(key, u"place")) {
      ReadValue(line, ParsePlace, preset_.place);
    } else if (text::SameIgnoringCase(key, u"taskbar")) {
      ReadValue(line, ParseYesNo, preset_.lessTaskbar);
    } else if (text::SameIgnoringCase(key, u"restore")) {
      ReadValue(line, ParseYesNo, preset_.restore);
    } else if (text::SameIgnoringCase(key, u"hotkey")) {
      ReadHotkey(line);
    } else {
      AddFault(line, key, line.value,
               u"неизвестный ключ: у пресета бывают size, box, place, "
               u"taskbar, restore и hotkey");
    }
  }

  // A fault that leaves the rule out.
  void LeaveRuleOut(int line, TextView key, TextView value, Text why) {
    rule_.leftOut = true;
    settings_.faults.push_back(
        {line, section_, Text(key), Text(value),
         why + u"; правило " + Quoted(rule_.rule.name) + u" не загружено"});
  }

  // A text that a window must match. An empty one leaves the rule out
  // rather than matching more windows than the user meant.
  void ReadMatch(const Line& line, std::optional<Text>& into) {
    rule_.hasMatch = true;
    if (line.value.empty())
      return LeaveRuleOut(line.number, line.key, line.value,
                          u"пустое значение");
    into = line.value;
  }

  void ReadRuleEntry(const Line& line) {
    const Text& key = line.key;
    Rule& rule = rule_.rule;
    if (text::SameIgnoringCase(key, u"preset")) {
      rule_.presetLine = line.number;
      rule_.presetKey = key;
      if (line.value.empty())
        return LeaveRuleOut(line.number, key, line.value, u"пустое значение");
      rule.preset = line.value;
    } else if (text::SameIgnoringCase(key, u"process")) {
      ReadMatch(line, rule.process);
    } else if (text::SameIgnoringCase(key, u"title")) {
      ReadMatch(line, rule.title);
    } else if (text::SameIgnoringCase(key, u"title-has")) {
      ReadMatch(line, rule.titleHas);
    } else if (text::SameIgnoringCase(key, u"class")) {
      ReadMatch(line, rule.windowClass);
    } else if (text::SameIgnoringCase(key, u"existing")) {
      if (line.value.empty())
        return LeaveRuleOut(line.number, key, line.value, u"пустое значение");
      const ValueOrWhy<bool> read = ParseYesNo(line.value);
      if (const Text* why = std::get_if<Text>(&read))
        return LeaveRuleOut(line.number, key, line.value, *why);
      rule.existing = std::get<bool>(read);
    } else {
      AddFault(line, key, line.value,
               u"неизвестный ключ: у правила бывают preset, process, title, "
               u"title-has, class и existing");
    }
  }

  void FinishRule() {
    if (!rule_.hasMatch)
      LeaveRuleOut(headerLine_, {}, {},
                   u"нет ни одного из ключей process, title, title-has и "
                   u"class: правило подошло бы любому окну");
    if (rule_.presetLine == 0)
      LeaveRuleOut(headerLine_, u"preset", {}, u"нет ключа preset");
    rules_.push_back(std::move(rule_));
  }

  // Gives each rule the preset it names, by the preset's own spelling of
  // the name, and keeps the rules that load, in the file's order.
  void TakeRules() {
    for (RuleSection& section : rules_) {
      Rule& rule = section.rule;
      if (!rule.preset.empty()) {
        const Text value = rule.preset;
        const Text why = PresetFault(rule.preset);
        if (!why.empty()) {
          section.leftOut = true;
          settings_.faults.push_back(
              {section.presetLine, section.section, section.presetKey, value,
               why + u"; правило " + Quoted(rule.name) + u" не загружено"});
        }
      }
      if (!section.leftOut) settings_.rules.push_back(std::move(rule));
    }
  }

  // Why a rule cannot have the preset of this name, empty when it can: then
  // the name becomes the preset's own spelling.
  Text PresetFault(Text& name) {
    const Text folded = Folded(name);
    const auto seen = names_.find(folded);
    if (seen != names_.end() && loadedPresets_.contains(folded)) {
      name = seen->second.name;
      return {};
    }
    if (seen != names_.end())
      return u"пресет " + Quoted(seen->second.name) + u" (" +
             LineWord(seen->second.line) + u") не загружен из-за своих ошибок";
    return u"в файле нет пресета " + Quoted(name);
  }

  void ReadKeysEntry(const Line& line) {
    if (text::SameIgnoringCase(line.key, u"undo") ||
        text::SameIgnoringCase(line.key, u"menu")) {
      ReadHotkey(line);
      return;
    }
    if (text::SameIgnoringCase(line.key, u"notify")) {
      const ValueOrWhy<Notify> read = ParseNotify(line.value);
      if (const Text* why = std::get_if<Text>(&read))
        AddFault(line, line.key, line.value, *why + u"; остаётся problems");
      else
        settings_.keys.notify = std::get<Notify>(read);
      return;
    }
    AddFault(line, line.key, line.value,
             u"неизвестный ключ: в разделе [keys] бывают undo, menu и "
             u"notify");
  }

  // Gives each hotkey the section asked for to it, unless an earlier
  // section holds it.
  std::optional<Hotkey> Take(const WantedKey& wanted, const Text& owner) {
    for (const auto& [hotkey, holder] : taken_) {
      if (hotkey != wanted.hotkey) continue;
      settings_.faults.push_back({wanted.line, section_, wanted.key,
                                  wanted.value,
                                  HotkeyText(hotkey) + u" уже назначена: " +
                                      holder + u"; клавиша не назначена"});
      return {};
    }
    taken_.push_back({wanted.hotkey, owner});
    return wanted.hotkey;
  }

  void FinishSection() {
    if (mode_ == Mode::kRule) FinishRule();
    if (mode_ == Mode::kPreset) {
      if (!haveSize_) {
        leftOut_ = true;
        settings_.faults.push_back({headerLine_,
                                    section_,
                                    u"size",
                                    {},
                                    u"нет ключа size; пресет " +
                                        Quoted(preset_.name) +
                                        u" не загружен"});
      }
      if (!leftOut_) {
        for (const WantedKey& wanted : wanted_)
          preset_.hotkey = Take(wanted, u"пресету " + Quoted(preset_.name));
        loadedPresets_.insert(Folded(preset_.name));
        settings_.presets.push_back(std::move(preset_));
      }
    } else if (mode_ == Mode::kKeys) {
      for (const WantedKey& wanted : wanted_) {
        std::optional<Hotkey>& slot =
            text::SameIgnoringCase(wanted.key, u"undo") ? settings_.keys.undo
                                                        : settings_.keys.menu;
        slot = Take(wanted, u"ключу " + wanted.key + u" раздела [keys]");
      }
    }
    haveSize_ = false;
    wanted_.clear();
    sectionKeys_.clear();
    mode_ = Mode::kNoSection;
  }

  Settings settings_;
  Mode mode_ = Mode::kNoSection;
  Text section_;
  // By the name with its letter case folded.
  std::map<Text, SeenName> names_;
  std::set<Text> loadedPresets_;  // folded, as names_
  std::map<Text, SeenName> ruleNames_;
  std::vector<RuleSection> rules_;
  RuleSection rule_;
  std::vector<SeenName> sectionKeys_;
  std::optional<int> keysLine_;
  std::vector<std::pair<Hotkey, Text>> taken_;
  std::vector<WantedKey> wanted_;
  Preset preset_;
  int headerLine_ = 0;
  bool haveSize_ = false;
  bool leftOut_ = false;
};

}  // namespace

Settings ReadSettings(std::string_view bytes) { return Reader().Read(bytes); }

}  // namespace presets
