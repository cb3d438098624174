// The resident program's layouts over the fake window system: a layout's
// key gives every found window its box at once, a hung program holding up
// no other, and says truly what came of each; undo takes the whole layout
// back in one step; the layout that comes back on its own is the one saved
// on the monitors there are; the menu's save writes the windows open now.
#include <gtest/gtest.h>

#include "core/presets/settings_reader.h"
#include "keys/layout_for_display.h"
#include "keys/layout_save.h"
#include "keys/resident.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_file_system.h"
#include "tests/fakes/fake_registrar.h"
#include "tests/fakes/fake_window_system.h"

namespace {

using layouts::Layout;
using winsys::Monitor;
using winsys::Rect;

// The screen is the one LayoutFile was saved on, and kOpened differs from each saved box, so a
// window that was not moved is told from one that was.
constexpr Rect kScreen{0, 0, 1280, 1024};
constexpr Rect kOpened{100, 50, 900, 650};

// Four windows saved, and where: "Окно D" is not open. `keys` are the
// layout's own beside its hotkey.
std::string LayoutFile(const std::string& keys = "") {
  // Boxes are written as a corner and a size: "640,0 640x480" is read as the edges 640, 0, 1280,
  // 480. `keys` must go in before [keys], which ends the layout's section.
  return "[layout Работа]\n"
         "screens = 0,0 1280x1024\n"
         "hotkey = Ctrl+Alt+L\n" +
         keys +
         "window = notepad.exe | Notepad | 0,0 640x480 | normal | Окно A\n"
         "window = notepad.exe | Notepad | 640,0 640x480 | normal | Окно B\n"
         "window = notepad.exe | Notepad | 0,480 640x480 | normal | Окно C\n"
         "window = notepad.exe | Notepad | 640,480 640x480 | normal | Окно "
         "D\n"
         "[keys]\nundo = Ctrl+Alt+Z\n";
}

// Three windows are open against the four saved, so every run of the layout has one that it cannot
// find.
class ResidentLayoutsTest : public ::testing::Test {
 protected:
  ResidentLayoutsTest() {
    ws.processNames[fakes::kOtherProcess] = u"notepad.exe";
    for (const char16_t* title : {u"Окно A", u"Окно B", u"Окно C"})
      windows.push_back(
          ws.Add({.className = u"Notepad", .title = title, .rect = kOpened}));
    resident.Load(presets::ReadSettings(LayoutFile()), u"C:\\sizer.ini");
  }

  sizing::Deadline Deadline() { return {clock, clock.now + 800}; }
  // Stands in for a hotkey: ids are walked from 1 until Key returns null, and the first binding
  // with this action is carried out. Undo's immediate answer goes into `said`; a layout's key
  // leaves `said` alone, as its outcome comes through Settle.
  void PressKey(keys::Action action) {
    for (int id = 1; const keys::Binding* key = resident.Key(id); ++id) {
      if (key->action != action) continue;
      if (action == keys::Action::kLayout)
        resident.RestoreLayout(
            *layouts::FindLayout(resident.Layouts(), key->layout), Deadline());
      else
        said = resident.Undo(Deadline());
      return;
    }
    ADD_FAILURE() << "no such key";
  }
  // What the layout's or undo's run came to, once the time has passed.
  std::vector<keys::Notice> SettleLater() {
    // The later time is only passed in; the clock itself does not move, so a following Deadline()
    // still counts from the same moment.
    return resident.Settle(clock.now + keys::Resident::kLayoutAnswerMs);
  }
  Rect RectOf(int i) { return ws.Window(windows[i]).rect; }

