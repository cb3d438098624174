// The resident program's logic over the fake window system: which keys a
// reading gives, the keys other programs hold, the window a key acts on,
// undo, and what it says.
#include "keys/resident.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

#include "core/presets/fault_text.h"
#include "core/presets/settings_reader.h"
#include "core/sizing/outcome_words.h"
#include "keys/key_target.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_registrar.h"
#include "tests/fakes/fake_window_system.h"

namespace {

using base::Size;
using keys::Action;
using presets::Hotkey;
using presets::ReadSettings;
using sizing::ResizeOutcome;
using winsys::Rect;

constexpr Hotkey kCtrlAlt1{presets::kModCtrl | presets::kModAlt, '1'};
constexpr Hotkey kCtrlAlt2{presets::kModCtrl | presets::kModAlt, '2'};
constexpr Hotkey kCtrlAltZ{presets::kModCtrl | presets::kModAlt, 'Z'};

presets::Preset Named(std::u16string name) {
  presets::Preset preset;
  preset.name = std::move(name);
  return preset;
}

// Reduces bindings to comparable names in their order. Undo and menu bindings get bracketed marks,
// so they cannot be mistaken for the presets used here.
std::vector<std::u16string> BoundNames(const std::vector<keys::Binding>& b) {
  std::vector<std::u16string> names;
  for (const keys::Binding& binding : b)
    names.push_back(binding.action == Action::kPreset ? binding.preset.name
                    : binding.action == Action::kUndo ? u"<undo>"
                                                      : u"<menu>");
  return names;
}

TEST(KeyBindingsTest, AFaultyReadingKeepsTheKeysOfTheLastGoodOne) {
  const std::string good =
      "[preset a]\nsize = 1x1\nhotkey = Ctrl+Alt+1\n"
      "[preset b]\nsize = 2x2\nhotkey = Ctrl+Alt+2\n"
      "[keys]\nundo = Ctrl+Alt+Z\n";
  // The second argument is the set of bindings from the reading before; it is empty here because
  // this is the first.
  const std::vector<keys::Binding> first =
      keys::BindKeys(ReadSettings(good), {});
  ASSERT_EQ(BoundNames(first),
            (std::vector<std::u16string>{u"a", u"b", u"<undo>"}));
  EXPECT_EQ(first[1].hotkey, kCtrlAlt2);
  struct Case {
    const char* what;
    std::string next;
    std::vector<std::u16string> bound;
  };
  // A key outlives a reading only if its preset is still in the file but faulty, and no other
  // preset has claimed the key. In the second row a takes Ctrl+Alt+2, so b loses it. In the last
  // row the fault is in a, which does not help b, as b is no longer there. None of these texts has
  // a [keys] section, so undo drops out of all four.
  const Case cases[] = {
      {"b left out for a bad size keeps its key",
       "[preset a]\nsize = 1x1\nhotkey = Ctrl+Alt+1\n"
       "[preset b]\nsize = 0x0\nhotkey = Ctrl+Alt+2\n",
       {u"a", u"b"}},
      {"its key given to another is replaced",
       "[preset a]\nsize = 1x1\nhotkey = Ctrl+Alt+2\n"
       "[preset b]\nsize = 0x0\n",
       {u"a"}},
      {"removed from a whole file, it goes",
       "[preset a]\nsize = 1x1\nhotkey = Ctrl+Alt+1\n",
       {u"a"}},
      {"removed beside another's fault, it goes",
       "[preset a]\nsize = 1x1\nhotkey = Ctrl+Alt+1\ncolour = red\n",
       {u"a"}},
  };
  for (const Case& c : cases) {
    const std::vector<keys::Binding> next =
        keys::BindKeys(ReadSettings(c.next), first);
    EXPECT_EQ(BoundNames(next), c.bound) << c.what;
    // Only the first row binds two. There b must keep its old sizes along with its key, since the
    // new 0x0 is unusable.
    if (c.bound.size() == 2) {
      EXPECT_EQ(next[1].hotkey, kCtrlAlt2) << c.what;
      EXPECT_EQ(next[1].preset.sizes, first[1].preset.sizes) << c.what;
    }
  }
}

TEST(KeyRegistryTest, NamesKeysHeldElsewhereAndUnregistersOnlyItsOwn) {
  fakes::FakeRegistrar registrar;
  registrar.heldElsewhere = {'2'};
  const std::vector<keys::Binding> bindings = {
      {kCtrlAlt1, Action::kPreset, Named(u"a")},
      {kCtrlAlt2, Action::kPreset, Named(u"b")},
      {kCtrlAltZ, Action::kUndo, Named(u"")}};
  {
    keys::KeyRegistry registry(registrar);
    EXPECT_EQ(registry.Register(bindings),
              (std::vector<std::u16string>{
                  u"Ctrl+Alt+2 уже занято другой программой"}));
    EXPECT_EQ(registry.Find(1)->preset.name, u"a");
    EXPECT_EQ(registry.Find(2), nullptr);
    EXPECT_EQ(registry.Find(3)->action, Action::kUndo);
    EXPECT_EQ(registry.Find(4), nullptr);
    EXPECT_EQ(registry.Count(), 2);
    // Read again: its own two go and come back; the one it never held is
    // never unregistered.
    registry.Register(bindings);
    EXPECT_EQ(registrar.unregistered, (std::vector<int>{1, 3}));
    EXPECT_EQ(registrar.held.size(), 2u);
  }
  EXPECT_TRUE(registrar.held.empty());
  EXPECT_EQ(registrar.unregistered, (std::vector<int>{1, 3, 1, 3}));
}

TEST(KeyTargetTest, TakesOnlyATopLevelWindowOfAnotherProgram) {
  struct Case {
    const char* what;
    fakes::FakeWindow window;
    bool taken;
  };
  const Case cases[] = {
      {"another program's window", {.title = u"Блокнот"}, true},
      {"an untitled one", {}, true},
      {"our own", {.process = fakes::kOwnProcess}, false},
      {"the taskbar", {.className = u"Shell_TrayWnd"}, false},
      {"the desktop behind the icons",
       {.className = u"Progman", .title = u"Program Manager"},
       false},
      {"the Start button", {.title = u"Пуск"}, false},
      {"its title padded", {.title = u"  Start "}, false},
      {"padded beyond a short read",
       {.title = u"Start" + std::u16string(40, u' ')},
       false},
      {"a long title",
       {.title = u"Отчёт за четвёртый квартал.txt — Блокнот"},
       true},
      {"a control", {.child = true}, false},
  };
  for (const Case& c : cases) {
    fakes::FakeWindowSystem ws;
    fakes::FakeWindow window = c.window;
    if (window.child) window.parent = ws.Add({});
    ws.foreground = ws.Add(window);
    // Asking a title's length is a message to its program, which a key
    // would wait for; a short title needs none.
    int lengthsAsked = 0;
    ws.onTextLength = [&lengthsAsked](winsys::Handle) { ++lengthsAsked; };
    EXPECT_EQ(keys::KeyTarget(ws).window, c.taken ? ws.foreground : 0)
        << c.what;
    if (window.title.size() < 16) {
      EXPECT_EQ(lengthsAsked, 0) << c.what;
    }
  }
  fakes::FakeWindowSystem ws;
  EXPECT_EQ(keys::KeyTarget(ws).window, 0) << "none";
  ws.foreground = fakes::kDesktop;
  EXPECT_EQ(keys::KeyTarget(ws).window, 0) << "the desktop";
}

class ResidentTest : public ::testing::Test {
 protected:
  // All three windows start alike, 800 x 600 at 100,50, so a test can tell an undone window by its
  // rectangle. Their titles end in A, B and C, and the process name shows up in notice titles.
  ResidentTest() {
    ws.processNames[fakes::kOtherProcess] = u"notepad.exe";
    for (int i = 0; i < 3; ++i)
      windows.push_back(ws.Add({.title = u"Окно " + std::u16string(1, u'A' + i),
                                .rect = {100, 50, 900, 650}}));
    ws.foreground = windows[0];
  }

