/*
 * Checks the two reports on the settings, lines for people from cli::PresetLines and JSON from
 * cli::PresetsJson, and that the help describes that JSON truly. Settings are made by running
 * presets::ReadSettings on the texts kFile and kRules, so the expected values depend on the
 * reader's defaults and normalising as well as on the report. The JSON is parsed back before it is
 * compared. The help tests take their key names from the schema tables and from the JSON itself,
 * so a key added to either must also be told in the help.
 */
#include "cli/presets_report.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <span>
#include <string>
#include <vector>

#include "base/utf8.h"
#include "cli/help.h"
#include "core/presets/settings_reader.h"
#include "core/presets/settings_schema.h"

namespace {

const char kFile[] =
    "[preset Запись]\n"
    "size = 1280x720, 50% x 100%\n"
    "box = client\n"
    "place = -8,20\n"
    "taskbar = yes\n"
    "hotkey = alt+ctrl+1\n"
    "[preset \"кавычки\"\\]\n"
    "size = 640x480\n"
    "restore = no\n"
    "[keys]\n"
    "undo = Ctrl+Alt+Z\n"
    "size = 0x0\n"
    "notify = all\n";

// Values come out in one normal form: alt+ctrl+1 as Ctrl+Alt+1, and 50% x 100% without spaces.
// Keys that are not given show their defaults, such as restore in the first preset and box in the
// second.
TEST(PresetsReportTest, OneLineAPresetWithEveryKeyAsTheFileWritesIt) {
  EXPECT_EQ(cli::PresetLines(presets::ReadSettings(kFile)),
            u"Запись: 1280x720, 50%x100%; рамка client; место -8,20; панель "
            u"задач да; восстановить да; клавиши Ctrl+Alt+1\n"
            u"\"кавычки\"\\: 640x480; рамка outer; место keep; панель задач "
            u"нет; восстановить нет; клавиши нет\n");
}

TEST(PresetsReportTest, JsonHoldsEveryPresetKeyAndFault) {
  const presets::Settings settings = presets::ReadSettings(kFile);
  const presets::SettingsLocation location{u"C:\\Пётр\\sizer.ini",
                                           presets::SettingsOrigin::kUser};
  // parse throws on malformed text, so a quote or backslash left unescaped in the path or a name
  // fails the test here.
  const nlohmann::json json = nlohmann::json::parse(
      text::EncodeUtf8(cli::PresetsJson(location, true, settings)));
  EXPECT_EQ(json["file"], "C:\\Пётр\\sizer.ini");
  EXPECT_EQ(json["exists"], true);
  ASSERT_EQ(json["presets"].size(), 2u);
  const nlohmann::json& first = json["presets"][0];
  EXPECT_EQ(first["name"], "Запись");
  // Each side has its own percent flag, and the number is kept as written: 50 and 100, not pixels.
  EXPECT_EQ(first["sizes"][1], (nlohmann::json{{"width", 50},
                                               {"height", 100},
                                               {"widthPercent", true},
                                               {"heightPercent", true}}));
  EXPECT_EQ(first["box"], "client");
  EXPECT_EQ(first["place"], "-8,20");
  EXPECT_EQ(first["taskbar"], true);
  EXPECT_EQ(first["restore"], true);
  EXPECT_EQ(first["hotkey"], "Ctrl+Alt+1");
  EXPECT_EQ(json["presets"][1]["name"], "\"кавычки\"\\");
  // A key combination that is not set is written as null, not as an empty string.
  EXPECT_TRUE(json["presets"][1]["hotkey"].is_null());
  EXPECT_EQ(json["keys"]["undo"], "Ctrl+Alt+Z");
  EXPECT_TRUE(json["keys"]["menu"].is_null());
  EXPECT_EQ(json["keys"]["notify"], "all");
  // Asserted before the first element is read.
  ASSERT_EQ(json["faults"].size(), 1u);
  EXPECT_EQ(json["faults"][0]["line"], 12);
  EXPECT_EQ(json["faults"][0]["section"], "keys");
  EXPECT_EQ(json["faults"][0]["key"], "size");
  EXPECT_EQ(json["faults"][0]["value"], "0x0");
}

// The first rule names its preset in lower case and is still reported with the preset's own
// spelling. The \x01 puts a control character into the second name; the escape ends there because
// the letter after it is Cyrillic, whereas a digit or a Latin a to f would be read as part of it.
const char kRules[] =
    "[preset Запись]\n"
    "size = 1x1\n"
    "[rule Блокнот]\n"
    "preset = запись\n"
    "process = notepad\n"
    "title = Без имени; Блокнот\n"
    "title-has = блокнот\n"
    "class = Notepad\n"
    "[rule Любое\x01окно]\n"
    "preset = Запись\n"
    "class = Chrome_WidgetWin_1\n"
    "existing = yes\n"
    "settle = 0\n";

TEST(PresetsReportTest, RulesFollowThePresetsOneLineEachWithOnlyTheirMatches) {
  const std::u16string lines = cli::PresetLines(presets::ReadSettings(kRules));
  // Skips the preset's own line, the first one, leaving the two rules. The control character 1 is
  // shown as its visible symbol, U+2401, so it cannot disturb a terminal; the settle time not
  // given shows as 3000.
  EXPECT_EQ(lines.substr(lines.find(u'\n') + 1),
            u"правило Блокнот: пресет Запись; процесс «notepad»; заголовок "
            u"«Без имени; Блокнот»; в заголовке «блокнот»; класс «Notepad»; к "
            u"уже открытым нет; и к диалогам нет; присмотр, мс 3000\n"
            u"правило Любое\u2401окно: пресет Запись; класс "
            u"«Chrome_WidgetWin_1»; к уже открытым да; и к диалогам нет; "
            u"присмотр, мс 0\n");
}

TEST(PresetsReportTest, JsonHoldsEveryRuleWithNullForAMatchNotGiven) {
  const nlohmann::json json = nlohmann::json::parse(text::EncodeUtf8(
      cli::PresetsJson({u"sizer.ini", presets::SettingsOrigin::kGiven}, true,
                       presets::ReadSettings(kRules))));
  // Comparing whole arrays also fails on a key that should not be there, though not on the order
  // of keys. Unlike the lines, the JSON keeps the control character itself, as an escape.
  EXPECT_EQ(json["rules"], nlohmann::json::parse(R"([
              {"name": "Блокнот", "preset": "Запись", "process": "notepad",
               "title": "Без имени; Блокнот", "titleHas": "блокнот",
               "class": "Notepad", "existing": false, "dialogs": false,
               "settle": 3000},
              {"name": "Любое\u0001окно", "preset": "Запись", "process": null,
               "title": null, "titleHas": null,
               "class": "Chrome_WidgetWin_1", "existing": true, "dialogs": false,
               "settle": 0}])"));
  // Shows that the reader took each line of kRules, so the rules above are complete.
  EXPECT_TRUE(json["faults"].empty());
}

// The help of `presets` is made from the schema, that of `layouts` written
// by hand: each key of the schema must be in them, as the JSON names it.
template <typename Values>
void ExpectHelpNames(std::span<const presets::KeyRow<Values>> rows,
                     cli::Verb verb = cli::Verb::kPresets) {
  // The key is searched for with its quotes, so titleHas cannot stand in for title.
  const std::u16string help = cli::HelpText(verb);
  for (const presets::KeyRow<Values>& row : rows)
    EXPECT_NE(help.find(u"\"" + std::u16string(row.json) + u"\""),
              std::u16string::npos)
        << text::EncodeUtf8(row.json);
}

TEST(PresetsReportTest, TheHelpNamesEveryKeyOfEverySectionAsJsonDoes) {
  ExpectHelpNames(presets::PresetKeys());
  ExpectHelpNames(presets::RuleKeys());
  ExpectHelpNames(presets::ResidentKeys());
  ExpectHelpNames(presets::LayoutKeys(), cli::Verb::kLayouts);
}

// Every key of the JSON in its order, depth first; an array by its first
// element.
void AddKeys(const nlohmann::ordered_json& json,
             std::vector<std::string>& keys) {
  // An empty array adds nothing, so its elements' keys would go unseen; the caller must supply at
  // least one element in each array of objects.
  if (json.is_array() && !json.empty()) AddKeys(json.front(), keys);
  if (!json.is_object()) return;
  for (const auto& [key, value] : json.items()) {
    // The key goes in before those nested in its value, which gives the order in which they appear
    // in the text.
    keys.push_back(key);
    AddKeys(value, keys);
  }
}

// The help's account of the JSON names its keys in quotes, as the JSON
// writes them, in the same order and nesting, and every section's keys are
// in its list of what a section shows.
TEST(PresetsReportTest, TheHelpGivesTheJsonsKeysInTheirOrder) {
  // kFile has presets and a fault but no rule, so one is added to give the rules array an element
  // to take keys from.
  const presets::Settings settings = presets::ReadSettings(
      std::string(kFile) +
      "[rule Блокнот]\npreset = Запись\nprocess = notepad\n");
  ASSERT_FALSE(settings.rules.empty());
  ASSERT_FALSE(settings.faults.empty());
  std::vector<std::string> written;
  // ordered_json keeps the keys as written; plain json would sort them and lose the order being
  // checked.
  AddKeys(
      nlohmann::ordered_json::parse(text::EncodeUtf8(cli::PresetsJson(
          {u"sizer.ini", presets::SettingsOrigin::kGiven}, true, settings))),
      written);
  const std::string help = text::EncodeUtf8(cli::HelpText(cli::Verb::kPresets));
  const std::size_t from = help.find("JSON — объект");
  const std::size_t to = help.find("}]};", from);
  // Covers both searches: if the start is not found, the search for the end begins past the text
  // and finds nothing either.
  ASSERT_NE(to, std::string::npos) << help;
  std::vector<std::string> told;
  // Steps from one quoted word to the next. With "a", "b" the first quotes are at 0 and 2, giving
  // a; open then moves to 2, so the next search starts at 3 and finds the opening quote of b, not
  // the closing one of a.
  for (std::size_t open = help.find('"', from); open < to;
       open = help.find('"', open + 1)) {
    const std::size_t close = help.find('"', open + 1);
    told.push_back(help.substr(open + 1, close - open - 1));
    open = close;
  }
  EXPECT_EQ(told, written) << help;
  // The help of these sections is built from the rows, so an empty text would leave a key named
  // but unexplained.
  for (const auto& row : presets::PresetKeys())
    EXPECT_FALSE(row.help.empty()) << text::EncodeUtf8(row.key);
  for (const auto& row : presets::RuleKeys())
    EXPECT_FALSE(row.help.empty()) << text::EncodeUtf8(row.key);
}

}  // namespace
