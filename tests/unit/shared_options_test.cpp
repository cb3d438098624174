/*
 * Checks how command-line options take their values and which paths the config option accepts.
 * SplitOption cuts one argument into a name and perhaps a value; TakeValue then returns that value
 * or takes the next argument and moves the caller's index onto it.
 */
#include "core/command_line/shared_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using command_line::OptionArgument;

struct ValueCase {
  std::vector<std::u16string> arguments;  // the option first
  std::optional<std::u16string> value;
  std::size_t next;  // where reading goes on after the value
};

TEST(SharedOptionsTest, AValueComesAfterItsEqualsSignOrAsTheNextArgument) {
  // Only the first equals sign splits, so "--config=x=y" gives "x=y". "--config=" gives an empty
  // value, which differs from none, and a following option such as "--quit" is not taken as a
  // value.
  const ValueCase cases[] = {
      {{u"--config=a.ini", u"b"}, u"a.ini", 0},
      {{u"--config=", u"b"}, u"", 0},
      {{u"--config=x=y"}, u"x=y", 0},
      {{u"--config", u"a.ini", u"b"}, u"a.ini", 1},
      {{u"--config", u"--quit"}, std::nullopt, 0},
      {{u"--config"}, std::nullopt, 0},
  };
  for (const ValueCase& each : cases) {
    const OptionArgument option = command_line::SplitOption(each.arguments[0]);
    EXPECT_EQ(option.name, u"--config");
    std::size_t i = 0;
    const std::optional<std::u16string_view> value =
        command_line::TakeValue(option, each.arguments, i);
    ASSERT_EQ(value.has_value(), each.value.has_value());
    if (value) {
      EXPECT_EQ(*value, *each.value);
    }
    EXPECT_EQ(i, each.next);
  }
}

TEST(SharedOptionsTest, ConfigTakesAPathButNotAnEmptyOne) {
  std::optional<std::u16string> path;
  EXPECT_FALSE(command_line::ReadConfig(u"Z:\\a b\\s.ini", path));
  EXPECT_EQ(path, u"Z:\\a b\\s.ini");
  // True means that the value was refused, and path then keeps what it held.
  EXPECT_TRUE(command_line::ReadConfig(u"", path));
  EXPECT_EQ(path, u"Z:\\a b\\s.ini") << "kept";
}

}  // namespace