  // Taken anew for each key press, 800 past what the fake clock shows at that moment.
  sizing::Deadline Deadline() { return {clock, clock.now + 800}; }

  std::optional<keys::Notice> Load(const std::string& file) {
    return resident.Load(ReadSettings(file), u"C:\\sizer.ini");
  }

  // Does what the program does on a key message: looks up the binding, then either undoes or
  // applies the preset to the foreground window. The id must belong to a registered key, as the
  // binding is used without a check.
  std::optional<keys::Notice> Press(int id) {
    const keys::Binding* key = resident.Key(id);
    if (key->action == Action::kUndo) return resident.Undo(Deadline());
    return resident.Apply(keys::KeyTarget(ws), key->preset, Deadline());
  }

  Rect RectOf(winsys::Handle h) { return ws.Window(h).rect; }

  fakes::FakeWindowSystem ws;
  fakes::FakeClock clock;
  fakes::FakeRegistrar registrar;
  // Built from the two fakes above, so it must come after them; it is also destroyed before them.
  keys::Resident resident{ws, registrar};
  std::vector<winsys::Handle> windows;
};

// Keys get ids in this order: 1 small, 2 cycle, 3 undo. The [keys] section stays last so that
// tests can append a line such as "notify = all" and have it land there.
constexpr char kFile[] =
    "[preset small]\nsize = 640x480\nhotkey = Ctrl+Alt+1\n"
    "[preset cycle]\nsize = 300x200, 400x300, 500x400\nplace = 0,0\n"
    "hotkey = Ctrl+Alt+2\n"
    "[keys]\nundo = Ctrl+Alt+Z\n";

TEST_F(ResidentTest, UndoPutsBackEachChangeNewestFirstPassingClosedWindows) {
  ASSERT_EQ(Load(kFile), std::nullopt);
  EXPECT_EQ(Press(1), std::nullopt);  // window 0: 640 x 480
  ws.foreground = windows[1];
  EXPECT_EQ(Press(2), std::nullopt);  // window 1: 300 x 200 at 0,0
  EXPECT_EQ(Press(2), std::nullopt);  // window 1: 400 x 300
  EXPECT_EQ(RectOf(windows[1]), (Rect{0, 0, 400, 300}));
  ws.foreground = windows[2];
  Press(1);
  ws.Close(windows[2]);

  // The newest change belongs to the closed window 2, so it is passed over and the same press
  // undoes window 1's second change. Undo goes by the recorded window, not the foreground one,
  // which is how later presses reach window 0.
  EXPECT_EQ(Press(3), std::nullopt);
  EXPECT_EQ(RectOf(windows[1]), (Rect{0, 0, 300, 200}));
  Press(3);
  EXPECT_EQ(RectOf(windows[1]), (Rect{100, 50, 900, 650}));
  Press(3);
  EXPECT_EQ(RectOf(windows[0]), (Rect{100, 50, 900, 650}));
  EXPECT_EQ(Press(3)->text, u"отменять больше нечего");
}

TEST_F(ResidentTest, UndoPutsAMinimisedOrMaximisedWindowBackIntoItsState) {
  Load(kFile);
  using winsys::ShowState;
  struct Case {
    const char* what;
    ShowState before;
    std::optional<ShowState> since;  // where the user put it after the key
  };
  const Case cases[] = {
      {"minimised", ShowState::kMinimized, std::nullopt},
      {"maximised", ShowState::kMaximized, std::nullopt},
      {"minimised, maximised since", ShowState::kMinimized,
       ShowState::kMaximized},
  };
  const Rect normal{100, 50, 900, 650};
  for (const Case& c : cases) {
    ws.Window(windows[0]).rect = normal;
    ws.ShowAs(windows[0], c.before);
    ws.foreground = windows[0];
    EXPECT_EQ(Press(1), std::nullopt) << c.what;
    ASSERT_EQ(RectOf(windows[0]), (Rect{100, 50, 740, 530})) << c.what;
    if (c.since) ws.ShowAs(windows[0], *c.since);

    EXPECT_EQ(Press(3), std::nullopt) << c.what;
    const fakes::FakeWindow& w = ws.Window(windows[0]);
    EXPECT_EQ(w.minimized, c.before == ShowState::kMinimized) << c.what;
    EXPECT_EQ(w.maximized, c.before == ShowState::kMaximized) << c.what;
    EXPECT_EQ(w.restored, normal) << c.what << ": the rectangle it restores to";
    ws.Restore(windows[0]);
  }
}

// Its depth only: the order undo goes back in is
// UndoPutsBackEachChangeNewestFirstPassingClosedWindows's.
TEST_F(ResidentTest, UndoGoesBackTenChangesAtMost) {
  Load(kFile);
  // 800 x 600 is not in the cycle, so press 1 gives 300 x 200, press 2 gives 400 x 300, press 3
  // gives 500 x 400, and press 4 starts over. Twelve presses are two more than the history holds,
  // so the two oldest are lost.
  for (int i = 0; i < 12; ++i) Press(2);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Press(3), std::nullopt) << i;
  // Ten back from the twelfth change is the window as the second left it.
  EXPECT_EQ(RectOf(windows[0]), (Rect{0, 0, 400, 300}));
  EXPECT_EQ(Press(3)->text, u"отменять больше нечего");
}

