/*
 * Checks the settings reader against small ini texts held in memory. Tables pair the bytes of a
 * file with what must come out of ReadSettings: presets or rules, plus faults known by their line,
 * key and a piece of their Russian explanation. Well-formed texts must read equal to presets built
 * field by field and give no fault, while damaged ones must lose no more than the fault itself
 * costs. The later tests cover the message built from a fault, the built-in template, and the
 * record of presets that were left out. The tests share builders but no state, so their order does
 * not matter.
 */
#include "core/presets/settings_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/utf8.h"
#include "core/presets/fault_text.h"
#include "core/presets/settings_template.h"

namespace presets {

// So that a rule that reads wrong shows what it read.
void PrintTo(const Rule& rule, std::ostream* out) {
  // Prints an optional match only when it is set, so a key that was absent from the file looks
  // different from one that was read as an empty string.
  const auto field = [&](const char* key,
                         const std::optional<std::u16string>& value) {
    if (value) *out << ", " << key << "=" << text::EncodeUtf8(*value);
  };
  *out << "rule " << text::EncodeUtf8(rule.name)
       << ": preset=" << text::EncodeUtf8(rule.preset);
  field("process", rule.process);
  field("title", rule.title);
  field("title-has", rule.titleHas);
  field("class", rule.windowClass);
  *out << ", existing=" << rule.existing << ", dialogs=" << rule.dialogs
       << ", settle=" << rule.settleMs;
}

}  // namespace presets

