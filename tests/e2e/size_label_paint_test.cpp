// The blue label as a person sees it while the chosen window changes size:
// after every change of its text, longer or shorter, the screen shows the
// whole text in ink from its first letter to its last, and nothing of an
// earlier, longer text beyond it, at every screen density.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <string>
#include <tuple>

#include "bench/bench_environment.h"
#include "bench/x_screen.h"
#include "screen_density.h"
#include "sizer_session.h"
#include "sizing_steps.h"

namespace bench {
namespace {

// Sorted first, so that the list selects it at start.
constexpr char kTargetTitle[] = "(a) label paint target";

// Where a row of pixels shows ink, column by column: a column has ink when
// any of its pixels differs from the background.
struct InkSpan {
  int first = -1;  // -1: no ink at all
  int last = -1;
  int widestGap = 0;  // the widest run of columns without ink in between
};

InkSpan InkOf(const ScreenPixels& pixels, std::uint32_t background) {
  InkSpan ink;
  for (int x = 0; x < pixels.width; ++x) {
    bool inked = false;
    for (int y = 0; y < pixels.height && !inked; ++y) {
      inked = pixels.At(x, y) != background;
    }
    if (!inked) continue;
    if (ink.first < 0) ink.first = x;
    if (ink.last >= 0)
      ink.widestGap = std::max(ink.widestGap, x - ink.last - 1);
    ink.last = x;
  }
  return ink;
}

std::ostream& operator<<(std::ostream& out, const InkSpan& ink) {
  return out << "ink from column " << ink.first << " to " << ink.last
             << ", widest gap " << ink.widestGap;
}

class SizeLabelPaintTest
    : public ::testing::TestWithParam<std::tuple<Arch, int>> {
 protected:
  SizeLabelPaintTest()
      : density_(std::get<1>(GetParam())), session_(std::get<0>(GetParam())) {}

  ScreenDensity density_;
  SizerSession session_;
};

struct WindowSize {
  int width;
  int height;
};

TEST_P(SizeLabelPaintTest, ShowsTheWholeTextAfterEveryChangeOfWidth) {
  const auto [arch, dpi] = GetParam();
  TargetProgram& target = session_.Target();
  const Hwnd window =
      target.Open(kTargetTitle, WindowOptions::At(10, 30, 800, 600));
  // As large as on a big monitor, past this screen's size.
  target.LimitSize(window, 4000, 3000);
  SizerProgram& sizer = session_.StartSizer();
  const Hwnd label = sizer.Control(control::kLInfo);
  // The label's font is the form's face and size, in blue and underlined:
  // the underline inks every space, so a whole text shows no gap at all,
  // and a gap wider than a space is a hole in it.
  const int space = target.MeasureText("Tahoma", 8, " ").width;
  // Whatever the label showed before lies between it and the crosshair.
  const int crosshair =
      target.Info(sizer.Control(control::kPanel1)).bounds.left;

  // Once the label holds `text`: whether its ink becomes as `good` wants it
  // within the time limit, told in `ink`; a picture of it is saved as
  // `shot` either way.
  InkSpan ink;
  Rect bounds;
  const auto inkBecomes = [&](const std::string& text, const std::string& shot,
                              const auto& good) {
    EXPECT_TRUE(WaitUntil([&] { return target.Text(label) == text; }))
        << target.Text(label);
    bounds = target.Info(label).bounds;
    const Rect area{bounds.left, bounds.top, crosshair, bounds.bottom};
    // Left of the label lies the form's own background.
    const std::uint32_t background =
        ReadScreen({bounds.left - 1, bounds.top, bounds.left, bounds.top + 1})
            .At(0, 0);
    const bool became = WaitUntil([&] {
      ink = InkOf(ReadScreen(area), background);
      return good();
    });
    Screenshot(area,
               Bench().ScreenshotFile("size-label-" + std::to_string(dpi) +
                                      "dpi-" + ArchName(arch) + "-" + shot));
    return became;
  };

  // In this order: each text is longer, shorter or as long as the one
  // before, by one digit or two.
  const WindowSize kSizes[] = {
      {800, 600},  {1000, 1000}, {1920, 1080}, {640, 480},
      {1024, 768}, {2560, 2048}, {300, 200},   {1000, 1000},
  };
  for (int step = 0; step < static_cast<int>(std::size(kSizes)); ++step) {
    const WindowSize& size = kSizes[step];
    const std::string text = SizeText(size.width, size.height);
    SCOPED_TRACE(text);
    target.Resize(window, size.width, size.height);
    EXPECT_TRUE(
        inkBecomes(text,
                   std::to_string(step) + "-" + std::to_string(size.width) +
                       "x" + std::to_string(size.height) + ".png",
                   [&] {
                     return ink.first >= 0 && ink.first <= space &&
                            ink.last >= bounds.Width() - 1 - space &&
                            ink.last < bounds.Width() && ink.widestGap <= space;
                   }))
        << ink << " in a label " << bounds.Width() << " wide, a space " << space
        << " wide";
  }

  // Gone, the window has no size to show: the label is empty, and the
  // form's background shows where its text was.
  target.Close(window);
  EXPECT_TRUE(inkBecomes("", "closed.png", [&] { return ink.first < 0; }))
      << ink;
}

INSTANTIATE_TEST_SUITE_P(
    Dpi, SizeLabelPaintTest,
    ::testing::Combine(::testing::Values(Arch::X86_64, Arch::I686),
                       ::testing::Values(96, 144)),
    [](const ::testing::TestParamInfo<std::tuple<Arch, int>>& info) {
      return ArchName(std::get<0>(info.param)) + "_" +
             std::to_string(std::get<1>(info.param)) + "dpi";
    });

}  // namespace
}  // namespace bench