TEST_F(ResidentTest, SaysWhatWasNotAsAskedAndAllWhenAsked) {
  Load(kFile);
  ws.Window(windows[0]).maxWidth = 600;
  const std::optional<keys::Notice> limited = Press(1);
  ASSERT_TRUE(limited);
  EXPECT_EQ(limited->title, u"«Окно A» — notepad.exe");
  EXPECT_EQ(limited->text,
            u"окно приняло другой размер (его программа ограничила его): "
            u"задано 640 x 480, получено 600 x 480");
  ws.Window(windows[0]).maxWidth = 0;
  ws.Window(windows[0]).restores = false;
  ws.ShowAs(windows[0], winsys::ShowState::kMaximized);
  EXPECT_EQ(Press(1)->text,
            u"окно осталось развёрнутым: система не дала восстановить его, "
            u"размер задан развёрнутому");
  ws.Window(windows[0]).restores = true;
  ws.Restore(windows[0]);
  ws.Window(windows[0]).answers = false;
  EXPECT_EQ(Press(1)->text,
            u"программа окна не отвечает; изменение размеров поставлено в "
            u"очередь");
  // The next key, for another window, is not held up by it.
  ws.foreground = windows[1];
  EXPECT_EQ(Press(1), std::nullopt);
  EXPECT_EQ(RectOf(windows[1]), (Rect{100, 50, 740, 530}));

  ws.foreground = fakes::kDesktop;
  EXPECT_NE(Press(1)->text.find(u"нет окна, которому задать размер"),
            std::u16string::npos);

  Load(std::string(kFile) + "notify = all\n");
  ws.foreground = windows[2];
  EXPECT_EQ(Press(1)->text, u"пресет «small»: 640 x 480");
  Load(std::string(kFile) + "notify = none\n");
  ws.foreground = fakes::kDesktop;
  EXPECT_EQ(Press(1), std::nullopt);
}

