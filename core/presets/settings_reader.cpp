#include "core/presets/settings_reader.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/text.h"
#include "core/presets/fault_text.h"
#include "core/presets/ini_lines.h"
#include "core/presets/settings_schema.h"

namespace presets {

namespace {

using Text = std::u16string;
using TextView = std::u16string_view;

Text LineWord(int line) { return u"строка " + text::IntToStr(line); }

// A name or a key, and the line that gave it first.
struct Seen {
  Text name;
  int line = 0;
};

const Seen* SeenNamed(const std::vector<Seen>& seen, TextView name) {
  for (const Seen& each : seen)
    if (text::SameIgnoringCase(each.name, name)) return &each;
  return nullptr;
}

// How the messages name a kind of section.
struct SectionWords {
  TextView owner;  // "у пресета": it has no name, such keys are its own
  TextView noun;   // "пресет": such a name is already taken
  TextView notLoaded;  // " не загружен": the section is left out
};

constexpr SectionWords kPresetWords{u"у пресета", u"пресет ", u" не загружен"};
constexpr SectionWords kRuleWords{u"у правила", u"правило ", u" не загружено"};
constexpr SectionWords kLayoutWords{u"у расположения", u"расположение ",
                                    u" не загружено"};
constexpr SectionWords kKeysWords{u"в разделе [keys]", {}, {}};

// A line that holds a NUL is not text: perhaps a file in UTF-16.
constexpr char16_t kNulWhy[] = u"нулевой байт в строке (файл не текстовый?)";

// A hotkey that a section asks for, taken once its section has loaded.
struct WantedKey {
  int line = 0;
  Text key;
  Text value;
  std::optional<Hotkey>* slot;
};

// A rule as its section said it, its preset looked up once the whole file
// is read: a rule may name a preset that comes after it.
struct RuleSection {
  Rule rule;
  Text section;
  Seen presetKey;  // as the file spells the key, and its line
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
                   (line.hasNul ? Text(kNulWhy)
                                : u"заголовок раздела без закрывающей «]»") +
                       u"; раздел пропущен");
          break;
        case LineKind::kEntry:
          ReadEntry(line);
          break;
        case LineKind::kOther:
          AddFault(line, {}, line.text,
                   line.hasNul ? Text(kNulWhy) + u"; строка не прочитана"
                               : u"строка не вида «ключ = значение» и не "
                                 u"заголовок раздела");
          break;
      }
      if (!line.wellFormed)
        AddFault(line, {}, line.text,
                 u"строка не в кодировке UTF-8 (неверные байты показаны как "
                 u"«\uFFFD»)");
    }
    FinishSection();
    TakeRules();
    return std::move(settings_);
  }

 private:
  enum class Mode { kNoSection, kPreset, kRule, kLayout, kKeys, kSkipped };

  // In the order of lines, and of faults on one line: a section's faults
  // at its header and a rule's preset, looked up last, come late.
  void AddFault(int line, TextView key, TextView value, Text why,
                const Text* section = nullptr) {
    std::vector<Fault>& faults = settings_.faults;
    const auto after = std::ranges::upper_bound(
        faults, line, std::less<>(), [](const Fault& f) { return f.line; });
    faults.insert(after, {line, section ? *section : section_, Text(key),
                          Text(value), std::move(why)});
  }
  void AddFault(const Line& line, TextView key, TextView value, Text why) {
    AddFault(line.number, key, value, std::move(why));
  }

  // A fault that leaves the section out.
  void LeaveOut(int line, TextView key, TextView value, Text why) {
    if (!leftOut_) leftOutWhy_ = why;
    leftOut_ = true;
    AddFault(line, key, value,
             why + u"; " + Text(words_->noun) + Quoted(name_) +
                 Text(words_->notLoaded));
  }

  void StartSection(const Line& line) {
    section_ = line.header;
    const SectionName name = ReadSectionName(line.header);
    mode_ = Mode::kSkipped;
    switch (name.kind) {
      case SectionKind::kPreset:
        if (StartNamed(line, name.name, kPresetWords, presetNames_))
          mode_ = Mode::kPreset;
        return;
      case SectionKind::kRule:
        if (StartNamed(line, name.name, kRuleWords, ruleNames_))
          mode_ = Mode::kRule;
        return;
      case SectionKind::kLayout:
        if (StartNamed(line, name.name, kLayoutWords, layoutNames_))
          mode_ = Mode::kLayout;
        return;
      case SectionKind::kKeys:
        if (keysLine_) {
          AddFault(line, {}, {},
                   u"раздел [keys] уже был (" + LineWord(*keysLine_) +
                       u"); этот пропущен");
          return;
        }
        keysLine_ = line.number;
        words_ = &kKeysWords;
        mode_ = Mode::kKeys;
        return;
      case SectionKind::kUnknown:
        AddFault(line, {}, {},
                 u"неизвестный раздел: бывают [preset ИМЯ], [rule ИМЯ], "
                 u"[layout ИМЯ] и [keys]; раздел пропущен");
        return;
    }
  }

  // Whether a preset or a rule of this name starts: not without a name,
  // nor with one that an earlier section of its kind has.
  bool StartNamed(const Line& line, const Text& name, const SectionWords& words,
                  std::vector<Seen>& names) {
    if (name.empty()) {
      AddFault(line, {}, {},
               Text(words.owner) + u" нет имени; раздел пропущен");
      return false;
    }
    if (const Seen* seen = SeenNamed(names, name)) {
      AddFault(line, {}, {},
               Text(words.noun) + Quoted(seen->name) + u" уже есть (" +
                   LineWord(seen->line) +
                   u"; имена сравниваются без учёта регистра); этот раздел "
                   u"пропущен");
      return false;
    }
    names.push_back({name, line.number});
    words_ = &words;
    name_ = name;
    headerLine_ = line.number;
    leftOut_ = false;
    preset_ = Preset{};
    preset_.name = name;
    rule_ = RuleSection{};
    rule_.rule.name = name;
    rule_.section = section_;
    layout_ = layouts::Layout{};
    layout_.name = name;
    return true;
  }

  void ReadEntry(const Line& line) {
    if (mode_ == Mode::kSkipped) return;
    if (mode_ == Mode::kNoSection) {
      AddFault(line, line.key, line.value,
               u"ключ вне раздела: сначала нужен заголовок [preset ИМЯ], "
               u"[rule ИМЯ], [layout ИМЯ] или [keys]");
      return;
    }
    const KeyRow<layouts::Layout>* layoutRow =
        mode_ == Mode::kLayout ? FindKey(LayoutKeys(), line.key) : nullptr;
    const bool repeats = layoutRow && layoutRow->showEach;
    if (const Seen* earlier = SeenNamed(sectionKeys_, line.key);
        earlier && !repeats) {
      AddFault(line, line.key, line.value,
               u"ключ уже задан в этом разделе (" + LineWord(earlier->line) +
                   u"); это значение не действует");
      return;
    }
    sectionKeys_.push_back({line.key, line.number});
    if (mode_ == Mode::kPreset)
      ReadKey(line, PresetKeys(), preset_);
    else if (mode_ == Mode::kRule)
      ReadKey(line, RuleKeys(), rule_.rule);
    else if (mode_ == Mode::kLayout)
      ReadKey(line, LayoutKeys(), layout_);
    else
      ReadKey(line, ResidentKeys(), settings_.keys);
  }

  // In a section that can be left out every bad value but a hotkey's
  // leaves it out; elsewhere the key keeps what it had.
  template <typename Values>
  void ReadKey(const Line& line, std::span<const KeyRow<Values>> rows,
               Values& values) {
    const KeyRow<Values>* row = FindKey(rows, line.key);
    if (!row)
      return AddFault(line, line.key, line.value,
                      u"неизвестный ключ: " + Text(words_->owner) +
                          u" бывают " + KeyNames(rows));
    const bool leavesOut = !row->hotkey && mode_ != Mode::kKeys;
    if (line.value.empty() && leavesOut)
      return LeaveOut(line.number, line.key, line.value, u"пустое значение");
    if (line.value.empty() && row->hotkey)
      return AddFault(line, line.key, line.value, u"пустое значение");
    std::optional<Text> why = row->read(line.value, values);
    if (!why) {
      if (row->hotkey)
        wanted_.push_back(
            {line.number, line.key, line.value, &(values.*row->hotkey)});
    } else if (leavesOut) {
      LeaveOut(line.number, line.key, line.value, *why);
    } else {
      AddFault(line, line.key, line.value,
               *why + (row->hotkey ? Text(u"; клавиша не назначена")
                                   : u"; остаётся " + row->show({}).text));
    }
  }

  // The faults of what the section lacks, at its header.
  template <typename Values>
  void CheckRequired(std::span<const KeyRow<Values>> rows) {
    for (const KeyRow<Values>& row : rows)
      if (row.required && !SeenNamed(sectionKeys_, row.key))
        LeaveOut(headerLine_, row.key, {}, u"нет ключа " + Text(row.key));
  }

  void FinishRule() {
    const bool hasMatch =
        std::ranges::any_of(sectionKeys_, [](const Seen& key) {
          const KeyRow<Rule>* row = FindKey(RuleKeys(), key.name);
          return row && row->kind == ValueKind::kMatch;
        });
    if (!hasMatch)
      LeaveOut(headerLine_, {}, {},
               u"нет ни одного из ключей " +
                   KeyNames(RuleKeys(), ValueKind::kMatch) +
                   u": правило подошло бы любому окну");
    CheckRequired(RuleKeys());
    if (const Seen* key = SeenNamed(sectionKeys_, u"preset"))
      rule_.presetKey = *key;
    rule_.leftOut = leftOut_;
    rules_.push_back(std::move(rule_));
  }

  void FinishPreset() {
    CheckRequired(PresetKeys());
    if (leftOut_) {
      settings_.leftOut.push_back({preset_.name, headerLine_, leftOutWhy_});
      return;
    }
    TakeHotkeys(u"пресету " + Quoted(preset_.name));
    settings_.presets.push_back(std::move(preset_));
  }

  void FinishLayout() {
    CheckRequired(LayoutKeys());
    if (leftOut_) return;
    TakeHotkeys(u"расположению " + Quoted(layout_.name));
    settings_.layouts.push_back(std::move(layout_));
  }

  // Gives each hotkey the section asked for to it, unless an earlier
  // section holds it. `owner` names the section; empty, the key does.
  void TakeHotkeys(const Text& owner) {
    for (const WantedKey& wanted : wanted_) {
      const Text holder =
          owner.empty() ? u"ключу " + wanted.key + u" раздела [keys]" : owner;
      const auto taken = std::ranges::find_if(taken_, [&](const auto& each) {
        return each.first == **wanted.slot;
      });
      if (taken == taken_.end()) {
        taken_.push_back({**wanted.slot, holder});
        continue;
      }
      AddFault(wanted.line, wanted.key, wanted.value,
               HotkeyText(taken->first) + u" уже назначена: " + taken->second +
                   u"; клавиша не назначена");
      wanted.slot->reset();
    }
  }

  void FinishSection() {
    if (mode_ == Mode::kRule) FinishRule();
    if (mode_ == Mode::kPreset) FinishPreset();
    if (mode_ == Mode::kLayout) FinishLayout();
    if (mode_ == Mode::kKeys) TakeHotkeys({});
    wanted_.clear();
    sectionKeys_.clear();
    mode_ = Mode::kNoSection;
  }

  // Gives each rule the preset it names, by the preset's own spelling of
  // the name, and keeps the rules that load, in the file's order.
  void TakeRules() {
    for (RuleSection& section : rules_) {
      Rule& rule = section.rule;
      if (!rule.preset.empty()) {
        const Text why = PresetFault(rule.preset);
        if (!why.empty()) {
          section.leftOut = true;
          AddFault(section.presetKey.line, section.presetKey.name, rule.preset,
                   why + u"; правило " + Quoted(rule.name) + u" не загружено",
                   &section.section);
        }
      }
      if (!section.leftOut) settings_.rules.push_back(std::move(rule));
    }
  }

  // Why a rule cannot have the preset of this name, empty when it can: then
  // the name becomes the preset's own spelling.
  Text PresetFault(Text& name) {
    if (const Preset* preset = FindPreset(settings_.presets, name)) {
      name = preset->name;
      return {};
    }
    if (const LeftOut* left = FindLeftOut(settings_.leftOut, name))
      return u"пресет " + Quoted(left->name) + u" (" + LineWord(left->line) +
             u") не загружен из-за своих ошибок";
    return u"в файле нет пресета " + Quoted(name);
  }

  Settings settings_;
  Mode mode_ = Mode::kNoSection;
  const SectionWords* words_ = &kKeysWords;
  Text section_;
  Text name_;  // of the preset or the rule being read
  int headerLine_ = 0;
  bool leftOut_ = false;
  Text leftOutWhy_;
  Preset preset_;
  RuleSection rule_;
  layouts::Layout layout_;
  std::vector<Seen> presetNames_;
  std::vector<Seen> ruleNames_;
  std::vector<Seen> layoutNames_;
  std::vector<RuleSection> rules_;
  std::vector<Seen> sectionKeys_;
  std::optional<int> keysLine_;
  std::vector<std::pair<Hotkey, Text>> taken_;
  std::vector<WantedKey> wanted_;
};

}  // namespace

Settings ReadSettings(std::string_view bytes) { return Reader().Read(bytes); }

}  // namespace presets
