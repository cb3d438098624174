#include "gui/type_ahead.h"

#include <gtest/gtest.h>

namespace {

gui::ListEntries Entries() {
  gui::ListEntries entries;
  for (const char16_t* text :
       {u"Registry Editor", u"Task Manager", u"Untitled - Notepad",
        u"untitled 2", u"Блокнот"})
    entries.Add(text, 0);
  return entries;
}

TEST(TypeAheadTest, TypedLettersAddUpAndStartAfreshAfterAPause) {
  struct Key {
    char16_t unit;
    std::uint32_t timeMs;
    int expected;
  };
  const Key keys[] = {
      {u't', 1000, 1},     // first letter, any case
      {u'U', 2000, 2},     // after a pause: afresh
      {u'N', 2100, 2},     // "UN"
      {u'x', 2200, -1},    // "UNx": no entry
      {u'u', 2699, -1},    // 499 ms later: still "UNxu"
      {u'u', 3199, 2},     // 500 ms later: afresh, first match of "u"
      {u'б', 4000, 4},     // Cyrillic, folded
      {u'Л', 4100, 4},
      {u'r', 0xFFFFFF00u, 0},  // the clock may wrap
      {u'e', 0x00000010u, 0},  // 272 ms later, across the wrap: "re"
  };
  gui::TypeAhead typeAhead;
  const gui::ListEntries entries = Entries();
  for (const Key& key : keys)
    EXPECT_EQ(typeAhead.Type(key.unit, key.timeMs, entries), key.expected)
        << "at " << key.timeMs;
}

TEST(TypeAheadTest, EmptyListMatchesNothing) {
  gui::TypeAhead typeAhead;
  EXPECT_EQ(typeAhead.Type(u'a', 1000, gui::ListEntries()), -1);
}

}  // namespace
