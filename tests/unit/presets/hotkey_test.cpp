#include "core/presets/hotkey.h"

#include <gtest/gtest.h>

#include <string>

#include "base/utf8.h"

namespace {

using presets::Hotkey;
using presets::kModAlt;
using presets::kModCtrl;
using presets::kModShift;
using presets::kModWin;

struct GoodKey {
  std::u16string text;
  Hotkey hotkey;
  std::u16string written;
};

TEST(HotkeyTest, ReadsEveryKindOfKeyAndWritesItBackInOneOrder) {
  const GoodKey cases[] = {
      {u"Ctrl+Alt+1", {kModCtrl | kModAlt, '1'}, u"Ctrl+Alt+1"},
      {u" win + shift + alt + ctrl + z ",
       {kModCtrl | kModAlt | kModShift | kModWin, 'Z'},
       u"Ctrl+Alt+Shift+Win+Z"},
      {u"Alt+F24", {kModAlt, 0x87}, u"Alt+F24"},
      {u"F1", {0, 0x70}, u"F1"},
      {u"ctrl+num0", {kModCtrl, 0x60}, u"Ctrl+Num0"},
      {u"Ctrl+NUM9", {kModCtrl, 0x69}, u"Ctrl+Num9"},
      {u"Ctrl+Left", {kModCtrl, 0x25}, u"Ctrl+Left"},
      {u"Ctrl+up", {kModCtrl, 0x26}, u"Ctrl+Up"},
      {u"Ctrl+Right", {kModCtrl, 0x27}, u"Ctrl+Right"},
      {u"Ctrl+Down", {kModCtrl, 0x28}, u"Ctrl+Down"},
      {u"Shift+Home", {kModShift, 0x24}, u"Shift+Home"},
      {u"Shift+End", {kModShift, 0x23}, u"Shift+End"},
      {u"Win+PageUp", {kModWin, 0x21}, u"Win+PageUp"},
      {u"Win+pagedown", {kModWin, 0x22}, u"Win+PageDown"},
      {u"Alt+Insert", {kModAlt, 0x2D}, u"Alt+Insert"},
      {u"Alt+Delete", {kModAlt, 0x2E}, u"Alt+Delete"},
      {u"Shift+F5", {kModShift, 0x74}, u"Shift+F5"},
      {u"Shift+Win+A", {kModShift | kModWin, 'A'}, u"Shift+Win+A"},
      {u"Ctrl+Shift+A", {kModCtrl | kModShift, 'A'}, u"Ctrl+Shift+A"},
  };
  for (const GoodKey& c : cases) {
    SCOPED_TRACE(text::EncodeUtf8(c.text));
    const auto read = presets::ParseHotkey(c.text);
    ASSERT_TRUE(std::holds_alternative<Hotkey>(read));
    EXPECT_EQ(std::get<Hotkey>(read), c.hotkey);
    EXPECT_EQ(presets::HotkeyText(c.hotkey), c.written);
    EXPECT_EQ(presets::ParseHotkey(c.written), read);
  }
}

struct BadKey {
  std::u16string text;
  // Only a part of the message, so the rest of its wording may change without breaking the test.
  std::u16string whyPart;
};

TEST(HotkeyTest, SaysWhyATextIsNoHotkey) {
  const BadKey cases[] = {
      {u"Ctrl+A+B", u"больше одной клавиши"},
      {u"Ctrl+Alt", u"одни модификаторы"},
      {u"Ctrl+Ctrl+1", u"Ctrl указан дважды"},
      {u"Ctrl++1", u"пустая часть"},
      {u"Ctrl+", u"пустая часть"},
      {u"Ctrl+Enter", u"нет клавиши «Enter»"},
      {u"Ctrl+F25", u"нет клавиши «F25»"},
      {u"Ctrl+F0", u"нет клавиши «F0»"},
      {u"Ctrl+Num10", u"нет клавиши «Num10»"},
      {u"Ctrl+Ж", u"нет клавиши «Ж»"},
      {u"A", u"только F1-F24"},
      {u"Shift+A", u"Shift с клавишей A печатает знак"},
      {u"shift+7", u"Shift с клавишей 7 печатает знак"},
      {u"Shift+Num5", u"Shift с клавишей Num5 печатает знак"},
  };
  for (const BadKey& c : cases) {
    SCOPED_TRACE(text::EncodeUtf8(c.text));
    const auto read = presets::ParseHotkey(c.text);
    ASSERT_TRUE(std::holds_alternative<std::u16string>(read));
    EXPECT_NE(std::get<std::u16string>(read).find(c.whyPart),
              std::u16string::npos)
        << text::EncodeUtf8(std::get<std::u16string>(read));
  }
}

}  // namespace
