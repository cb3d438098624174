// The presets and the size fields as a person uses them: a click on a preset
// fills both fields, and the fields take only digits and control keys from
// the keyboard.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "bench/x_input.h"
#include "sizer_session.h"
#include "sizing_steps.h"
#include "test_names.h"

namespace bench {
namespace {

class SizeFieldsTest : public ::testing::TestWithParam<Arch> {
 protected:
  SizeFieldsTest() : session_(GetParam()), sizer_(session_.StartSizer()) {}

  TargetProgram& Target() { return session_.Target(); }

  SizerSession session_;
  SizerProgram& sizer_;
};

struct PresetCase {
  int preset;
  const char* width;
  const char* height;
};

TEST_P(SizeFieldsTest, MarkingAPresetFillsBothFieldsAndTheCustomItemNone) {
  // In this order: each row starts from what the one before left.
  const PresetCase kCases[] = {
      {kPreset1280x1024, "1280", "1024"}, {kPreset640x480, "640", "480"},
      {kPreset3840x2400, "3840", "2400"}, {kCustomPreset, "3840", "2400"},
      {kPreset640x480, "640", "480"},
  };
  for (const PresetCase& row : kCases) {
    SCOPED_TRACE(Target().Text(sizer_.Control(row.preset)));
    ClickControl(sizer_, row.preset);
    ASSERT_TRUE(WaitUntil(
        [&] { return Target().Checked(sizer_.Control(row.preset)) == 1; }));
    ASSERT_TRUE(TabReaches(sizer_, control::kScreenWidth));
    EXPECT_EQ(ControlText(Target(), sizer_, control::kScreenWidth), row.width);
    EXPECT_EQ(ControlText(Target(), sizer_, control::kScreenHeight),
              row.height);
  }
}

TEST_P(SizeFieldsTest, ClickingTheMarkedPresetAgainKeepsAnEditedField) {
  ClickControl(sizer_, kPreset800x600);
  ASSERT_TRUE(FieldsBecome(Target(), sizer_, "800", "600"));
  ClickControl(sizer_, control::kScreenHeight);
  PressKeys("End");
  PressKeys("BackSpace");
  ASSERT_TRUE(FieldsBecome(Target(), sizer_, "800", "60"));

  ClickControl(sizer_, kPreset800x600);

  ASSERT_TRUE(WaitUntil([&] {
    return sizer_.FocusedControl() == sizer_.Control(kPreset800x600);
  }));
  ASSERT_TRUE(TabReaches(sizer_, control::kScreenWidth));
  EXPECT_EQ(ControlText(Target(), sizer_, control::kScreenWidth), "800");
  EXPECT_EQ(ControlText(Target(), sizer_, control::kScreenHeight), "60");
}

INSTANTIATE_TEST_SUITE_P(Arch, SizeFieldsTest,
                         ::testing::Values(Arch::X86_64, Arch::I686),
                         ArchTestName);

// One step of typing: a text typed key by key, or named keys pressed, and
// what the field holds afterwards. Each typed text ends in a digit, so
// that the field's last change shows that every key before it was handled.
struct TypingStep {
  const char* typed;
  const char* keys;
  const char* holds;
};

const TypingStep kTypingSteps[] = {
    {"1a2", nullptr, "12"},
    {"+- .жЖ3", nullptr, "123"},
    {nullptr, "BackSpace", "12"},
    {"x$F0", nullptr, "120"},
};

class TypingTest : public ::testing::TestWithParam<std::tuple<Arch, int>> {};

TEST_P(TypingTest, FieldTakesDigitsAndControlKeysOnly) {
  const auto [arch, field] = GetParam();
  SizerSession session(arch);
  SizerProgram& sizer = session.StartSizer();
  ClickControl(sizer, field);
  ASSERT_TRUE(WaitUntil(
      [&] { return sizer.FocusedControl() == sizer.Control(field); }));

  for (const TypingStep& step : kTypingSteps) {
    SCOPED_TRACE(step.typed != nullptr ? step.typed : step.keys);
    if (step.typed != nullptr) {
      TypeText(step.typed);
    } else {
      PressKeys(step.keys);
    }
    std::string text;
    EXPECT_TRUE(WaitUntil([&] {
      text = ControlText(session.Target(), sizer, field);
      return text == step.holds;
    })) << "the field holds "
        << text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, TypingTest,
    ::testing::Combine(::testing::Values(Arch::X86_64, Arch::I686),
                       ::testing::Values(control::kScreenWidth,
                                         control::kScreenHeight)),
    [](const ::testing::TestParamInfo<std::tuple<Arch, int>>& info) {
      return ArchName(std::get<0>(info.param)) +
             (std::get<1>(info.param) == control::kScreenWidth ? "_Width"
                                                               : "_Height");
    });

}  // namespace
}  // namespace bench
