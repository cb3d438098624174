// Texts pasted into the width field, which the key filter never sees: the
// apply button reads them by the number rule, and the chosen window either
// stays as it was or takes exactly the size the rule reads, which is what
// the window system makes of that number when the program itself asks.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "bench/list_choice.h"
#include "bench/x_input.h"
#include "sizer_session.h"
#include "sizing_steps.h"
#include "test_names.h"

namespace bench {
namespace {

constexpr char kTargetTitle[] = "paste target";
const Rect kTargetPlace{10, 400, 310, 600};
// The same kind of window, out of the way, that the helper sizes itself
// with the number the rule reads.
const Rect kTwinPlace{900, 600, 1200, 800};
constexpr int kHeight = 600;

struct PasteCase {
  const char* name;
  std::string pasted;
  std::optional<int> width;  // none: the window is left as it was
};

const PasteCase kPasteCases[] = {
    {"Empty", "", std::nullopt},
    {"BlanksOnly", " \t ", std::nullopt},
    {"BlanksAround", "  700\t", 700},
    {"Plus", "+700", 700},
    {"Minus", "-700", -700},
    {"TwoSigns", "+-700", std::nullopt},
    {"DollarHex", "$2BC", 700},
    {"ZeroXHex", "0x2bc", 700},
    {"XHex", "X2BC", 700},
    {"NegativeHex", "-$2BC", -700},
    {"HexWithoutDigits", "0x", std::nullopt},
    {"HexAllOnes", "$FFFFFFFF", -1},
    {"HexBeyond32Bits", "$100000000", std::nullopt},
    {"Huge", "100000", 100000},
    {"Largest", "2147483647", INT_MAX},
    {"OneBeyondTheLargest", "2147483648", std::nullopt},
    {"Smallest", "-2147483648", INT_MIN},
    {"OneBelowTheSmallest", "-2147483649", std::nullopt},
    {"TenThousandNines", std::string(10000, '9'), std::nullopt},
    {"TenThousandDigitsOfSevenHundred", std::string(9997, '0') + "700", 700},
    {"InnerBlank", "7 00", std::nullopt},
    {"WithUnit", "700px", std::nullopt},
    {"Fraction", "700.0", std::nullopt},
    {"FullwidthDigits", "７００", std::nullopt},
};

class PastedSizeTest : public ::testing::TestWithParam<Arch> {
 protected:
  PastedSizeTest()
      : session_(GetParam()),
        window_(Open(kTargetTitle, kTargetPlace)),
        twin_(Open("paste twin", kTwinPlace)),
        sizer_(session_.StartSizer()) {
    ChooseListEntry(sizer_, Target(), kTargetTitle);
  }

  TargetProgram& Target() { return session_.Target(); }
  Hwnd Open(const std::string& title, const Rect& place) {
    return Target().Open(title,
                         WindowOptions::At(place.left, place.top, place.Width(),
                                           place.Height()));
  }
  // Both windows back at their first size, clear of the main window.
  void Restore() {
    Target().Resize(window_, kTargetPlace.Width(), kTargetPlace.Height());
    Target().Resize(twin_, kTwinPlace.Width(), kTwinPlace.Height());
  }

  SizerSession session_;
  Hwnd window_;
  Hwnd twin_;
  SizerProgram& sizer_;
};

TEST_P(PastedSizeTest, LeavesTheWindowOrSizesItAsTheRuleReads) {
  TargetProgram& target = Target();
  for (const PasteCase& row : kPasteCases) {
    SCOPED_TRACE(row.name);
    Restore();
    ClickControl(sizer_, kPreset800x600);
    ASSERT_TRUE(FieldsBecome(target, sizer_, "800", "600"));
    target.SetClipboardText(row.pasted);
    ClickControl(sizer_, control::kScreenWidth);
    PressKeys("End");
    PressKeys("shift+Home");
    PressKeys("ctrl+v");
    ASSERT_TRUE(WaitUntil([&] {
      return ControlText(target, sizer_, control::kScreenWidth) == row.pasted;
    })) << "the field holds "
        << ControlText(target, sizer_, control::kScreenWidth).substr(0, 40);

    ClickControl(sizer_, control::kButton2);
    // Input is handled in order: once this click shows, so has the apply.
    ClickControl(sizer_, kPreset640x480);
    ASSERT_TRUE(FieldsBecome(target, sizer_, "640", "480"));

    Rect expected = kTargetPlace;
    if (row.width) {
      target.Resize(twin_, *row.width, kHeight);
      const Rect twin = target.Info(twin_).bounds;
      expected.right = expected.left + twin.Width();
      expected.bottom = expected.top + twin.Height();
    }
    EXPECT_EQ(target.Info(window_).bounds, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Arch, PastedSizeTest,
                         ::testing::Values(Arch::X86_64, Arch::I686),
                         ArchTestName);

}  // namespace
}  // namespace bench