  fakes::FakeWindowSystem ws;
  fakes::FakeClock clock;
  fakes::FakeRegistrar registrar;
  // Declared after `ws` and `registrar` because it is built from them, and members are initialized
  // in the order of their declaration.
  keys::Resident resident{ws, registrar};
  std::vector<winsys::Handle> windows;
  // Empty after an undo that had windows to move; filled when there was something to say at once.
  std::optional<keys::Notice> said;
};

TEST_F(ResidentLayoutsTest, AKeyPlacesEveryFoundWindowAtOnceAndSaysWhatDidNot) {
  ws.Window(windows[1]).answers = false;
  ws.Window(windows[2]).maxWidth = 500;
  PressKey(keys::Action::kLayout);
  EXPECT_EQ(RectOf(0), (Rect{0, 0, 640, 480})) << "not held up by B";
  EXPECT_EQ(RectOf(2), (Rect{0, 480, 500, 960}));
  EXPECT_TRUE(resident.Unsettled());
  // C's smaller width is known by now, but the notice is held back while B can still answer within
  // its time.
  EXPECT_TRUE(resident.Settle(clock.now).empty()) << "B may still answer";

  const std::vector<keys::Notice> notices = SettleLater();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].title, u"Размеры окон: расположение «Работа»");
  // The total counts the windows saved, not those open: D is one of the 4 although nothing was
  // there to move.
  EXPECT_EQ(notices[0].text,
            u"окна на своих местах: 1 из 4\n"
            u"не найдено: «Окно D» — notepad.exe\n"
            u"окно приняло другой размер или место: «Окно C» — notepad.exe\n"
            u"программа окна не отвечает; изменение размеров поставлено в "
            u"очередь: «Окно B» — notepad.exe");
  EXPECT_FALSE(resident.Unsettled());
  // B was told as not answering, yet its move stays queued and takes effect when the program
  // wakes.
  ws.Wake(windows[1]);
  EXPECT_EQ(RectOf(1), (Rect{640, 0, 1280, 480})) << "once it answers";
}

TEST_F(ResidentLayoutsTest, UndoTakesTheWholeLayoutBackInOneStep) {
  // A starts somewhere other than kOpened, so undo has to bring back each window's own rectangle
  // and not one common to all.
  ws.Window(windows[0]).rect = {10, 10, 310, 210};
  // A rule's settling leaves the windows that the user's layout moves.
  std::vector<winsys::Handle> forUser;
  resident.TellSizingForUser([&](winsys::Handle h) { forUser.push_back(h); });
  PressKey(keys::Action::kLayout);
  // Compared whole, so each found window is announced once and in the layout's order, and the
  // missing D not at all.
  EXPECT_EQ(forUser, windows) << "the layout's";
  SettleLater();
  // Emptied so that the undo's announcements are counted apart from the layout's.
  forUser.clear();
  PressKey(keys::Action::kUndo);
  EXPECT_EQ(forUser.size(), windows.size()) << "its undo's";
  EXPECT_EQ(said, std::nullopt) << "told once its windows have answered";
  EXPECT_EQ(RectOf(0), (Rect{10, 10, 310, 210}));
  EXPECT_EQ(RectOf(1), kOpened);
  EXPECT_EQ(RectOf(2), kOpened);
  // An undo in which every window went back is silent, unlike the layout's run, which had a
  // missing window to report.
  EXPECT_TRUE(resident.Settle(clock.now).empty()) << "all went well";
  // The layout moved three windows, but a second undo finds nothing left, so they were stored as
  // one change.
  PressKey(keys::Action::kUndo);
  ASSERT_TRUE(said);
  EXPECT_EQ(said->text, u"отменять больше нечего") << "one step it was";
}

TEST_F(ResidentLayoutsTest, OnlyTheDisplayALayoutWasSavedOnBringsItBack) {
  // Loading again replaces the layouts instead of adding to them: the tooltip below counts 1, not
  // 2. It also counts no presets, though the layout and undo have keys.
  resident.Load(presets::ReadSettings(LayoutFile("auto = yes\n")),
                u"C:\\sizer.ini");
  ASSERT_TRUE(resident.HasAutoLayouts());
  EXPECT_EQ(resident.Tooltip(),
            u"Размеры окон: пресетов на клавишах: 0; расположений: 1");
  // Each monitor is its full rectangle and then its work area. The first differs from the saved
  // 1280x1024, so the call returns false and no window moves.
  ws.monitors = {{{0, 0, 1024, 768}, {0, 0, 1024, 728}}};
  EXPECT_FALSE(resident.RestoreLayoutForDisplay(Deadline()));
  EXPECT_EQ(RectOf(0), kOpened) << "another display";
  // The full rectangle matches again. The work area is 40 shorter, which does not matter, because
  // the layout's file records only whole screens.
  ws.monitors = {{kScreen, {0, 0, 1280, 984}}};
  EXPECT_TRUE(resident.RestoreLayoutForDisplay(Deadline()));
  EXPECT_EQ(RectOf(0), (Rect{0, 0, 640, 480}));
}

