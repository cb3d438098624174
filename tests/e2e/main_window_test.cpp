// The utility's main window as a person meets it: its caption, every control
// at its place with its text at every screen density, the hint, the Tab
// order, and closing it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "bench/bench_environment.h"
#include "bench/list_choice.h"
#include "bench/x_input.h"
#include "bench/x_screen.h"
#include "protocol/line_protocol.h"
#include "screen_density.h"
#include "sizer_session.h"
#include "sizing_steps.h"
#include "test_names.h"

namespace bench {
namespace {

constexpr unsigned kWsTabStop = 0x00010000;
constexpr unsigned kWsVisible = 0x10000000;
constexpr int kLayoutTextHeight = 13;
constexpr char kHint[] = "Нажми и тащи на нужное окно...";
constexpr char kDensityTargetTitle[] = "density target";

enum class TabStop { Yes, No, ByMarkedItem };

// How a control's size comes about: laid out, or from its font.
enum class Sizing {
  Laid,
  // A label is as laid out, and wider where its text needs more room:
  // another build of the same face may set it a few pixels wider.
  WidensToItsText,
  // A drop-down list is as high as its item height makes it.
  ByItemHeight,
};

struct LayoutRow {
  const char* name;
  int id;
  const char* className;
  int left, top, width, height;  // in the parent's client area, at 96 DPI
  const char* text;              // nullptr: not a text of its own
  Sizing sizing;
  TabStop tabStop;
  int parentId;  // 0: the main window
};

const LayoutRow kLayout[] = {
    {"Label1", control::kLabel1, "Static", 16, 17, 81, 13,
     "Выберите окно:", Sizing::WidensToItsText, TabStop::No, 0},
    {"Label2", control::kLabel2, "Static", 16, 45, 65, 13,
     "Разрешение:", Sizing::WidensToItsText, TabStop::No, 0},
    {"x", control::kX, "Static", 165, 44, 6, 13, "x", Sizing::WidensToItsText,
     TabStop::No, 0},
    // Empty until the timer's first tick fills it.
    {"LInfo", control::kLInfo, "Static", 240, 40, 3, 13, nullptr,
     Sizing::WidensToItsText, TabStop::No, 0},
    {"Window", control::kWindow, "ComboBox", 104, 14, 401, 21, nullptr,
     Sizing::ByItemHeight, TabStop::Yes, 0},
    {"Button1", control::kButton1, "Button", 510, 12, 65, 24, "Обновить",
     Sizing::Laid, TabStop::Yes, 0},
    {"Resolution", control::kResolution, "Button", 104, 65, 401, 225, "",
     Sizing::Laid, TabStop::ByMarkedItem, 0},
    {"ScreenWidth", control::kScreenWidth, "Edit", 104, 42, 57, 18, "",
     Sizing::Laid, TabStop::Yes, 0},
    {"ScreenHeight", control::kScreenHeight, "Edit", 175, 42, 57, 18, "",
     Sizing::Laid, TabStop::Yes, 0},
    {"cbExcludeStartBar", control::kCbExcludeStartBar, "Button", 104, 304, 401,
     17, "Учитывать высоту панели окон (\"Пуск\")", Sizing::Laid, TabStop::Yes,
     0},
    {"Button2", control::kButton2, "Button", 103, 328, 145, 25,
     "Задать размеры окну", Sizing::Laid, TabStop::Yes, 0},
    {"Panel1", control::kPanel1, "TPanel", 512, 40, 32, 32, "", Sizing::Laid,
     TabStop::No, 0},
    {"Image1", control::kImage1, "TImage", 0, 0, 32, 32, "", Sizing::Laid,
     TabStop::No, control::kPanel1},
};

const char* const kPresets[control::kPresetCount] = {
    "640 x 480",   "800 x 600",   "1024 x 768",     "1152 x 864",
    "1280 x 720",  "1280 x 800",  "1280 x 960",     "1280 x 1024",
    "1400 x 1050", "1440 x 900",  "1600 x 1024",    "1600 x 1200",
    "1680 x 1050", "1920 x 1080", "1920 x 1200",    "2048 x 1536",
    "2560 x 2048", "3840 x 2400", "Произвольное..."};

// A layout measure on a screen whose text height is `textHeight`, rounded
// to the nearest pixel.
int Scaled(int value, int textHeight) {
  return (2 * value * textHeight + kLayoutTextHeight) / (2 * kLayoutTextHeight);
}

class MainWindowTest : public ::testing::TestWithParam<Arch> {
 protected:
  MainWindowTest() : session_(GetParam()), sizer_(session_.StartSizer()) {}