namespace {

using namespace std::string_literals;
using presets::Hotkey;
using presets::Length;
using presets::Preset;
using presets::ReadSettings;
using presets::Settings;
using presets::SizeSpec;
using sizing::Box;

// The flag in each length is false for pixels and true for a percentage, as in {50, true} for 50%
// in Cycling().
SizeSpec Pixels(std::int32_t w, std::int32_t h) {
  return {{w, false}, {h, false}};
}

// Leaves the remaining fields at their defaults. Since whole presets are compared, a case built on
// this also checks that the reader does not touch what the file did not write.
Preset Sized(std::u16string name, std::vector<SizeSpec> sizes) {
  Preset preset;
  preset.name = std::move(name);
  preset.sizes = std::move(sizes);
  return preset;
}

// A text that must read without a single fault; the presets are compared in the order of the file.
struct GoodFile {
  const char* what;
  std::string bytes;
  std::vector<Preset> presets;
};

// The one answer for two differently written files in the table below. restoreWritten is set
// beside restore because both files write that key: a preset that says nothing of it must differ
// from one that does.
Preset Full() {
  Preset p = Sized(u"Запись 720p", {Pixels(1280, 720)});
  p.box = Box::kClient;
  p.place = winsys::Point{-10, 20};
  p.lessTaskbar = true;
  p.restore = false;
  p.restoreWritten = true;
  p.hotkey = Hotkey{presets::kModCtrl | presets::kModAlt, '1'};
  return p;
}

// Three sizes in the order they are listed, with pixels and percentages mixed in one cycle. The
// place bottom-right comes out as kEnd on both axes of the work area.
Preset Cycling() {
  Preset p =
      Sized(u"Три",
            {Pixels(1280, 720), Pixels(1600, 900), {{50, true}, {100, true}}});
  p.place = sizing::InWorkArea{sizing::Align::kEnd, sizing::Align::kEnd};
  return p;
}

TEST(SettingsReaderTest, ReadsWellFormedFilesOfEveryShape) {
  // Spelling must not change the result: $500 x $2D0 is hexadecimal for 1280 by 720, and in
  // 0x500x0x2D0 the separator is the x between the two numbers, not one from a 0x prefix. A header
  // ends at its last bracket, so "[preset c] ;d]" names the preset "c] ;d", while in "[preset F]
  // ; for recording" the tail is a comment. The [keys] section between two presets must neither
  // end up in the first nor disturb their order.
  const GoodFile cases[] = {
      {"empty", "", {}},
      {"comments and blanks only", "; one\n# two\n\n   \n", {}},
      {"every key",
       "[preset Запись 720p]\nsize = 1280x720\nbox = client\n"
       "place = -10,20\ntaskbar = yes\nrestore = no\nhotkey = Ctrl+Alt+1\n",
       {Full()}},
      {"byte-order mark, CRLF, tabs, letter case",
       "\xEF\xBB\xBF[PRESET\tЗапись 720p ]\r\n\tSIZE\t=\t$500 x $2D0\r\n"
       "Box = CLIENT\r\nplace=-10, 20\r\ntaskbar = Yes\r\nrestore = NO\r\n"
       "hotkey = alt + ctrl + 1",
       {Full()}},
      {"a cycling list of pixels and percentages, Cyrillic х",
       "[preset Три]\nsize = 1280x720, 1600 х 900,50% x 100%\n"
       "place = bottom-right\n",
       {Cycling()}},
      {"hexadecimal with x on both sides of the separator",
       "[preset hex]\nsize = 0x500x0x2D0\n",
       {Sized(u"hex", {Pixels(1280, 720)})}},
      {"two presets in order, a [keys] section between",
       "[preset b]\nsize=10x20\n[keys]\nundo = Ctrl+Alt+Z\n"
       "[preset a]\nsize=30x40\n",
       {Sized(u"b", {Pixels(10, 20)}), Sized(u"a", {Pixels(30, 40)})}},
      {"a comment after a header, and a name that holds ] ;",
       "[preset F]  ; for recording\n size = 1x2\n[preset b] #x\nsize=3x4\n"
       "[preset c] ;d]\nsize = 5x6\n[preset e]f] ; g\nsize = 7x8\n",
       {Sized(u"F", {Pixels(1, 2)}), Sized(u"b", {Pixels(3, 4)}),
        Sized(u"c] ;d", {Pixels(5, 6)}), Sized(u"e]f", {Pixels(7, 8)})}},
  };
  for (const GoodFile& c : cases) {
    // The bytes go in as they are, mark and line ends included, because dealing with these is part
    // of what is tested.
    const Settings read = ReadSettings(c.bytes);
    EXPECT_EQ(read.presets, c.presets) << c.what;
    // Reports each unexpected fault by its text instead of checking for an empty list, so a
    // failure tells which line was misread and why.
    for (const presets::Fault& fault : read.faults)
      ADD_FAILURE() << c.what << ": "
                    << text::EncodeUtf8(presets::FaultText(u"", fault));
  }
}

// The keys of the resident program live in [keys] and load with no preset in the file. notify is
// not written here, so it must keep its default, kProblems.
TEST(SettingsReaderTest, ReadsTheResidentProgramsKeys) {
  const Settings read =
      ReadSettings("[keys]\nundo = Ctrl+Alt+Z\nmenu = Win+F12\n");
  EXPECT_EQ(read.keys.undo,
            (Hotkey{presets::kModCtrl | presets::kModAlt, 'Z'}));
  // F12 is stored as the virtual-key code 0x7B, whereas letters and digits are stored as their own
  // capital character, such as 'Z' above.
  EXPECT_EQ(read.keys.menu, (Hotkey{presets::kModWin, 0x7B}));
  EXPECT_EQ(read.keys.notify, presets::Notify::kProblems);
  EXPECT_TRUE(read.faults.empty());
}

TEST(SettingsReaderTest, ReadsWhenTheResidentProgramTells) {
  // The mixed letter case is deliberate: the words are matched without regard to it.
  const std::pair<const char*, presets::Notify> cases[] = {
      {"problems", presets::Notify::kProblems},
      {"ALL", presets::Notify::kAll},
      {"None", presets::Notify::kNone},
  };
  for (const auto& [value, notify] : cases) {
    const Settings read =
        ReadSettings(std::string("[keys]\nnotify = ") + value + "\n");
    EXPECT_EQ(read.keys.notify, notify) << value;
    EXPECT_TRUE(read.faults.empty()) << value;
  }
  // An unknown word costs only itself: notify stays at its default and one fault is given. Its
  // line is 2 because lines count from 1 and [keys] is the first.
  const Settings bad = ReadSettings("[keys]\nnotify = always\n");
  EXPECT_EQ(bad.keys.notify, presets::Notify::kProblems);
  ASSERT_EQ(bad.faults.size(), 1u);
  EXPECT_EQ(bad.faults[0].line, 2);
  EXPECT_EQ(bad.faults[0].key, u"notify");
  EXPECT_NE(bad.faults[0].why.find(u"problems, all или none"),
            std::u16string::npos);
}

// What a fault must show. The key is empty when the fault concerns a header or a line as a whole,
// and whyPart need only occur somewhere in the explanation, so the wording around it may change
// freely.
struct ExpectedFault {
  int line;
  std::u16string key;
  std::u16string whyPart;
};

// A damaged text, the names that must survive it, and the faults in the order they must be listed.
struct BadFile {
  const char* what;
  std::string bytes;
  std::vector<std::u16string> loaded;  // the presets that still load
  std::vector<ExpectedFault> faults;
  // Left empty, it makes the hotkey loop run zero times, so only the cases about hotkeys have to
  // fill it. Its entries follow the order of the loaded presets, not of the sections in the text.
  std::vector<bool> withHotkey = {};  // per loaded preset, when checked
};

// The weight of a fault depends on the key. An unknown key, a repeated key or a bad hotkey keeps
// the preset, while a bad size, box, place or yes/no leaves it out.
TEST(SettingsReaderTest, NamesEveryFaultWithItsLineAndKeyAndLosesNothingElse) {
  const BadFile cases[] = {
      {"an unknown key keeps the preset",
       "[preset a]\nsize = 1x1\ncolour = red\n",
       {u"a"},
       {{3, u"colour", u"неизвестный ключ"}}},
      {"a size the number rule does not read",
       "[preset a]\nsize = 12ab x 5\n[preset b]\nsize = 1x1\n",
       {u"b"},
       {{2, u"size", u"не читается"}}},
      {"a height that begins with x after the separator",
       "[preset a]\nsize = 1x1, 640xx480\n[preset b]\nsize = 50%xx1E0\n",
       {},
       {{2, u"size", u"«x480» начинается с x"},
        {4, u"size", u"«x1E0» начинается с x"}}},
      {"a number past 32 bits",
       "[preset a]\nsize = 99999999999x1\n",
       {},
       {{2, u"size", u"не читается"}}},
      {"0x0",
       "[preset a]\nsize = 0x0\n",
       {},
       {{2, u"size", u"не больше нуля"}}},
      {"a negative size",
       "[preset a]\nsize = 100x-5\n",
       {},
       {{2, u"size", u"не больше нуля"}}},
      {"150%",
       "[preset a]\nsize = 150% x 50%\n",
       {},
       {{2, u"size", u"вне 1-100"}}},
      {"0%", "[preset a]\nsize = 50% x 0%\n", {}, {{2, u"size", u"вне 1-100"}}},
      {"an empty value",
       "[preset a]\nsize =\n",
       {},
       {{2, u"size", u"пустое значение"}}},
      {"an empty item of a list",
       "[preset a]\nsize = 1x1,,2x2\n",
       {},
       {{2, u"size", u"пустой размер"}}},
      {"no size at all",
       "[preset a]\nbox = client\n",
       {},
       {{1, u"size", u"нет ключа size"}}},
      {"a bad box leaves the preset out",
       "[preset a]\nsize = 1x1\nbox = inner\n",
       {},
       {{3, u"box", u"outer, client или visible"}}},
      {"a bad place",
       "[preset a]\nsize = 1x1\nplace = middle\n",
       {},
       {{3, u"place", u"не читается"}}},
      {"a bad yes or no",
       "[preset a]\nsize = 1x1\ntaskbar = maybe\n",
       {},
       {{3, u"taskbar", u"yes или no"}}},
      {"a hotkey with two keys keeps the preset without it",
       "[preset a]\nsize = 1x1\nhotkey = Ctrl+A+B\n",
       {u"a"},
       {{3, u"hotkey", u"больше одной клавиши"}},
       {false}},
      {"a key name that does not exist",
       "[preset a]\nsize = 1x1\nhotkey = Ctrl+Enter\n",
       {u"a"},
       {{3, u"hotkey", u"нет клавиши «Enter»"}},
       {false}},
      {"two presets on one hotkey: the first keeps it",
       "[preset a]\nsize = 1x1\nhotkey = Ctrl+Alt+1\n"
       "[preset b]\nsize = 2x2\nhotkey = alt+ctrl+1\n",
       {u"a", u"b"},
       {{6, u"hotkey", u"уже назначена: пресету «a»"}},
       {true, false}},
      {"a preset's hotkey taken by [keys] before it",
       "[keys]\nmenu = Ctrl+M\n[preset a]\nsize = 1x1\nhotkey = ctrl+m\n",
       {u"a"},
       {{5, u"hotkey", u"ключу menu раздела [keys]"}},
       {false}},
      {"a left-out preset does not hold its hotkey",
       "[preset a]\nsize = 0x0\nhotkey = Ctrl+1\n"
       "[preset b]\nsize = 1x1\nhotkey = Ctrl+1\n",
       {u"b"},
       {{2, u"size", u"не больше нуля"}},
       {true}},
      {"a duplicate name, differing only in letter case",
       "[preset Запись]\nsize = 1x1\n[preset ЗАПИСЬ]\nsize = 2x2\n",
       {u"Запись"},
       {{3, u"", u"уже есть (строка 1"}}},
      {"a duplicate key: the first value holds",
       "[preset a]\nsize = 1x1\nsize = 2x2\n",
       {u"a"},
       {{3, u"size", u"уже задан в этом разделе (строка 2)"}}},
      {"a line that is no key = value",
       "[preset a]\nsize = 1x1\njust words\n= 5\n",
       {u"a"},
       {{3, u"", u"не вида «ключ = значение»"},
        {4, u"", u"не вида «ключ = значение»"}}},
      {"a key before any section",
       "size = 1x1\n[preset a]\nsize = 1x1\n",
       {u"a"},
       {{1, u"size", u"вне раздела"}}},
      {"an unknown section is passed over whole",
       "[window]\nsize = 0x0\n[preset a]\nsize = 1x1\n",
       {u"a"},
       {{1, u"", u"неизвестный раздел"}}},
      {"a header without its bracket hides its keys from the last section",
       "[preset a]\nsize = 1x1\n[preset b\nsize = 2x2\nsize = 3x3\n",
       {u"a"},
       {{3, u"", u"без закрывающей"}}},
      {"a preset without a name",
       "[preset ]\nsize = 1x1\n",
       {},
       {{1, u"", u"нет имени"}}},
      {"a second [keys]",
       "[keys]\nundo=Ctrl+U\n[KEYS]\nundo=Ctrl+V\n",
       {},
       {{3, u"", u"уже был (строка 1)"}}},
      {"an unknown key of [keys]",
       "[keys]\nnotice = all\n",
       {},
       {{2, u"notice", u"undo, menu и notify"}}},
      {"a size given twice in one cycle leaves the preset out",
       "[preset a]\nsize = 400x300, 400 x 300, 500x400\n[preset b]\n"
       "size = 50% x 50%, 10x10, 50%x50%\n[preset c]\nsize = 400x300, "
       "500x400\n",
       {u"c"},
       {{2, u"size", u"«400 x 300» дан в списке дважды"},
        {4, u"size", u"«50%x50%» дан в списке дважды"}}},
      {"a NUL is a fault, never a blank",
       "[preset a]\nsize = 640x480\0\n[preset b]\nsize = 2x2\n\0\0\0\n"
       "[preset c\0]\nsize = 3x3\n"s,
       {u"b"},
       {{1, u"size", u"нет ключа size"},
        {2, u"", u"нулевой байт"},
        {5, u"", u"нулевой байт"},
        {6, u"", u"нулевой байт"}}},
      {"a line that is not UTF-8 is still read",
       "[preset a]\nsize = 1x1\n; \xFF\xFE comment\n[preset b\xC0]\nsize=2x2\n",
       {u"a", u"b\uFFFD"},
       {{3, u"", u"не в кодировке UTF-8"}, {4, u"", u"не в кодировке UTF-8"}}},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.what);
    const Settings read = ReadSettings(c.bytes);
    std::vector<std::u16string> names;
    // Names are enough here, since the values of presets are compared in full by the well-formed
    // cases. Their order counts too.
    for (const Preset& preset : read.presets) names.push_back(preset.name);
    EXPECT_EQ(names, c.loaded);
    // Fatal, because the loop below indexes both lists by the same i.
    ASSERT_EQ(read.faults.size(), c.faults.size());
    for (std::size_t i = 0; i < c.faults.size(); ++i) {
      EXPECT_EQ(read.faults[i].line, c.faults[i].line) << i;
      EXPECT_EQ(read.faults[i].key, c.faults[i].key) << i;
      EXPECT_NE(read.faults[i].why.find(c.faults[i].whyPart),
                std::u16string::npos)
          << i;
    }
    for (std::size_t i = 0; i < c.withHotkey.size(); ++i)
      EXPECT_EQ(read.presets[i].hotkey.has_value(), c.withHotkey[i]) << i;
  }
}

