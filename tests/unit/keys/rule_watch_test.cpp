// Rules over the fake window system: which rule a window matches, a rule
// applied once to each window as it shows with its title, the first rule
// in the file's order, windows already open, and the windows no rule is
// for.
#include "keys/rule_watch.h"

#include <gtest/gtest.h>

#include "core/sizing/outcome_words.h"
#include "keys/rule_match.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_registrar.h"
#include "tests/fakes/fake_user_input.h"
#include "tests/fakes/fake_window_system.h"

namespace {

using keys::WindowEvent;
using presets::Rule;
using winsys::Handle;
using winsys::Rect;

constexpr winsys::ProcessId kNotepad = 2;
constexpr winsys::ProcessId kPaint = 3;
constexpr winsys::ProcessId kOurMainWindow = 4;
constexpr Rect kOpened{100, 50, 900, 650};
constexpr Rect kSized{100, 50, 740, 530};  // 640 x 480 where it stood
constexpr Rect kWide{100, 50, 1100, 450};  // 1000 x 400

// What a rule matches, each given or not.
struct Match {
  std::optional<std::u16string> process{};
  std::optional<std::u16string> title{};
  std::optional<std::u16string> titleHas{};
  std::optional<std::u16string> windowClass{};
};

Rule For(std::u16string preset, const Match& match, bool existing = false) {
  Rule rule;
  rule.name = u"rule for " + preset;
  rule.preset = std::move(preset);
  rule.process = match.process;
  rule.title = match.title;
  rule.titleHas = match.titleHas;
  rule.windowClass = match.windowClass;
  rule.existing = existing;
  return rule;
}

TEST(RuleMatchTest, EveryGivenMatchMustHold) {
  const selection::MatchFacts notepad{u"Notepad.EXE", u"Заметки — Блокнот",
                                      u"Notepad"};
  struct Case {
    const char* what;
    Match match;
    bool matches;
  };
  const Case cases[] = {
      {"the process with .exe", {.process = u"notepad.exe"}, true},
      {"the process without", {.process = u"NOTEPAD"}, true},
      {"another process", {.process = u"notepad2"}, false},
      {"a process's part", {.process = u"note"}, false},
      {"the whole title", {.title = u"Заметки — Блокнот"}, true},
      {"the title's part", {.title = u"Заметки"}, false},
      {"the title in other letters", {.title = u"заметки — блокнот"}, false},
      {"a part of the title, letter case aside",
       {.titleHas = u"БЛОКНОТ"},
       true},
      {"a text the title lacks", {.titleHas = u"Paint"}, false},
      {"the class, letter case aside", {.windowClass = u"notepad"}, true},
      {"another class", {.windowClass = u"Edit"}, false},
      {"all of them",
       {.process = u"notepad",
        .title = u"Заметки — Блокнот",
        .titleHas = u"заметки",
        .windowClass = u"Notepad"},
       true},
      {"one of them wrong",
       {.process = u"notepad", .titleHas = u"Paint"},
       false},
      {"none given", {}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(keys::Matches(For(u"p", c.match), notepad), c.matches) << c.what;

  const selection::MatchFacts untitled{u"notepad.exe", u"(без заголовка)",
                                       u"X"};
  EXPECT_TRUE(keys::Matches(For(u"p", {.title = u"(без заголовка)"}), untitled))
      << "an untitled window as the list shows it";
}

presets::Preset Sized(std::u16string name, int width, int height) {
  presets::Preset preset;
  preset.name = std::move(name);
  preset.sizes = {{{width, false}, {height, false}},
                  {{width + 10, false}, {height + 10, false}}};
  return preset;
}

class RuleWatchTest : public ::testing::Test {
 protected:
  RuleWatchTest() {
    ws.processNames = {{kNotepad, u"notepad.exe"},
                       {kPaint, u"mspaint.exe"},
                       {kOurMainWindow, u"Sizer.exe"}};
    settings.presets = {Sized(u"small", 640, 480), Sized(u"wide", 1000, 400)};
    settings.rules = {For(u"small", {.process = u"notepad"})};
  }

  std::vector<keys::Notice> Load() {
    resident.Load(settings, u"C:\\sizer.ini");
    return watch.Load(settings);
  }

  // A window of another program that opens: created, then told of.
  Handle Open(fakes::FakeWindow window) {
    if (window.rect == Rect{}) window.rect = kOpened;
    if (window.title.empty()) window.title = u"Заметки";
    const Handle h = ws.Add(window);
    watch.OnEvent(WindowEvent::kCreated, h);
    return h;
  }

  Rect RectOf(Handle h) { return ws.Window(h).rect; }

  fakes::FakeWindowSystem ws;
  fakes::FakeClock clock;
  fakes::FakeRegistrar keys;
  keys::Resident resident{ws, keys};
  fakes::FakeUserInput input;
  keys::RuleWatch watch{ws, input, resident, clock, 1000};
  presets::Settings settings;
};

TEST_F(RuleWatchTest, SizesEachWindowOnceAndNeverAgain) {
  Load();
  const Handle first = Open({});
  EXPECT_EQ(RectOf(first), kSized) << "the preset's first size";
  const Handle second = Open({});
  EXPECT_EQ(RectOf(second), kSized);
  EXPECT_FALSE(watch.LooksAgain());

  // The user sizes it; what the system tells of it later changes nothing.
  ws.Window(first).rect = kWide;
  ws.Window(first).title = u"Заметки*";
  for (WindowEvent event : {WindowEvent::kShown, WindowEvent::kRetitled})
    watch.OnEvent(event, first);
  Load();
  EXPECT_EQ(RectOf(first), kWide);
  EXPECT_EQ(ws.positionChanges.size(), 2u);

  // Destroyed, its handle names a new window next.
  ws.Close(first);
  watch.OnEvent(WindowEvent::kDestroyed, first);
  const Handle again = Open({.handle = first});
  EXPECT_EQ(again, first);
  EXPECT_EQ(RectOf(again), kSized);
  // So does a handle of another process, its end and start unheard.
  ws.Close(second);
  ws.processNames[kNotepad + 10] = u"notepad.exe";
  const Handle reused = ws.Add({.handle = second,
                                .title = u"Заметки",
                                .process = kNotepad + 10,
                                .rect = kOpened});
  watch.OnEvent(WindowEvent::kShown, reused);
  EXPECT_EQ(RectOf(reused), kSized);
}

TEST_F(RuleWatchTest, LooksAgainAtAHiddenOrUntitledWindowUntilItShows) {
  Load();
  const Handle hidden = Open({.visible = false});
  const Handle untitled = Open({.title = u"", .reportedLength = 0});
  ws.Window(untitled).title.clear();
  EXPECT_EQ(RectOf(hidden), kOpened);
  EXPECT_EQ(RectOf(untitled), kOpened);
  EXPECT_TRUE(watch.LooksAgain());

  clock.now += 1000;
  ws.Window(hidden).visible = true;
  watch.LookAgain();
  EXPECT_EQ(RectOf(hidden), kSized) << "shown a second later";
  EXPECT_EQ(RectOf(untitled), kOpened);
  ws.Window(untitled).title = u"Заметки";
  ws.Window(untitled).reportedLength = -1;
  watch.OnEvent(WindowEvent::kRetitled, untitled);
  EXPECT_EQ(RectOf(untitled), kSized) << "titled";
  EXPECT_FALSE(watch.LooksAgain()) << "nothing left to look at";

  // Still hidden after the time, it is let go; shown later, it opens then.
  const Handle late = Open({.visible = false});
  clock.now += keys::RuleWatch::kLookAgainForMs;
  watch.LookAgain();
  EXPECT_FALSE(watch.LooksAgain());
  ws.Window(late).visible = true;
  watch.OnEvent(WindowEvent::kShown, late);
  EXPECT_EQ(RectOf(late), kSized);
  // Untitled for good, it is judged as the list shows it.
  settings.rules.insert(settings.rules.begin(),
                        For(u"wide", {.title = u"(без заголовка)"}));
  Load();
  const Handle nameless = Open({.title = u"", .reportedLength = 0});
  ws.Window(nameless).title.clear();
  clock.now += keys::RuleWatch::kLookAgainForMs;
  watch.LookAgain();
  EXPECT_EQ(RectOf(nameless), kWide);
}

// Its program's answer to a message sent as the window was created, once
// it has shown it, brings the look at once, not at the timer's next; what
// that look has to say is said then.
TEST_F(RuleWatchTest, AWindowShownByTheTimeItsProgramAnswersIsSizedThen) {
  std::vector<keys::Notice> said;
  watch.SayLaterTo([&said](const std::vector<keys::Notice>& notices) {
    said.insert(said.end(), notices.begin(), notices.end());
  });
  Load();
  const Handle h = Open({.visible = false, .answers = false, .maxWidth = 600});
  EXPECT_EQ(RectOf(h), kOpened);
  ws.Window(h).visible = true;
  ws.Wake(h);
  ws.DeliverAnswers();
  EXPECT_EQ(RectOf(h).Right - RectOf(h).Left, 600);
  EXPECT_FALSE(watch.LooksAgain());
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].text.find(u"окно приняло другой размер"),
            std::u16string::npos);
}

TEST_F(RuleWatchTest, TheFirstMatchingRuleInTheFilesOrderApplies) {
  settings.rules = {For(u"wide", {.titleHas = u"отчёт"}),
                    For(u"small", {.process = u"notepad"}),
                    For(u"wide", {.windowClass = u"Notepad"})};
  Load();
  EXPECT_EQ(RectOf(Open({.title = u"Отчёт — Блокнот"})), kWide);
  EXPECT_EQ(RectOf(Open({.className = u"Notepad", .title = u"Блокнот"})),
            kSized);
  EXPECT_EQ(RectOf(Open({.className = u"Notepad", .process = kPaint})), kWide);
  EXPECT_EQ(RectOf(Open({.process = kPaint})), kOpened) << "no rule";
}

TEST_F(RuleWatchTest, LeavesAloneWhatNoRuleIsFor) {
  // Each would match, but for what it is.
  ws.processNames[fakes::kOwnProcess] = u"notepad.exe";
  settings.rules = {For(u"small", {.process = u"notepad"}),
                    For(u"small", {.process = u"sizer"}),
                    For(u"small", {.windowClass = u"Shell_TrayWnd"}),
                    For(u"small", {.title = u"Пуск"})};
  struct Case {
    const char* what;
    fakes::FakeWindow window;
  };
  const Case cases[] = {
      {"its own", {.process = fakes::kOwnProcess}},
      {"the main window of this utility", {.process = kOurMainWindow}},
      {"a control", {.child = true}},
      {"the taskbar", {.className = u"Shell_TrayWnd"}},
      {"the Start button", {.title = u"Пуск"}},
      {"minimised, its preset not restoring", {.minimized = true}},
      {"maximised, likewise", {.maximized = true}},
  };
  settings.presets[0].restore = false;
  Load();
  for (Case c : cases) {
    if (c.window.child) c.window.parent = ws.Add({});
    c.window.restored = kOpened;
    const Handle h = Open(c.window);
    EXPECT_EQ(RectOf(h), kOpened) << c.what;
  }
  EXPECT_TRUE(ws.positionChanges.empty());

  settings.presets.push_back(Sized(u"restoring", 640, 480));
  settings.presets.back().restore = true;
  settings.presets.back().restoreWritten = true;
  settings.rules = {For(u"restoring", {.process = u"notepad"})};
  Load();
  const Handle maximised = Open({.maximized = true, .restored = kOpened});
  EXPECT_FALSE(ws.Window(maximised).maximized);
  EXPECT_EQ(RectOf(maximised), kSized) << "restored, then sized";
}

// A rule is for a program's main windows: its dialogs, tool windows and
// fixed-size boxes keep their layout unless the rule says `dialogs = yes`.
TEST_F(RuleWatchTest, TakesOwnedAndFixedSizeWindowsOnlyWhereTheRuleSaysSo) {
  const Handle owner = ws.Add({.title = u"Блокнот", .rect = kOpened});
  Load();
  struct Case {
    const char* what;
    fakes::FakeWindow window;
    bool main;
  };
  const Case cases[] = {
      {"a main window", {}, true},
      {"owned", {.owner = owner}, false},
      {"without a sizing border", {.sizingBorder = false}, false},
  };
  for (const bool dialogs : {false, true}) {
    settings.rules[0].dialogs = dialogs;
    Load();
    for (const Case& c : cases) {
      const Handle h = Open(c.window);
      EXPECT_EQ(RectOf(h), c.main || dialogs ? kSized : kOpened)
          << c.what << (dialogs ? ", dialogs = yes" : "");
    }
  }
}

// The user's last choice of state stands: the window gets the rule's size
// for when it is restored, where the system allows; only a preset that
// says `restore = yes` itself restores it.
TEST_F(RuleWatchTest, AWindowOpenedMinimisedOrMaximisedKeepsItsState) {
  Load();
  for (const bool maximized : {false, true}) {
    const Handle h = Open(
        {.minimized = !maximized, .maximized = maximized, .restored = kOpened});
    EXPECT_EQ(ws.Window(h).maximized, maximized);
    EXPECT_EQ(ws.Window(h).minimized, !maximized);
    EXPECT_EQ(ws.Window(h).restored, kSized) << "its size once restored";
  }
  const Handle fixed = Open(
      {.maximized = true, .restored = kOpened, .placementSettable = false});
  EXPECT_TRUE(ws.Window(fixed).maximized);
  EXPECT_EQ(ws.Window(fixed).restored, kOpened);
  EXPECT_TRUE(ws.positionChanges.empty());

  settings.presets[0].restoreWritten = true;
  Load();
  const Handle restored = Open({.maximized = true, .restored = kOpened});
  EXPECT_FALSE(ws.Window(restored).maximized);
  EXPECT_EQ(RectOf(restored), kSized) << "restore = yes, written";
}

TEST_F(RuleWatchTest, ARulesChangeIsUndoneLikeAKeys) {
  Load();
  const Handle h = Open({});
  ASSERT_EQ(RectOf(h), kSized);
  resident.Undo({clock, clock.now + 800});
  EXPECT_EQ(RectOf(h), kOpened);
}

TEST_F(RuleWatchTest, ExistingWindowsGetARuleThatSaysSoOncePerWindow) {
  const Handle open = ws.Add({.title = u"Заметки", .rect = kOpened});
  const Handle paint =
      ws.Add({.title = u"Рисунок", .process = kPaint, .rect = kOpened});
  Load();
  EXPECT_EQ(RectOf(open), kOpened) << "without existing = yes";
  // Heard of later, a window open before is not opening.
  watch.OnEvent(WindowEvent::kRetitled, open);
  EXPECT_EQ(RectOf(open), kOpened);

  settings.rules.insert(settings.rules.begin(),
                        For(u"wide", {.process = u"mspaint"}));
  settings.rules.back().existing = true;
  Load();
  EXPECT_EQ(RectOf(open), kSized) << "at the next reading";
  EXPECT_EQ(RectOf(paint), kOpened) << "its first rule says no";
  const Handle opened = Open({});
  ws.Window(open).rect = kWide;
  ws.Window(opened).rect = kWide;
  Load();
  EXPECT_EQ(RectOf(open), kWide) << "once only";
  EXPECT_EQ(RectOf(opened), kWide) << "sized as it opened";
}

TEST_F(RuleWatchTest, AWindowToldOfDuringAResizeIsSizedAfterIt) {
  Load();
  Handle second = 0;
  ws.onSend = [&](const fakes::SentMessage&) {
    if (second) return;
    second = ws.Add({.title = u"Заметки 2", .rect = kOpened});
    watch.OnEvent(WindowEvent::kCreated, second);
    EXPECT_EQ(RectOf(second), kOpened) << "not within the first's resize";
  };
  const Handle first = Open({});
  EXPECT_EQ(RectOf(first), kSized);
  EXPECT_EQ(RectOf(second), kSized);
}

TEST_F(RuleWatchTest, AHungProgramsResizeIsQueuedWithinTheWait) {
  settings.keys.notify = presets::Notify::kProblems;
  Load();
  const std::uint64_t start = clock.now;
  const Handle hung =
      ws.Add({.title = u"Заметки", .rect = kOpened, .answers = false});
  const std::vector<keys::Notice> said =
      watch.OnEvent(WindowEvent::kCreated, hung);
  EXPECT_LE(clock.now - start, 1000u);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].title, u"«Заметки» — notepad.exe");
  EXPECT_NE(said[0].text.find(u"не отвечает"), std::u16string::npos);
  // The next window is sized at once; the hung one when it answers.
  EXPECT_EQ(RectOf(Open({})), kSized);
  ws.Wake(hung);
  EXPECT_EQ(RectOf(hung), kSized);
  // A window that closes as it is sized is not worth a word.
  EXPECT_TRUE(
      watch
          .OnEvent(WindowEvent::kCreated, ws.Add({.title = u"Заметки",
                                                  .rect = kOpened,
                                                  .closesOnResize = true}))
          .empty());
}