  TargetProgram& Target() { return session_.Target(); }
  Hwnd Focused() { return sizer_.FocusedControl(); }

  SizerSession session_;
  SizerProgram& sizer_;
};

TEST_P(MainWindowTest, IsCaptionedWithTheApplicationTitle) {
  const std::string caption = Target().Title(sizer_.MainWindow());
  EXPECT_EQ(caption, kApplicationTitle);
  EXPECT_EQ(FromUtf8(caption).size(), 31u);
}

TEST_P(MainWindowTest, LaysOutThePresetsInThreeColumnsOfSeven) {
  const Hwnd group = sizer_.Control(control::kResolution);
  Rect previous;
  for (int i = 0; i < control::kPresetCount; ++i) {
    SCOPED_TRACE(kPresets[i]);
    const Hwnd item = sizer_.Control(control::kFirstPreset + i);
    const WindowInfo info = Target().Info(item);
    EXPECT_EQ(info.parent, group);
    EXPECT_EQ(Target().Text(item), kPresets[i]);
    EXPECT_EQ(Target().Checked(item), 0) << "no preset is marked at start";
    if (i % 7 == 0) {
      EXPECT_TRUE(i == 0 || info.bounds.left > previous.right - 1);
    } else {
      EXPECT_EQ(info.bounds.left, previous.left);
      EXPECT_GE(info.bounds.top, previous.bottom);
    }
    previous = info.bounds;
  }
}

TEST_P(MainWindowTest, TabMovesThroughTheControlsInTheirOrder) {
  sizer_.ClickCaption();
  ASSERT_TRUE(WaitUntil([&] {
    return Focused() == sizer_.Control(control::kWindow);
  })) << "the first control in the Tab order has the focus";
  // The presets are passed over while none is marked, the panel always.
  for (const int id :
       {control::kButton1, control::kScreenWidth, control::kScreenHeight,
        control::kCbExcludeStartBar, control::kButton2, control::kWindow}) {
    PressKeys("Tab");
    EXPECT_TRUE(WaitUntil([&] { return Focused() == sizer_.Control(id); }))
        << "Tab should reach control " << id;
  }
}

TEST_P(MainWindowTest, TabStopsOnThePresetOnceOneIsMarked) {
  const int marked = control::kFirstPreset + 3;
  Click(sizer_.CenterX(marked), sizer_.CenterY(marked));
  ASSERT_TRUE(WaitUntil([&] { return Focused() == sizer_.Control(marked); }));

  PressKeys("Tab");
  EXPECT_TRUE(WaitUntil(
      [&] { return Focused() == sizer_.Control(control::kScreenWidth); }));
  PressKeys("shift+Tab");
  EXPECT_TRUE(WaitUntil([&] { return Focused() == sizer_.Control(marked); }));
  PressKeys("shift+Tab");
  EXPECT_TRUE(WaitUntil(
      [&] { return Focused() == sizer_.Control(control::kButton1); }));
}

INSTANTIATE_TEST_SUITE_P(Arch, MainWindowTest,
                         ::testing::Values(Arch::X86_64, Arch::I686),
                         ArchTestName);

bool Intersect(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom &&
         b.top < a.bottom;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top &&
         inner.right <= outer.right && inner.bottom <= outer.bottom;
}

// The layout at a screen density, with a picture of the window to look at.
class MainWindowLayoutTest
    : public ::testing::TestWithParam<std::tuple<Arch, int>> {
 protected:
  MainWindowLayoutTest()
      : density_(std::get<1>(GetParam())),
        session_(std::get<0>(GetParam())),
        sizer_(session_.StartSizer()) {}

  ScreenDensity density_;
  SizerSession session_;
  SizerProgram& sizer_;
};

TEST_P(MainWindowLayoutTest, PlacesEveryControlAsLaidOut) {
  const auto [arch, dpi] = GetParam();
  TargetProgram& target = session_.Target();
  // The layout scales with the text height of its font on this screen,
  // which is the layout's own at 96 DPI: there it is exactly as laid out.
  ASSERT_EQ(target.Dpi(), dpi);
  const int textHeight = target.MeasureText("Tahoma", 8, "").height;
  if (dpi == 96) {
    ASSERT_EQ(textHeight, kLayoutTextHeight);
  }
  const WindowInfo main = target.Info(sizer_.MainWindow());
  // Its size scales; it stays where it was laid out unless it would then
  // reach past the screen, and is moved only as far as that takes.
  EXPECT_EQ(main.bounds.Width(), Scaled(601, textHeight));
  EXPECT_EQ(main.bounds.Height(), Scaled(400, textHeight));
  const Rect work = target.WorkArea(sizer_.MainWindow());
  EXPECT_TRUE(Inside(main.bounds, work)) << main.bounds << " in " << work;
  EXPECT_TRUE(main.bounds.left == 351 || main.bounds.right == work.right)
      << main.bounds;
  EXPECT_TRUE(main.bounds.top == 220 || main.bounds.bottom == work.bottom)
      << main.bounds;

  for (const LayoutRow& row : kLayout) {
    SCOPED_TRACE(row.name);
    const Hwnd control = sizer_.Control(row.id);
    const WindowInfo info = target.Info(control);
    const std::string text = target.Text(control);
    const Rect parent = row.parentId == 0
                            ? main.client
                            : target.Info(sizer_.Control(row.parentId)).client;
    EXPECT_EQ(info.className, row.className);
    EXPECT_TRUE(info.style & kWsVisible);
    EXPECT_EQ(info.bounds.left - parent.left, Scaled(row.left, textHeight));
    EXPECT_EQ(info.bounds.top - parent.top, Scaled(row.top, textHeight));
    int width = Scaled(row.width, textHeight);
    if (row.sizing == Sizing::WidensToItsText) {
      width = std::max(width, target.MeasureText("Tahoma", 8, text).width);
    }
    EXPECT_EQ(info.bounds.Width(), width);
    EXPECT_NEAR(info.bounds.Height(), Scaled(row.height, textHeight),
                row.sizing == Sizing::ByItemHeight && textHeight != 13 ? 2 : 0);
    if (row.text != nullptr) {
      EXPECT_EQ(text, row.text);
    }
    if (row.tabStop != TabStop::ByMarkedItem) {
      EXPECT_EQ((info.style & kWsTabStop) != 0, row.tabStop == TabStop::Yes);
    }
  }
  Screenshot(main.bounds,
             Bench().ScreenshotFile("main-window-" + std::to_string(dpi) +
                                    "dpi-" + ArchName(arch) + ".png"));
}

// Where a control shows something. A label's window may reach past its
// text, and that part is transparent margin, free for the next control.
struct Footprint {
  const char* name;
  Rect bounds;
};

TEST_P(MainWindowLayoutTest, NoControlOverlapsAnotherAndEveryTextFits) {
  TargetProgram& target = session_.Target();
  const int textHeight = target.MeasureText("Tahoma", 8, "").height;
  const auto textWidth = [&](const std::string& text) {
    return target.MeasureText("Tahoma", 8, text).width;
  };
  // A check box or radio button: its box and the gap before its caption.
  const int box = Scaled(13 + 4, textHeight);
  // A push button: its bevel on either side.
  const int bevel = Scaled(2, textHeight);
  // The size label takes its room at the first tick.
  EXPECT_TRUE(WaitUntil(
      [&] { return !target.Text(sizer_.Control(control::kLInfo)).empty(); }));
  const WindowInfo main = target.Info(sizer_.MainWindow());

  std::vector<Footprint> shown;
  for (const LayoutRow& row : kLayout) {
    if (row.parentId != 0) continue;
    SCOPED_TRACE(row.name);
    const Hwnd control = sizer_.Control(row.id);
    Rect bounds = target.Info(control).bounds;
    const std::string text = target.Text(control);
    EXPECT_TRUE(Inside(bounds, main.client))
        << bounds << " is cut by the client area " << main.client;
    if (row.sizing == Sizing::WidensToItsText) {
      bounds.right = bounds.left + textWidth(text);
    }
    if (!text.empty()) {
      EXPECT_GE(bounds.Height(), textHeight) << text;
    }
    if (row.id == control::kButton1 || row.id == control::kButton2) {
      EXPECT_LE(textWidth(text) + 2 * bevel, bounds.Width()) << text;
    } else if (row.id == control::kCbExcludeStartBar) {
      EXPECT_LE(box + textWidth(text), bounds.Width()) << text;
    }
    shown.push_back({row.name, bounds});
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      EXPECT_FALSE(Intersect(shown[i].bounds, shown[j].bounds))
          << shown[i].name << " " << shown[i].bounds << " overlaps "
          << shown[j].name << " " << shown[j].bounds;
    }
  }