TEST_F(ResidentTest, APlaceOffEveryScreenIsNotCarriedOutAndSaidSo) {
  Load(
      "[preset far]\nsize = 640x480\nplace = 5000,5000\n"
      "hotkey = Ctrl+Alt+1\n");
  const std::optional<keys::Notice> notice = Press(1);
  EXPECT_EQ(RectOf(windows[0]), (Rect{100, 50, 740, 530}));
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->title, u"«Окно A» — notepad.exe");
  EXPECT_EQ(notice->text,
            u"окно не сдвинуто: на месте 5000,5000 из пресета «far» его "
            u"заголовок был бы вне всех экранов");
}

// Each press asks for the next size, whatever the window took of the one
// before; a window sized since by its user cycles from what it has.
TEST_F(ResidentTest, ACyclingKeyPassesASizeTheWindowRefused) {
  Load(
      "[preset cycle]\nsize = 300x200, 1000x700, 420x330\n"
      "hotkey = Ctrl+Alt+1\n");
  ws.Window(windows[0]).maxWidth = 800;
  ws.Window(windows[1]).maxWidth = 800;
  const Size expected[] = {{300, 200}, {800, 700}, {420, 330}, {300, 200}};
  for (const Size& size : expected) {
    Press(1);
    EXPECT_EQ(base::SizeOf(RectOf(windows[0])), size);
    // Another window's presses between them change nothing of its cycle.
    ws.foreground = windows[1];
    Press(1);
    ws.foreground = windows[0];
  }
  Press(1);  // asked 1000 x 700
  ws.Window(windows[0]).rect = {0, 0, 300, 200};
  Press(1);
  EXPECT_EQ(base::SizeOf(RectOf(windows[0])), (Size{800, 700}));
}

