// Key combinations as the settings file names them ("Ctrl+Alt+1"), held
// in the values that RegisterHotKey takes.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace presets {

// Modifier bits, with the values of MOD_ALT, MOD_CONTROL, MOD_SHIFT and
// MOD_WIN.
inline constexpr unsigned kModAlt = 0x1;
inline constexpr unsigned kModCtrl = 0x2;
inline constexpr unsigned kModShift = 0x4;
inline constexpr unsigned kModWin = 0x8;

struct Hotkey {
  unsigned modifiers = 0;
  unsigned virtualKey = 0;  // a VK_ code

  friend bool operator==(const Hotkey&, const Hotkey&) = default;
};

// Modifiers in any order and one key, joined by "+", letter case and
// blanks around the parts aside. A key without a modifier is taken only
// for F1 to F24, and Shift alone never with a digit, a letter or a number
// pad's digit, so that a hotkey never swallows plain typing. Gives the
// Russian reason when the text is no hotkey.
std::variant<Hotkey, std::u16string> ParseHotkey(std::u16string_view text);

// "Ctrl+Alt+Shift+Win+KEY", the modifiers in that order; ParseHotkey reads
// it back.
std::u16string HotkeyText(Hotkey hotkey);

}  // namespace presets