// Sets the three fields that most cases write and leaves the others at their defaults. process is
// always set, so a rule without one has to be built by hand.
presets::Rule RuleFor(std::u16string name, std::u16string preset,
                      std::u16string process) {
  presets::Rule rule;
  rule.name = std::move(name);
  rule.preset = std::move(preset);
  rule.process = std::move(process);
  return rule;
}

// A rule with each of its keys written, the flags and the delay included. Both title and title-has
// are set, since a rule may carry the two together.
presets::Rule EveryMatch() {
  presets::Rule rule = RuleFor(u"Браузер", u"Запись", u"notepad.exe");
  rule.title = u"Без имени - Блокнот";
  rule.titleHas = u"блокнот";
  rule.windowClass = u"Notepad";
  rule.existing = true;
  rule.dialogs = true;
  rule.settleMs = 1500;
  return rule;
}

// The counterpart of BadFile for rules. One table holds good and bad texts alike, since rules are
// compared whole and an empty fault list says that nothing was wrong.
struct RuleFile {
  const char* what;
  std::string bytes;
  std::vector<presets::Rule> rules;  // as they load, in order
  std::vector<ExpectedFault> faults;
};

TEST(SettingsReaderTest, ReadsRulesAndNamesTheirFaults) {
  const std::string preset = "[preset Запись]\nsize = 1280x720\n";
  // A rule's preset is looked up once the whole file is read, so a rule may stand before its
  // preset. The name is matched without regard to letter case and stored as the preset's header
  // spells it: ЗАПИСЬ becomes Запись, while the process stays as written. A rule with no process,
  // title or class would fit any window and is refused. A rule may share its name with a preset,
  // but not with another rule.
  const RuleFile cases[] = {
      {"every key",
       preset + "[rule Браузер]\npreset = Запись\nprocess = notepad.exe\n"
                "title = Без имени - Блокнот\ntitle-has = блокнот\n"
                "class = Notepad\nexisting = yes\ndialogs = yes\n"
                "settle = 1500\n",
       {EveryMatch()},
       {}},
      {"letter case: the preset's own spelling, the process as given",
       preset + "[RULE\tb ]\nPreset = ЗАПИСЬ\nPROCESS = Notepad\n"
                "Existing = NO\n",
       {RuleFor(u"b", u"Запись", u"Notepad")},
       {}},
      {"a rule before its preset, rules in the file's order",
       "[rule z]\npreset = Запись\nprocess = a\n" + preset +
           "[rule Запись]\npreset = Запись\nprocess = b\n",
       {RuleFor(u"z", u"Запись", u"a"), RuleFor(u"Запись", u"Запись", u"b")},
       {}},
      {"only a class",
       preset + "[rule c]\npreset = Запись\nclass = Chrome_WidgetWin_1\n",
       {[] {
         // Built by hand because RuleFor sets process, and a process set to an empty string is not
         // equal to one that was never set.
         presets::Rule rule;
         rule.name = u"c";
         rule.preset = u"Запись";
         rule.windowClass = u"Chrome_WidgetWin_1";
         return rule;
       }()},
       {}},
      {"no key of what windows it is for",
       preset + "[rule r]\npreset = Запись\nexisting = yes\n",
       {},
       {{3, u"", u"подошло бы любому окну; правило «r» не загружено"}}},
      {"no preset",
       "[rule r]\nprocess = a\n",
       {},
       {{1, u"preset", u"нет ключа preset; правило «r» не загружено"}}},
      {"a preset that the file does not have",
       preset + "[rule r]\npreset = Запис\nprocess = a\n",
       {},
       {{4, u"preset", u"в файле нет пресета «Запис»; правило «r»"}}},
      {"a preset left out for its own faults",
       "[preset bad]\nsize = 0x0\n[rule r]\npreset = BAD\nprocess = a\n",
       {},
       {{2, u"size", u"не больше нуля"},
        {4, u"preset", u"пресет «bad» (строка 1) не загружен из-за своих"}}},
      {"a repeated key keeps its first value",
       preset + "[rule r]\npreset = Запись\nprocess = a\nprocess = b\n",
       {RuleFor(u"r", u"Запись", u"a")},
       {{6, u"process", u"уже задан в этом разделе (строка 5)"}}},
      {"an unknown key is passed over",
       preset + "[rule r]\npreset = Запись\nprocess = a\nhotkey = Ctrl+1\n",
       {RuleFor(u"r", u"Запись", u"a")},
       {{6, u"hotkey", u"у правила бывают preset, process"}}},
      {"an empty value of what windows it is for leaves the rule out",
       preset + "[rule r]\npreset = Запись\nprocess = a\ntitle =\n",
       {},
       {{6, u"title", u"пустое значение; правило «r» не загружено"}}},
      {"an empty preset",
       preset + "[rule r]\npreset =\nprocess = a\n",
       {},
       {{4, u"preset", u"пустое значение; правило «r»"}}},
      {"a bad existing",
       preset + "[rule r]\npreset = Запись\nprocess = a\nexisting = 1\n",
       {},
       {{6, u"existing", u"нужно yes или no"}}},
      {"a bad dialogs",
       preset + "[rule r]\npreset = Запись\nprocess = a\ndialogs = всё\n",
       {},
       {{6, u"dialogs", u"нужно yes или no"}}},
      {"settle 0 sizes once, by the number rule",
       preset + "[rule r]\npreset = Запись\nprocess = a\nsettle = $0\n",
       {[] {
         // The file says $0, so the delay takes the same hexadecimal form as a size. Zero is the
         // lowest value allowed; the 60001 of the next case is one past the highest.
         presets::Rule rule = RuleFor(u"r", u"Запись", u"a");
         rule.settleMs = 0;
         return rule;
       }()},
       {}},
      {"a settle past a minute",
       preset + "[rule r]\npreset = Запись\nprocess = a\nsettle = 60001\n",
       {},
       {{6, u"settle", u"нужно число миллисекунд от 0 до 60000"}}},
      {"a settle in seconds",
       preset + "[rule r]\npreset = Запись\nprocess = a\nsettle = 3s\n",
       {},
       {{6, u"settle", u"нужно число миллисекунд"}}},
      {"a repeated name, differing only in letter case",
       preset + "[rule Окно]\npreset = Запись\nprocess = a\n"
                "[rule ОКНО]\npreset = Запись\nprocess = b\n",
       {RuleFor(u"Окно", u"Запись", u"a")},
       {{6, u"", u"правило «Окно» уже есть (строка 3"}}},
      {"a rule without a name",
       preset + "[rule]\npreset = Запись\nprocess = a\n",
       {},
       {{3, u"", u"у правила нет имени"}}},
      {"a word that only begins like rule",
       preset + "[rules r]\npreset = Запись\nprocess = a\n",
       {},
       {{3, u"", u"[rule ИМЯ]"}}},
      {"faults of a late lookup stay in the order of lines",
       "[rule r]\npreset = x\nprocess = a\n[preset p]\nsize = 0x0\n",
       {},
       {{2, u"preset", u"нет пресета «x»"}, {5, u"size", u"не больше нуля"}}},
  };
  for (const RuleFile& c : cases) {
    SCOPED_TRACE(c.what);
    const Settings read = ReadSettings(c.bytes);
    // Compares whole rules, so a value that strays into a wrong field shows up. GoogleTest finds
    // the PrintTo above through the namespace of Rule and uses it to print both lists.
    EXPECT_EQ(read.rules, c.rules);
    // Stops this test when the counts differ, as the loop below would otherwise read past the
    // shorter list.
    ASSERT_EQ(read.faults.size(), c.faults.size());
    for (std::size_t i = 0; i < c.faults.size(); ++i) {
      EXPECT_EQ(read.faults[i].line, c.faults[i].line) << i;
      EXPECT_EQ(read.faults[i].key, c.faults[i].key) << i;
      // Prints the whole explanation on a mismatch, since the expected part alone would not show
      // what was said instead.
      EXPECT_NE(read.faults[i].why.find(c.faults[i].whyPart),
                std::u16string::npos)
          << text::EncodeUtf8(read.faults[i].why);
    }
  }
}