// A key's wait that the next message cuts short says nothing then: what
// the key came to is said once its program has answered, or once the rest
// of the wait has passed without its answer, as though it had waited.
TEST_F(ResidentTest, AWaitCutShortSaysWhatItCameToOnceKnown) {
  const std::u16string queued(
      sizing::OutcomeWords(sizing::ResizeOutcome::kQueued));
  const std::u16string limited =
      u"окно приняло другой размер (его программа ограничила его): "
      u"задано 640 x 480, получено 600 x 480";
  enum class Then { kAnswers, kAnswersLimited, kNeverAnswers, kCloses };
  struct Case {
    const char* what;
    int key;  // 1: the preset, 3: undo of it
    Then then;
    std::vector<std::u16string> said;  // once known
  };
  const Case cases[] = {
      {"answers soon after", 1, Then::kAnswers, {}},
      {"answers with another size", 1, Then::kAnswersLimited, {limited}},
      {"never answers", 1, Then::kNeverAnswers, {queued}},
      {"closes", 1, Then::kCloses, {u"окно закрылось"}},
      {"undo, answers soon after", 3, Then::kAnswers, {}},
      {"undo, never answers", 3, Then::kNeverAnswers, {queued}},
  };
  Load(kFile);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const winsys::Handle h =
        ws.Add({.title = u"Окно D", .rect = {100, 50, 900, 650}});
    ws.foreground = h;
    if (c.key == 3) {
      ASSERT_EQ(Press(1), std::nullopt);
    }
    fakes::FakeWindow& w = ws.Window(h);
    w.answers = false;
    if (c.then == Then::kAnswersLimited) w.maxWidth = 600;
    clock.interruptAtWait = clock.waits + 3;
    const std::uint64_t pressed = clock.now;
    EXPECT_EQ(Press(c.key), std::nullopt) << "said as it was cut short";
    ASSERT_TRUE(resident.Unsettled());
    EXPECT_TRUE(resident.Settle(clock.now).empty()) << "nothing known yet";

    if (c.then == Then::kAnswers || c.then == Then::kAnswersLimited) ws.Wake(h);
    if (c.then == Then::kCloses) ws.Close(h);
    const std::uint64_t now =
        c.then == Then::kNeverAnswers ? pressed + 800 : clock.now + 10;
    std::vector<std::u16string> said;
    for (const keys::Notice& notice : resident.Settle(now))
      said.push_back(notice.text);
    EXPECT_EQ(said, c.said);
    EXPECT_FALSE(resident.Unsettled());
  }
}

// A second key for the same window, cut short too, is the one told of.
TEST_F(ResidentTest, OfTwoWaitsCutShortForOneWindowTheNewerIsTold) {
  Load(kFile);
  ws.Window(windows[0]).answers = false;
  for (int press = 0; press < 2; ++press) {
    clock.interruptAtWait = clock.waits + 1;
    EXPECT_EQ(Press(1), std::nullopt);
  }
  EXPECT_EQ(resident.Settle(clock.now + 1000).size(), 1u);

  // Two presets of different sizes, so that the two notices differ.
  ws.foreground = windows[1];
  ws.Window(windows[1]).answers = false;
  ws.Window(windows[1]).maxWidth = 250;
  for (const int key : {1, 2}) {
    clock.interruptAtWait = clock.waits + 1;
    EXPECT_EQ(Press(key), std::nullopt) << key;
  }
  ws.Wake(windows[1]);
  std::vector<std::u16string> said;
  for (const keys::Notice& notice : resident.Settle(clock.now + 10))
    said.push_back(notice.text);
  EXPECT_EQ(said, std::vector<std::u16string>{
                      u"окно приняло другой размер (его программа ограничила "
                      u"его): задано 300 x 200, получено 250 x 200"});
}