  const Rect group = target.Info(sizer_.Control(control::kResolution)).client;
  std::vector<Rect> items;
  for (int i = 0; i < control::kPresetCount; ++i) {
    SCOPED_TRACE(kPresets[i]);
    const Rect item =
        target.Info(sizer_.Control(control::kFirstPreset + i)).bounds;
    EXPECT_TRUE(Inside(item, group)) << item << " outside " << group;
    EXPECT_LE(box + textWidth(kPresets[i]), item.Width());
    EXPECT_GE(item.Height(), textHeight);
    for (const Rect& other : items) {
      EXPECT_FALSE(Intersect(item, other)) << item << " overlaps " << other;
    }
    items.push_back(item);
  }
}

// The hint over the crosshair, in the font of this screen, with a picture of
// the window and the hint to look at.
TEST_P(MainWindowLayoutTest, ShowsTheHintOverTheCrosshair) {
  const auto [arch, dpi] = GetParam();
  TargetProgram& target = session_.Target();
  const Hwnd crosshair = sizer_.Control(control::kImage1);
  const Rect image = target.Info(crosshair).bounds;
  MovePointer(image.CenterX() - 2, image.CenterY());
  MovePointer(image.CenterX(), image.CenterY());
  const unsigned processId = target.Info(sizer_.MainWindow()).processId;
  Hwnd hint = 0;
  ASSERT_TRUE(WaitUntil([&] {
    for (const Hwnd window : target.TopLevelWindows()) {
      const WindowInfo info = target.Info(window);
      if (info.processId == processId && info.visible &&
          info.className == "tooltips_class32") {
        hint = window;
        return true;
      }
    }
    return false;
  })) << "no hint shows";
  // The text it shows, as the hint window itself gives it.
  EXPECT_EQ(target.Text(hint), kHint);
  const Rect bounds = target.Info(hint).bounds;
  const TextSize text = target.MeasureText("Tahoma", 8, kHint);
  EXPECT_GE(bounds.Width(), text.width) << bounds;
  EXPECT_GE(bounds.Height(), text.height) << bounds;
  EXPECT_TRUE(Inside(bounds, target.WorkArea(hint))) << bounds;
  // Near the pointer, below it, as hints show.
  EXPECT_LE(std::abs(bounds.top - image.CenterY()), 3 * text.height) << bounds;
  const Rect main = target.Info(sizer_.MainWindow()).bounds;
  const Rect both{
      std::min(main.left, bounds.left), std::min(main.top, bounds.top),
      std::max(main.right, bounds.right), std::max(main.bottom, bounds.bottom)};
  Screenshot(both, Bench().ScreenshotFile("hint-" + std::to_string(dpi) +
                                          "dpi-" + ArchName(arch) + ".png"));
  MovePointer(0, 0);
}

// The manifest makes the utility aware of the screen's density: the size it
// gives is in the screen's own pixels, as the X server counts them.
TEST_P(MainWindowLayoutTest, GivesTheSizeInPhysicalPixels) {
  TargetProgram& target = session_.Target();
  const Hwnd window =
      target.Open(kDensityTargetTitle, WindowOptions::At(10, 30, 300, 200));
  Click(sizer_.CenterX(control::kButton1), sizer_.CenterY(control::kButton1));
  ChooseListEntry(sizer_, target, kDensityTargetTitle);
  Click(sizer_.CenterX(kPreset800x600), sizer_.CenterY(kPreset800x600));
  ASSERT_TRUE(WaitUntil([&] {
    return target.Text(sizer_.Control(control::kScreenWidth)) == "800";
  }));
  Click(sizer_.CenterX(control::kButton2), sizer_.CenterY(control::kButton2));

  const Rect expected{10, 30, 810, 630};
  Rect xBounds;
  EXPECT_TRUE(WaitUntil([&] {
    return XWindowBounds(kDensityTargetTitle, xBounds) && xBounds == expected;
  })) << "the X server shows "
      << xBounds;
  EXPECT_EQ(target.Info(window).bounds, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Dpi, MainWindowLayoutTest,
    ::testing::Combine(::testing::Values(Arch::X86_64, Arch::I686),
                       ::testing::Values(96, 120, 144, 192)),
    [](const ::testing::TestParamInfo<std::tuple<Arch, int>>& info) {
      return ArchName(std::get<0>(info.param)) + "_" +
             std::to_string(std::get<1>(info.param)) + "dpi";
    });

// Closing by the window system's means ends the program: nothing is asked.
enum class CloseBy { Keyboard, CloseButton };

std::string CloseByName(CloseBy way) {
  return way == CloseBy::Keyboard ? "AltF4" : "CloseButton";
}

void PrintTo(CloseBy way, std::ostream* out) { *out << CloseByName(way); }

class ClosingTest : public ::testing::TestWithParam<std::tuple<Arch, CloseBy>> {
};

TEST_P(ClosingTest, ClosingTheMainWindowEndsTheProgram) {
  SizerSession session(std::get<0>(GetParam()));
  SizerProgram& sizer = session.StartSizer();
  TargetProgram& target = session.Target();
  sizer.ClickCaption();
  ASSERT_TRUE(
      WaitUntil([&] { return target.Foreground() == sizer.MainWindow(); }));

  if (std::get<1>(GetParam()) == CloseBy::Keyboard) {
    // From the refresh button: in the list, which has the focus at start,
    // F4 opens the list, with Alt too.
    PressKeys("Tab");
    ASSERT_TRUE(WaitUntil([&] {
      return sizer.FocusedControl() == sizer.Control(control::kButton1);
    }));
    PressKeys("alt+F4");
  } else {
    // The rightmost of the caption's buttons, about as wide as the caption
    // is high.
    const WindowInfo main = target.Info(sizer.MainWindow());
    const int frame = main.client.left - main.bounds.left;
    const int caption = main.client.top - main.bounds.top - frame;
    Click(main.bounds.right - frame - caption / 2,
          main.bounds.top + frame + caption / 2);
  }

  int status = -1;
  ASSERT_TRUE(sizer.Process().WaitForExit(kLongWait, &status));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_FALSE(target.Exists(sizer.MainWindow()));
}

INSTANTIATE_TEST_SUITE_P(
    Arch, ClosingTest,
    ::testing::Combine(::testing::Values(Arch::X86_64, Arch::I686),
                       ::testing::Values(CloseBy::Keyboard,
                                         CloseBy::CloseButton)),
    [](const ::testing::TestParamInfo<std::tuple<Arch, CloseBy>>& info) {
      return ArchName(std::get<0>(info.param)) + "_" +
             CloseByName(std::get<1>(info.param));
    });

}  // namespace
}  // namespace bench