TEST(LayoutForDisplayTest, TheFirstAutoLayoutSavedOnTheSameMonitors) {
  const Rect left{0, 0, 1920, 1080};
  const Rect right{1920, 0, 3200, 1024};
  const auto layout = [](std::u16string name, bool autoRestore,
                         std::vector<Rect> screens) {
    Layout l;
    l.name = std::move(name);
    l.autoRestore = autoRestore;
    l.screens = std::move(screens);
    return l;
  };
  // The order matters: "not auto" fits the two monitors but is passed over, and of the two that
  // remain the earlier wins. "both" lists its screens in reverse, so a match cannot depend on
  // their order.
  const std::vector<Layout> layouts = {
      layout(u"not auto", false, {left, right}),
      layout(u"both", true, {right, left}),
      layout(u"both again", true, {left, right}),
      layout(u"left", true, {left}),
  };
  struct Case {
    const char* what;
    std::vector<Rect> monitors;
    const char16_t* chosen;  // none: no layout
  };
  // The sets of monitors must be equal, not merely overlap: one monitor fewer, one more or one of
  // another size rules a layout out. With no monitors read there is no match either.
  const Case cases[] = {
      {"both, listed the other way", {left, right}, u"both"},
      {"the left one alone", {left}, u"left"},
      {"the right one alone", {right}, nullptr},
      {"another resolution", {{0, 0, 1280, 1024}, right}, nullptr},
      {"a third monitor", {left, right, {3200, 0, 4480, 1024}}, nullptr},
      {"no monitors read", {}, nullptr},
  };
  for (const Case& c : cases) {
    std::vector<Monitor> monitors;
    for (const Rect& r : c.monitors) monitors.push_back({r, r});
    const Layout* chosen = keys::LayoutForDisplay(layouts, monitors);
    if (!c.chosen) {
      EXPECT_EQ(chosen, nullptr) << c.what;
      continue;
    }
    // Fatal, so that a missing layout ends the test here instead of being dereferenced on the next
    // line.
    ASSERT_NE(chosen, nullptr) << c.what;
    EXPECT_EQ(chosen->name, c.chosen) << c.what;
  }
}

TEST_F(ResidentLayoutsTest, TheMenusSaveWritesTheWindowsOpenAndNeverOverOne) {
  fakes::FakeFileSystem files;
  const std::u16string path = u"C:\\sizer.ini";
  files.Put(path, "[keys]\r\nundo = Ctrl+Alt+Z\r\n");
  const auto never = [] { return false; };
  const std::optional<keys::Notice> saved = keys::SaveWindowsAsLayout(
      ws, files, path, u"Вечер", never, presets::Notify::kProblems);
  // kProblems does not silence a successful save: the user asked for it from the menu and is told.
  // Only kNone keeps it quiet, as the last save shows.
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->text, u"сохранено расположение «Вечер»: окон 3");
  const presets::Settings read =
      presets::ReadSettings(files.Contents(path).value());
  ASSERT_EQ(read.layouts.size(), 1u);
  EXPECT_EQ(read.layouts[0].windows.size(), 3u);
  // The box has gone through the file's corner-and-size form and back: 100,50 with 800x600 gives
  // the same edges again.
  EXPECT_EQ(read.layouts[0].windows[0].box, kOpened);
  // The fixture's settings use the same undo hotkey as this file. Its key has id 2 there, after
  // the layout's own.
  EXPECT_EQ(read.keys.undo, resident.Key(2)->hotkey) << "the rest kept";

  const std::string before = files.Contents(path).value();
  // The name differs from the saved one only in the case of its first letter and still counts as
  // taken.
  const std::optional<keys::Notice> again = keys::SaveWindowsAsLayout(
      ws, files, path, u"вечер", never, presets::Notify::kProblems);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->text,
            u"расположение не сохранено: расположение «вечер» уже есть; "
            u"ничего не записано");
  // The refusal leaves the file as it was to the byte, so the saved windows are not lost to a
  // repeated name.
  EXPECT_EQ(files.Contents(path), before);
  EXPECT_EQ(keys::SaveWindowsAsLayout(ws, files, path, u"Тихо", never,
                                      presets::Notify::kNone),
            std::nullopt)
      << "saved, unsaid";
  // Two layouts, Вечер and Тихо: the refused save added nothing, and kNone withheld the notice but
  // not the writing.
  EXPECT_EQ(presets::ReadSettings(files.Contents(path).value()).layouts.size(),
            2u);
}

}  // namespace
