#include "cli/presets_report.h"

#include "base/text.h"
#include "cli/text_format.h"
#include "core/presets/fault_text.h"
#include "core/presets/preset_values.h"

namespace cli {

namespace {

using Text = std::u16string;

const char16_t* YesNoWord(bool value) { return value ? u"да" : u"нет"; }
const char16_t* Boolean(bool value) { return value ? u"true" : u"false"; }

Text HotkeyJson(const std::optional<presets::Hotkey>& hotkey) {
  return hotkey ? JsonString(presets::HotkeyText(*hotkey)) : Text(u"null");
}

Text SizeJson(const presets::SizeSpec& size) {
  return u"{\"width\": " + text::IntToStr(size.width.value) +
         u", \"height\": " + text::IntToStr(size.height.value) +
         u", \"widthPercent\": " + Boolean(size.width.percent) +
         u", \"heightPercent\": " + Boolean(size.height.percent) + u"}";
}

Text PresetJson(const presets::Preset& preset) {
  Text sizes;
  for (const presets::SizeSpec& size : preset.sizes)
    sizes += (sizes.empty() ? u"" : u", ") + SizeJson(size);
  return u"{\"name\": " + JsonString(preset.name) + u", \"sizes\": [" + sizes +
         u"], \"box\": " + JsonString(presets::BoxText(preset.box)) +
         u", \"place\": " + JsonString(presets::PlaceText(preset.place)) +
         u", \"taskbar\": " + Boolean(preset.lessTaskbar) + u", \"restore\": " +
         Boolean(preset.restore) + u", \"hotkey\": " +
         HotkeyJson(preset.hotkey) + u"}";
}

Text OptionalJson(const std::optional<Text>& text) {
  return text ? JsonString(*text) : Text(u"null");
}

Text RuleJson(const presets::Rule& rule) {
  return u"{\"name\": " + JsonString(rule.name) + u", \"preset\": " +
         JsonString(rule.preset) + u", \"process\": " +
         OptionalJson(rule.process) + u", \"title\": " +
         OptionalJson(rule.title) + u", \"titleHas\": " +
         OptionalJson(rule.titleHas) + u", \"class\": " +
         OptionalJson(rule.windowClass) + u", \"existing\": " +
         Boolean(rule.existing) + u"}";
}

// "правило NAME: пресет P; процесс «notepad»; ...": only what the window
// must match, each text quoted, since a title may hold "; ".
Text RuleLine(const presets::Rule& rule) {
  Text line = u"правило " + PrintableTitle(rule.name) + u": пресет " +
              PrintableTitle(rule.preset);
  const auto add = [&](const char16_t* what, const std::optional<Text>& text) {
    if (text)
      line +=
          u"; " + Text(what) + u" " + PrintableTitle(presets::Quoted(*text));
  };
  add(u"процесс", rule.process);
  add(u"заголовок", rule.title);
  add(u"в заголовке", rule.titleHas);
  add(u"класс", rule.windowClass);
  return line + u"; к уже открытым " + YesNoWord(rule.existing) + u"\n";
}

Text FaultJson(const presets::Fault& fault) {
  return u"{\"line\": " + text::IntToStr(fault.line) + u", \"section\": " +
         JsonString(fault.section) + u", \"key\": " + JsonString(fault.key) +
         u", \"value\": " + JsonString(fault.value) + u", \"why\": " +
         JsonString(fault.why) + u"}";
}

template <typename T, typename Json>
Text JsonArray(const std::vector<T>& items, Json json) {
  Text array = u"[";
  for (const T& item : items)
    array += (array.size() > 1 ? u", " : u"") + json(item);
  return array + u"]";
}

}  // namespace

Text PresetLines(const presets::Settings& settings) {
  Text text;
  for (const presets::Preset& preset : settings.presets) {
    text +=
        PrintableTitle(preset.name) + u": " +
        presets::SizeListText(preset.sizes) + u"; рамка " +
        presets::BoxText(preset.box) + u"; место " +
        presets::PlaceText(preset.place) + u"; панель задач " +
        YesNoWord(preset.lessTaskbar) + u"; восстановить " +
        YesNoWord(preset.restore) + u"; клавиши " +
        (preset.hotkey ? presets::HotkeyText(*preset.hotkey) : Text(u"нет")) +
        u"\n";
  }
  for (const presets::Rule& rule : settings.rules) text += RuleLine(rule);
  return text;
}

Text PresetsJson(const presets::SettingsLocation& location, bool exists,
                 const presets::Settings& settings) {
  return u"{\"file\": " + JsonString(location.path) + u", \"exists\": " +
         Boolean(exists) + u", \"presets\": " +
         JsonArray(settings.presets, PresetJson) + u", \"keys\": {\"undo\": " +
         HotkeyJson(settings.keys.undo) + u", \"menu\": " +
         HotkeyJson(settings.keys.menu) + u", \"notify\": " +
         JsonString(presets::NotifyText(settings.keys.notify)) +
         u"}, \"rules\": " + JsonArray(settings.rules, RuleJson) +
         u", \"faults\": " + JsonArray(settings.faults, FaultJson) + u"}\n";
}

Text LocationLine(const presets::SettingsLocation& location, bool exists) {
  return PrintableTitle(location.path) +
         (exists ? Text(u"") : Text(u" (файла нет)")) + u"\n";
}

Text FaultLines(std::u16string_view file, const presets::Settings& settings) {
  Text text;
  for (const presets::Fault& fault : settings.faults)
    text += u"sizer-cli: " + PrintableTitle(presets::FaultText(file, fault)) +
            u"\n";
  return text;
}

}  // namespace cli
