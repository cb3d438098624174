#include "core/presets/hotkey.h"

#include <array>
#include <optional>
#include <vector>

#include "base/text.h"

namespace presets {

namespace {

struct Modifier {
  std::u16string_view name;
  unsigned bit;
};

// In the order HotkeyText writes them.
constexpr std::array<Modifier, 4> kModifiers = {{
    {u"Ctrl", kModCtrl},
    {u"Alt", kModAlt},
    {u"Shift", kModShift},
    {u"Win", kModWin},
}};

struct NamedKey {
  std::u16string_view name;
  unsigned virtualKey;
};

constexpr unsigned kVkF1 = 0x70;
constexpr unsigned kVkF24 = 0x87;
constexpr unsigned kVkNumpad0 = 0x60;

// Names are matched in any letter case but written back as spelled here.
constexpr std::array<NamedKey, 10> kNamedKeys = {{
    {u"Left", 0x25},
    {u"Up", 0x26},
    {u"Right", 0x27},
    {u"Down", 0x28},
    {u"Home", 0x24},
    {u"End", 0x23},
    {u"PageUp", 0x21},
    {u"PageDown", 0x22},
    {u"Insert", 0x2D},
    {u"Delete", 0x2E},
}};

// The decimal number of 1 or 2 digits after `prefix`, or none.
std::optional<unsigned> NumberAfter(std::u16string_view text,
                                    std::u16string_view prefix) {
  // At least one and at most two characters must follow the prefix, so "F" and "F123" give none,
  // and the value cannot pass 99.
  if (text.size() <= prefix.size() || text.size() > prefix.size() + 2 ||
      !text::SameIgnoringCase(text.substr(0, prefix.size()), prefix))
    return {};
  unsigned value = 0;
  for (char16_t c : text.substr(prefix.size())) {
    if (c < u'0' || c > u'9') return {};
    value = value * 10 + (c - u'0');
  }
  return value;
}

std::optional<unsigned> KeyCode(std::u16string_view name) {
  // Single characters are settled first, so "F" is the letter key. Letter codes are those of the
  // capitals: "a" and "A" both give 0x41.
  if (name.size() == 1) {
    const char16_t c = text::FoldCase(name[0]);
    if (c >= u'0' && c <= u'9') return c;
    if (c >= u'a' && c <= u'z') return c - u'a' + u'A';
    return {};
  }
  for (const NamedKey& key : kNamedKeys)
    if (text::SameIgnoringCase(name, key.name)) return key.virtualKey;
  // "Num7" gives 0x67; "Num12" reads as 12 and is turned down.
  if (std::optional<unsigned> n = NumberAfter(name, u"Num"); n && *n <= 9)
    return kVkNumpad0 + *n;
  // Numbering starts at 1, hence the subtraction: F12 is 0x70 + 12 - 1 = 0x7B.
  if (std::optional<unsigned> n = NumberAfter(name, u"F");
      n && *n >= 1 && *n <= 24)
    return kVkF1 + *n - 1;
  return {};
}

std::u16string KeyName(unsigned virtualKey) {
  if ((virtualKey >= u'0' && virtualKey <= u'9') ||
      (virtualKey >= u'A' && virtualKey <= u'Z'))
    return std::u16string(1, static_cast<char16_t>(virtualKey));
  if (virtualKey >= kVkF1 && virtualKey <= kVkF24)
    return u"F" + text::IntToStr(static_cast<int>(virtualKey - kVkF1 + 1));
  if (virtualKey >= kVkNumpad0 && virtualKey <= kVkNumpad0 + 9)
    return u"Num" + text::IntToStr(static_cast<int>(virtualKey - kVkNumpad0));
  for (const NamedKey& key : kNamedKeys)
    if (key.virtualKey == virtualKey) return std::u16string(key.name);
  // A code that KeyCode cannot produce; ParseHotkey does not read this text back.
  return u"?";
}

// The keys that type a character: digits, letters and the number pad's
// digits.
bool TypesACharacter(unsigned virtualKey) {
  return (virtualKey >= u'0' && virtualKey <= u'9') ||
         (virtualKey >= u'A' && virtualKey <= u'Z') ||
         (virtualKey >= kVkNumpad0 && virtualKey <= kVkNumpad0 + 9);
}

// Gives at least one part, so empty text yields one empty part, and "Ctrl+" yields "Ctrl" and an
// empty one. The parts are views into the text and must not outlive it.
std::vector<std::u16string_view> SplitAtPlus(std::u16string_view text) {
  std::vector<std::u16string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t plus = text.find(u'+', start);
    // With no plus left, the length is still larger than what remains, and substr cuts it to the
    // end of the text.
    parts.push_back(text::Trim(text.substr(start, plus - start)));
    if (plus == std::u16string_view::npos) return parts;
    start = plus + 1;
  }
}

}  // namespace

std::variant<Hotkey, std::u16string> ParseHotkey(std::u16string_view text) {
  Hotkey hotkey;
  bool haveKey = false;
  for (std::u16string_view part : SplitAtPlus(text)) {
    if (part.empty()) return u"пустая часть между «+»";
    const Modifier* modifier = nullptr;
    for (const Modifier& m : kModifiers)
      if (text::SameIgnoringCase(part, m.name)) modifier = &m;
    if (modifier) {
      if (hotkey.modifiers & modifier->bit)
        return u"модификатор " + std::u16string(modifier->name) +
               u" указан дважды";
      hotkey.modifiers |= modifier->bit;
      continue;
    }
    const std::optional<unsigned> code = KeyCode(part);
    if (!code)
      return u"нет клавиши «" + std::u16string(part) +
             u"»: нужны 0-9, A-Z, F1-F24, Num0-Num9, стрелки, Home, End, "
             u"PageUp, PageDown, Insert, Delete";
    if (haveKey) return u"больше одной клавиши: нужна одна";
    hotkey.virtualKey = *code;
    haveKey = true;
  }
  if (!haveKey) return u"нет клавиши, одни модификаторы";
  const bool functionKey =
      hotkey.virtualKey >= kVkF1 && hotkey.virtualKey <= kVkF24;
  if (hotkey.modifiers == 0 && !functionKey)
    return u"без Ctrl, Alt, Shift или Win годятся только F1-F24";
  // Shift with such a key is how a capital or a sign is typed.
  if (hotkey.modifiers == kModShift && TypesACharacter(hotkey.virtualKey))
    return u"Shift с клавишей " + KeyName(hotkey.virtualKey) +
           u" печатает знак: нужен ещё Ctrl, Alt или Win";
  return hotkey;
}

std::u16string HotkeyText(Hotkey hotkey) {
  std::u16string text;
  // Modifiers 0x3 with key 0x31 give "Ctrl+Alt+1", whatever order they were typed in.
  for (const Modifier& m : kModifiers)
    if (hotkey.modifiers & m.bit) text += std::u16string(m.name) + u"+";
  return text + KeyName(hotkey.virtualKey);
}

}  // namespace presets