TEST(SettingsReaderTest, AFaultsMessageNamesTheFileLineSectionKeyValueAndWhy) {
  const Settings read = ReadSettings("\n[preset Запись]\nsize = 0x0\n");
  ASSERT_EQ(read.faults.size(), 1u);
  // Compares the full text, unlike the tables above, so this fixes the order of the parts: file,
  // line, section, key, value in quotes, reason, and what became of the preset.
  EXPECT_EQ(presets::FaultText(u"C:\\Пользователи\\sizer.ini", read.faults[0]),
            u"C:\\Пользователи\\sizer.ini, строка 3, [preset Запись], size = "
            u"«0x0»: размер «0x0» не больше нуля; пресет «Запись» не загружен");
}

TEST(SettingsReaderTest, ARulesFaultNamesItsSectionKeyAndValue) {
  const Settings read =
      ReadSettings("[rule Браузер]\npreset = Нет\nprocess = a\n");
  ASSERT_EQ(read.faults.size(), 1u);
  EXPECT_EQ(presets::FaultText(u"sizer.ini", read.faults[0]),
            u"sizer.ini, строка 2, [rule Браузер], preset = «Нет»: в файле нет "
            u"пресета «Нет»; правило «Браузер» не загружено");
}

// The template is itself read as a settings file, so an edit that breaks its syntax or drops its
// presets or hotkeys fails here.
TEST(SettingsReaderTest, TheTemplateReadsWholeWithPresetsAndKeys) {
  const std::string_view text = presets::SettingsTemplate();
  const Settings read = ReadSettings(text);
  for (const presets::Fault& fault : read.faults)
    ADD_FAILURE() << text::EncodeUtf8(presets::FaultText(u"", fault));
  EXPECT_FALSE(read.presets.empty());
  EXPECT_TRUE(read.keys.undo && read.keys.menu);
  // Holds when the first line break is CRLF. With no line break at all both searches return npos,
  // and npos + 1 wraps to 0, so the check fails then as well.
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
  // So that every Notepad shows its Russian comments right.
  EXPECT_TRUE(text.starts_with("\xEF\xBB\xBF; ")) << "the UTF-8 mark";
}