// A key that the system refused changed nothing: undo passes it by.
TEST_F(ResidentTest, UndoPassesOverAKeyThatWasRefused) {
  Load(kFile);
  Press(1);
  ASSERT_EQ(RectOf(windows[0]), (Rect{100, 50, 740, 530}));
  ws.foreground = windows[1];
  ws.Window(windows[1]).refusesResize = true;
  EXPECT_EQ(Press(1)->text,
            sizing::OutcomeWords(sizing::ResizeOutcome::kRefused));
  EXPECT_EQ(Press(3), std::nullopt);
  EXPECT_EQ(RectOf(windows[0]), (Rect{100, 50, 900, 650})) << "the key before";
  EXPECT_EQ(Press(3)->text, u"отменять больше нечего");
}

// The menu sizes the window that was in front when it opened, which need
// not be in front by the time the preset is chosen: undo puts back that
// window, not the one in front.
TEST_F(ResidentTest, UndoPutsBackTheWindowSizedNotTheOneInFront) {
  Load(kFile);
  const Rect opened = RectOf(windows[0]);
  EXPECT_EQ(resident.Apply(windows[1], resident.Presets()[0], Deadline()),
            std::nullopt);
  ASSERT_EQ(RectOf(windows[1]), (Rect{100, 50, 740, 530}));
  EXPECT_EQ(Press(3), std::nullopt);
  EXPECT_EQ(RectOf(windows[1]), (Rect{100, 50, 900, 650}));
  EXPECT_EQ(RectOf(windows[0]), opened) << "the window in front";
}

// A key's notice names the window as it is after the resize, and one that
// closed meanwhile as it was before; a refusal still says why.
TEST_F(ResidentTest, NamesTheWindowAfterTheResize) {
  Load(kFile);
  ws.integrityLevels[fakes::kOwnProcess] = winsys::kIntegrityMedium;
  ws.integrityLevels[fakes::kOtherProcess] = winsys::kIntegrityHigh;
  ws.Window(windows[0]).refusesResize = true;
  EXPECT_EQ(Press(1), (keys::Notice{u"«Окно A» — notepad.exe",
                                    std::u16string(sizing::OutcomeWords(
                                        sizing::ResizeOutcome::kRefused))}));
  EXPECT_FALSE(ws.positionChanges.empty()) << "tried before the rights";
  ws.foreground = windows[1];
  ws.Window(windows[1]).closesOnResize = true;
  EXPECT_EQ(Press(1),
            (keys::Notice{u"«Окно B» — notepad.exe", u"окно закрылось"}));
}

// Asking a title's length or anything else of the window's program before
// the resize would have the key wait for its answer; the title read
// without it still names, whole, a window that closes as it is sized.
TEST_F(ResidentTest, AsksTheWindowsProgramNothingBeforeTheResize) {
  Load(kFile);
  const std::u16string title = u"Отчёт " + std::u16string(200, u'ю');
  ws.Window(windows[0]).title = title;
  ws.Window(windows[0]).closesOnResize = true;
  int askedBefore = 0;
  ws.onTextLength = [&](winsys::Handle) {
    askedBefore += ws.positionChanges.empty();
  };
  ws.onSend = [&](const fakes::SentMessage&) {
    askedBefore += ws.positionChanges.empty();
  };
  EXPECT_EQ(Press(1), (keys::Notice{u"«" + title + u"» — notepad.exe",
                                    u"окно закрылось"}));
  EXPECT_EQ(askedBefore, 0);
}