// Windows 10 and 11 as the fake plays them. A store app's window is a
// frame of the frame host with the app's own window inside: a rule for the
// app sizes the frame, one for the frame host does not, unless the app has
// left its frame. A window the system keeps off the screen opens as any
// other; one of a program with higher rights refuses, and that is said.
TEST_F(RuleWatchTest, StoreAppFramesCloakedAndElevatedWindows) {
  constexpr winsys::ProcessId kFrameHost = 20;
  constexpr winsys::ProcessId kCalculator = 21;
  ws.processNames[kFrameHost] = u"ApplicationFrameHost.exe";
  ws.processNames[kCalculator] = u"CalculatorApp.exe";
  ws.integrityLevels[fakes::kOwnProcess] = winsys::kIntegrityMedium;
  ws.integrityLevels[kPaint] = winsys::kIntegrityHigh;
  settings.keys.notify = presets::Notify::kProblems;
  settings.rules = {For(u"small", {.process = u"calculatorapp"}),
                    For(u"wide", {.process = u"applicationframehost"}),
                    For(u"small", {.process = u"mspaint"})};
  Load();
  const auto frame = [&](bool withApp) {
    const Handle h = ws.Add({.className = u"ApplicationFrameWindow",
                             .title = u"Калькулятор",
                             .process = kFrameHost,
                             .rect = kOpened,
                             .cloaked = !withApp});
    if (withApp)
      ws.Add({.className = u"Windows.UI.Core.CoreWindow",
              .child = true,
              .process = kCalculator,
              .parent = h});
    watch.OnEvent(WindowEvent::kCreated, h);
    return h;
  };
  EXPECT_EQ(RectOf(frame(true)), kSized) << "the app's rule";
  EXPECT_EQ(RectOf(frame(false)), kWide) << "a frame its app has left";

  const Handle elevated = ws.Add({.title = u"Рисунок",
                                  .process = kPaint,
                                  .rect = kOpened,
                                  .refusesResize = true});
  const std::vector<keys::Notice> said =
      watch.OnEvent(WindowEvent::kCreated, elevated);
  EXPECT_EQ(RectOf(elevated), kOpened);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].text,
            sizing::OutcomeWords(sizing::ResizeOutcome::kRefused));
}

}  // namespace