TEST(SettingsReaderTest,
     TheTemplatesExampleRuleLoadsOnceItsLinesAreUncommented) {
  // A copy, because the view returned by SettingsTemplate cannot be edited.
  std::string text(presets::SettingsTemplate());
  // Finds the line break before the commented header, so line + 1 is where that header's "; "
  // begins.
  std::size_t line = text.find("\n; [rule ");
  ASSERT_NE(line, std::string::npos);
  // Uncomments line by line until a line does not start with "; ", which ends the example. Each
  // pass erases the two characters after the break and moves to the next break. If the break is
  // the last character, line + 1 equals the size, which compare accepts and finds unequal.
  for (; line != std::string::npos && text.compare(line + 1, 2, "; ") == 0;
       line = text.find('\n', line + 1))
    text.erase(line + 1, 2);
  const Settings read = ReadSettings(text);
  for (const presets::Fault& fault : read.faults)
    ADD_FAILURE() << text::EncodeUtf8(presets::FaultText(u"", fault));
  // Together with the absence of faults this shows that the preset named by the example exists in
  // the template; otherwise the rule would not load.
  EXPECT_EQ(read.rules.size(), 1u);
}

// What names a preset (set --preset, a rule) learns from the reading why
// it did not load: its first section, and its first leaving-out fault.
TEST(SettingsReaderTest, NamesEachPresetLeftOutWithItsHeaderAndFirstFault) {
  const Settings read = ReadSettings(
      "[preset Good]\nsize = 10x10\n"
      "[preset Bad]\nbox = inner\nsize = 0x0\n"
      "[preset BAD]\nsize = 10x10\n"
      "[preset Sizeless]\nhotkey = Ctrl+Alt+1\n"
      "[preset Keyless]\nsize = 10x10\nhotkey = Ctrl+Nothing\n");
  const std::vector<presets::LeftOut> expected = {
      {u"Bad", 3, u"нет такой рамки «inner»: нужно outer, client или visible"},
      {u"Sizeless", 8, u"нет ключа size"},
  };
  EXPECT_EQ(read.leftOut, expected);
  // Compares addresses: the result points into the list passed in, so it is of use only while that
  // list lives unchanged. The lookup ignores letter case.
  EXPECT_EQ(presets::FindLeftOut(read.leftOut, u"bad"), &read.leftOut[0]);
  // Good was loaded, so it has no entry among those left out and the search gives null.
  EXPECT_EQ(presets::FindLeftOut(read.leftOut, u"good"), nullptr);
  // Index 1 also shows that exactly one preset, Good, comes before Keyless, so neither Bad nor BAD
  // was loaded.
  EXPECT_EQ(presets::FindPreset(read.presets, u"KEYLESS"), &read.presets[1]);
}

}  // namespace