// What a key knows of the window is read once: each read before the
// resize delays it (under Wine, a call to the server each), whether the
// preset sizes once or cycles from the size the window has.
TEST_F(ResidentTest, AKeyReadsTheWindowsRectangleProcessTitleAndStateOnce) {
  Load(kFile);
  // The rectangle, process, title and state read so far.
  const auto reads = [&] {
    return std::array{ws.rectQueries, ws.processQueries, ws.titleCopies,
                      ws.stateQueries};
  };
  for (const int key : {1, 2, 2}) {
    const std::size_t resizes = ws.positionChanges.size();
    const std::array<int, 4> start = reads();
    std::optional<std::array<int, 4>> beforeResize;
    ws.onSend = [&](const fakes::SentMessage&) {
      if (!beforeResize && ws.positionChanges.size() > resizes)
        beforeResize = reads();
    };
    Press(key);
    ws.onSend = nullptr;
    ASSERT_TRUE(beforeResize) << "key " << key;
    EXPECT_EQ(*beforeResize, (std::array{start[0] + 1, start[1] + 1,
                                         start[2] + 1, start[3] + 1}))
        << "key " << key;
  }
}

// A balloon holds 255 characters; the list of them all, for a window of
// its own, holds every fault whole with the file's path.
TEST(FaultListTest, HoldsEveryFaultWithThePath) {
  std::string file;
  for (int i = 0; i < 16; ++i)
    file += "[preset p" + std::to_string(i) + "]\nsize = 0x0\n";
  const presets::Settings read = ReadSettings(file);
  ASSERT_EQ(read.faults.size(), 16u);
  const std::u16string list = keys::FaultList(u"C:\\sizer.ini", read.faults,
                                              {u"Ctrl+Alt+2 уже занято"});
  EXPECT_TRUE(list.starts_with(u"Файл настроек: C:\\sizer.ini\n"));
  EXPECT_NE(list.find(u"Ctrl+Alt+2 уже занято"), std::u16string::npos);
  for (const presets::Fault& fault : read.faults)
    EXPECT_NE(list.find(presets::FaultText(u"C:\\sizer.ini", fault)),
              std::u16string::npos);
}

TEST_F(ResidentTest, NamesFaultsAndHeldKeysOnceForEachChange) {
  registrar.heldElsewhere = {'2'};
  const std::optional<keys::Notice> first = Load(kFile);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->text, u"Ctrl+Alt+2 уже занято другой программой");
  EXPECT_EQ(resident.Tooltip(), u"Размеры окон: пресетов на клавишах: 1");
  EXPECT_EQ(Load(kFile), std::nullopt) << "nothing changed";
  EXPECT_FALSE(resident.HoldsKey(kCtrlAlt2)) << "shown as taken";
  EXPECT_TRUE(resident.HoldsKey(kCtrlAlt1));
  resident.RetryTakenKeys();
  EXPECT_FALSE(resident.HoldsKey(kCtrlAlt2)) << "still held elsewhere";
  // Let go by the other program: tried again as the menu opens.
  registrar.heldElsewhere.clear();
  resident.RetryTakenKeys();
  EXPECT_TRUE(resident.HoldsKey(kCtrlAlt2));
  ASSERT_NE(resident.Key(2), nullptr);
  EXPECT_EQ(resident.Key(2)->preset.name, u"cycle");
  registrar.heldElsewhere = {'2'};
  Load(kFile);

  registrar.heldElsewhere.clear();
  const std::string faulty = std::string(kFile) + "[preset bad]\nsize = 0x0\n";
  const std::optional<keys::Notice> faults = Load(faulty);
  ASSERT_TRUE(faults);
  EXPECT_NE(faults->text.find(u"ошибок в настройках: 1\nC:\\sizer.ini, "
                              u"строка 11"),
            std::u16string::npos);
  EXPECT_EQ(resident.Tooltip(),
            u"Размеры окон: пресетов на клавишах: 2; ошибок в настройках: 1");
  EXPECT_EQ(Load(faulty), std::nullopt);
  EXPECT_EQ(Load(kFile), std::nullopt) << "mended";
  EXPECT_TRUE(resident.Faults().empty());
  Load(std::string(kFile) + "[rule r]\nprocess = notepad\npreset = small\n");
  EXPECT_EQ(resident.Tooltip(),
            u"Размеры окон: пресетов на клавишах: 2; правил: 1");
}

}  // namespace
