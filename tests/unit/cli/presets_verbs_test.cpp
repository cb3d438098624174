// sizer-cli's verbs of the settings file over a fake file system: where the
// file is found, what presets shows, what save-preset writes and refuses.
#include <gtest/gtest.h>

#include "cli/exit_status.h"
#include "core/presets/settings_reader.h"
#include "core/presets/settings_template.h"
#include "tests/fakes/fake_window_system.h"
#include "tests/unit/cli/fake_console.h"

namespace {

using Status = cli::ExitStatus;

// Where the user's own settings file lives. A command falls back to this path when neither
// --config nor a file beside the program decides it, and save-preset creates the file here.
const std::u16string kUserFile =
    std::u16string(fakes::kAppData) + u"\\sizer\\sizer.ini";
// The settings file beside the program. It wins over the user's file once it exists, so a test
// that means kUserFile must leave this path empty.
const std::u16string kPortableFile =
    std::u16string(fakes::kProgramFolder) + u"\\sizer.ini";

const char kGood[] =
    "; мои\r\n[preset Запись]\r\nsize = 1280x720\r\nhotkey = Ctrl+Alt+1\r\n";

bool Has(const std::u16string& text, std::u16string_view part) {
  return text.find(part) != std::u16string::npos;
}

// Holds one fake desktop, one console and the console's file system for the length of a test.
// Files, window state and injected failures carry over from one Run to the next, so a test can run
// a command, change the world and run again. The captured text does not carry over: checks for
// exact or empty output after a second Run rely on it starting fresh.
class PresetsVerbsTest : public ::testing::Test {
 protected:
  PresetsVerbsTest() {
    // The outer size is 800x600. The border takes 8 + 8 across and 31 + 8 down, which leaves a
    // client area of 784x561; the sizes expected below follow from these numbers.
    window = ws.Add({.title = u"Видео",
                     .rect = {100, 50, 900, 650},
                     .border = {8, 31, 8, 8}});
  }

  Status Run(std::vector<std::u16string> arguments) {
    return console.Run(ws, std::move(arguments));
  }
  const std::u16string& Out() const { return console.out.written; }
  const std::u16string& Err() const { return console.err.written; }
  fakes::FakeFileSystem& Files() { return console.files; }
  // Parses the stored file with the real reader and returns the names of the presets it accepted,
  // in the reader's order. A missing file counts as empty text and gives no names.
  std::vector<std::u16string> Names(const std::u16string& path) {
    std::vector<std::u16string> names;
    for (const presets::Preset& p :
         presets::ReadSettings(Files().Contents(path).value_or("")).presets)
      names.push_back(p.name);
    return names;
  }

  fakes::FakeWindowSystem ws;
  fakes::FakeConsole console;
  winsys::Handle window = 0;
};

TEST_F(PresetsVerbsTest, PathIsTheGivenFileElseThePortableElseTheUsersOwn) {
  // With no file in either place the user's path is still printed, marked as absent, and the
  // status tells a script that nothing is there.
  EXPECT_EQ(Run({u"presets", u"--path"}), Status::kNoMatch);
  EXPECT_EQ(Out(), kUserFile + u" (файла нет)\n");
  Files().Put(kPortableFile, kGood);
  EXPECT_EQ(Run({u"presets", u"--path", u"--json"}), Status::kDone);
  EXPECT_TRUE(Has(Out(), u"\"exists\": true")) << Out().size();
  // Backslashes are doubled twice: once for the C++ literal and once because JSON escapes them, so
  // the output holds two between folders.
  EXPECT_TRUE(Has(Out(), u"Программы\\\\sizer\\\\sizer.ini"));
  // The portable file still exists here, yet the path given by --config is reported although
  // nothing is there: an explicit path does not fall back to another file.
  EXPECT_EQ(Run({u"presets", u"--path", u"--config", u"E:\\другой.ini"}),
            Status::kNoMatch);
  EXPECT_EQ(Out(), u"E:\\другой.ini (файла нет)\n");
}

TEST_F(PresetsVerbsTest, PresetsListsAWholeFileAndSaysWhenThereIsNone) {
  EXPECT_EQ(Run({u"presets"}), Status::kNoMatch);
  EXPECT_TRUE(Has(Err(), u"файла настроек нет: " + kUserFile));
  Files().Put(kUserFile, kGood);
  EXPECT_EQ(Run({u"presets"}), Status::kDone);
  EXPECT_TRUE(Has(Out(), u"Запись: 1280x720;"));
  EXPECT_TRUE(Err().empty());
}

// A script reads the same object whatever became of the file.
TEST_F(PresetsVerbsTest, PresetsJsonAnswersAtEveryStatus) {
  EXPECT_EQ(Run({u"presets", u"--json"}), Status::kNoMatch);
  // On failure the output is narrowed unit by unit, so just its ASCII part stays readable in the
  // message.
  EXPECT_TRUE(Has(Out(), u"\"exists\": false, \"presets\": [], "))
      << std::string(Out().begin(), Out().end());
  EXPECT_TRUE(Has(Out(), u"\"rules\": [], \"faults\": []}\n"));
  EXPECT_TRUE(Has(Err(), u"файла настроек нет"));
  Files().Put(kUserFile, kGood);
  // The file stays present and only reading it fails, which is why the JSON below says it exists
  // while its lists are empty.
  Files().failRead = {u"sizer.ini", winsys::FileError::kDenied};
  EXPECT_EQ(Run({u"presets", u"--json"}), Status::kSettingsFaults);
  EXPECT_TRUE(Has(Out(), u"\"exists\": true, \"presets\": [], "))
      << std::string(Out().begin(), Out().end());
  EXPECT_TRUE(Has(Out(),
                  u"\"faults\": [{\"line\": 0, \"section\": \"\", "
                  u"\"key\": \"\", \"value\": \"\", \"why\": \"файл "
                  u"не читается: доступ запрещён"));
  EXPECT_TRUE(Has(Err(), u"не читается: доступ запрещён"));
  // Text output stays as it was: the reason on standard error only.
  EXPECT_EQ(Run({u"presets"}), Status::kSettingsFaults);
  EXPECT_TRUE(Out().empty());
}

TEST_F(PresetsVerbsTest, AFileWithFaultsNamesThemAndStillListsTheGoodOnes) {
  Files().Put(kUserFile,
              std::string(kGood) + "[preset Плохой]\r\nsize = 0x0\r\n");
  EXPECT_EQ(Run({u"presets"}), Status::kSettingsFaults);
  EXPECT_TRUE(Has(Out(), u"Запись"));
  EXPECT_FALSE(Has(Out(), u"Плохой"));
  EXPECT_TRUE(Has(Err(), u"sizer-cli: " + kUserFile +
                             u", строка 6, [preset Плохой], size = «0x0»"));
}

TEST_F(PresetsVerbsTest, ARulesFaultIsStatusNineAndTheGoodRulesAreListed) {
  Files().Put(kUserFile, std::string(kGood) +
                             "[rule Видео]\r\npreset = запись\r\n"
                             "title = Видео\r\n"
                             "[rule Чужое]\r\npreset = Нет\r\n"
                             "process = a\r\n");
  // Both formats must give the same status and the same text on standard error; the format changes
  // just what goes to standard output.
  for (const bool json : {false, true}) {
    SCOPED_TRACE(json ? "json" : "text");
    std::vector<std::u16string> arguments = {u"presets"};
    if (json) arguments.push_back(u"--json");
    EXPECT_EQ(Run(arguments), Status::kSettingsFaults);
    EXPECT_TRUE(Has(Out(), json ? u"\"name\": \"Видео\"" : u"правило Видео:"));
    EXPECT_FALSE(Has(Out(), json ? u"\"name\": \"Чужое\"" : u"правило Чужое"));
    EXPECT_TRUE(Has(Err(), u"sizer-cli: " + kUserFile +
                               u", строка 9, [rule Чужое], preset = «Нет»: в "
                               u"файле нет пресета «Нет»"));
  }
  // The same file without the second rule gives success, which shows that the fault above came
  // from that rule alone.
  Files().Put(kUserFile, std::string(kGood) +
                             "[rule Видео]\r\npreset = запись\r\n"
                             "title = Видео\r\n");
  EXPECT_EQ(Run({u"presets"}), Status::kDone);
  EXPECT_TRUE(Err().empty());
}

TEST_F(PresetsVerbsTest, SavePresetMakesTheUsersFileFromTheTemplate) {
  EXPECT_EQ(
      Run({u"save-preset", u"Моё видео", u"--title", u"Видео", u"--size-of",
           u"client", u"--place", u"top-right", u"--hotkey", u"ctrl+shift+9"}),
      Status::kDone);
  EXPECT_TRUE(Has(Out(), u"файл создан из образца")) << Out().size();
  const std::string file = Files().Contents(kUserFile).value_or("");
  // The template must survive byte for byte at the start, with the new preset added after it.
  EXPECT_EQ(file.substr(0, presets::SettingsTemplate().size()),
            presets::SettingsTemplate());
  const presets::Settings read = presets::ReadSettings(file);
  EXPECT_TRUE(read.faults.empty());
  // Stops the test here if nothing was read, because back() on an empty vector is undefined.
  ASSERT_FALSE(read.presets.empty());
  const presets::Preset& saved = read.presets.back();
  EXPECT_EQ(saved.name, u"Моё видео");
  // The client size from the fixture's window: 800 - 8 - 8 = 784 and 600 - 31 - 8 = 561, both
  // absolute.
  EXPECT_EQ(saved.sizes,
            (std::vector<presets::SizeSpec>{{{784, false}, {561, false}}}));
  EXPECT_EQ(saved.box, sizing::Box::kClient);
  // The first alignment is horizontal and the second vertical, so top-right reads back as end,
  // then start.
  EXPECT_EQ(saved.place, (sizing::Placement{sizing::InWorkArea{
                             sizing::Align::kEnd, sizing::Align::kStart}}));
  EXPECT_EQ(saved.hotkey,
            (presets::Hotkey{presets::kModCtrl | presets::kModShift, '9'}));
}

// A minimised window's icon or a maximised window's screen is never saved:
// the outer size it has when restored is, and it says so; a box whose
// frame cannot be measured in that state is refused.
TEST_F(PresetsVerbsTest,
       SavePresetOfAMinimisedOrMaximisedWindowSavesItsRestoredSize) {
  for (const bool minimized : {true, false}) {
    SCOPED_TRACE(minimized ? "minimised" : "maximised");
    fakes::FakeWindow& w = ws.Window(window);
    w.minimized = minimized;
    w.maximized = !minimized;
    // The restored rectangle is 840 - 200 = 640 wide and 580 - 100 = 480 high. The current
    // rectangle set next has another size, 1296x1000 when maximised, so saving the wrong one would
    // show.
    w.restored = {200, 100, 840, 580};
    w.rect =
        minimized ? fakes::kMinimizedRect : winsys::Rect{-8, -8, 1288, 992};
    Files().Put(kUserFile, kGood);
    EXPECT_EQ(Run({u"save-preset", u"b", u"--title", u"Видео", u"--size-of",
                   u"client"}),
              Status::kUsageError);
    EXPECT_TRUE(Has(Err(), u"--size-of outer"))
        << std::string(Err().begin(), Err().end());
    EXPECT_EQ(Files().Contents(kUserFile), kGood);
    EXPECT_EQ(Run({u"save-preset", u"b", u"--title", u"Видео"}), Status::kDone);
    EXPECT_TRUE(Has(Err(), minimized ? u"окно свёрнуто; сохраняется размер "
                                       u"восстановленного окна"
                                     : u"окно развёрнуто; сохраняется размер "
                                       u"восстановленного окна"));
    EXPECT_TRUE(Has(Out(), u"size = 640x480"))
        << std::string(Out().begin(), Out().end());
    // The new section goes after a blank line and what was there before is unchanged. With no
    // place or hotkey given, size is the one key written.
    EXPECT_EQ(Files().Contents(kUserFile),
              std::string(kGood) + "\r\n[preset b]\r\nsize = 640x480\r\n");
    // Where the system does not tell it, nothing is saved.
    Files().Put(kUserFile, kGood);
    w.placementTold = false;
    EXPECT_EQ(Run({u"save-preset", u"b", u"--title", u"Видео"}),
              Status::kRefused);
    EXPECT_TRUE(Has(Err(), u"система не сообщает размер восстановленного окна"))
        << std::string(Err().begin(), Err().end());
    EXPECT_EQ(Files().Contents(kUserFile), kGood);
    // Both passes share this window, so the second would fail at its first successful save if this
    // stayed off.
    w.placementTold = true;
  }
}

TEST_F(PresetsVerbsTest, SavePresetRefusesATakenNameOrKeyAndWritesNothing) {
  Files().Put(kUserFile, kGood);
  // Names are compared without regard to case, so this is the existing «Запись» and needs
  // --replace.
  EXPECT_EQ(Run({u"save-preset", u"ЗАПИСЬ", u"--title", u"Видео"}),
            Status::kUsageError);
  EXPECT_TRUE(Has(Err(), u"--replace"));
  // The same keys as in kGood with the modifiers in another order: hotkeys are compared by
  // meaning, not by spelling.
  EXPECT_EQ(Run({u"save-preset", u"Другой", u"--title", u"Видео", u"--hotkey",
                 u"Alt+Ctrl+1"}),
            Status::kUsageError);
  EXPECT_TRUE(Has(Err(), u"уже у пресета «Запись»"));
  EXPECT_EQ(Files().Contents(kUserFile), kGood);

  // Replacing a preset with its own hotkey is no conflict. The section is rewritten where it
  // stands: the name takes the new spelling, the size becomes the outer 800x600 and the comment
  // above it stays.
  EXPECT_EQ(Run({u"save-preset", u"ЗАПИСЬ", u"--title", u"Видео", u"--replace",
                 u"--hotkey", u"Ctrl+Alt+1"}),
            Status::kDone);
  EXPECT_EQ(Files().Contents(kUserFile),
            "; мои\r\n[preset ЗАПИСЬ]\r\nsize = 800x600\r\n"
            "hotkey = Ctrl+Alt+1\r\n");
}

TEST_F(PresetsVerbsTest, AFileThatCannotBeWrittenIsStatusNineAndStaysWhole) {
  Files().Put(kUserFile, kGood);
  // The failure is injected into the move that puts the new text in place, so the old file is
  // still complete when the command gives up.
  Files().failMove = {u"sizer.ini", winsys::FileError::kDenied};
  EXPECT_EQ(Run({u"save-preset", u"b", u"--title", u"Видео"}),
            Status::kSettingsFaults);
  EXPECT_TRUE(Has(Err(), u"не записывается: доступ запрещён"));
  EXPECT_TRUE(Has(Err(), u"прежний файл цел"));
  EXPECT_EQ(Files().Contents(kUserFile), kGood);

  // Another program holds the file for longer than the command waits.
  Files().failMove.reset();
  // Keeps the lock held until the test ends; releasing it earlier would let the save below
  // succeed.
  std::unique_ptr<winsys::FileLock> other;
  ASSERT_EQ(Files().TryLock(kUserFile + u".lock", other),
            winsys::FileError::kNone);
  EXPECT_EQ(
      Run({u"save-preset", u"b", u"--title", u"Видео", u"--timeout", u"200"}),
      Status::kSettingsFaults);
  EXPECT_TRUE(Has(Err(), u"занят другой программой"));
  EXPECT_EQ(Names(kUserFile), std::vector<std::u16string>{u"Запись"});
}

// A file that is there but cannot be read is the file's fault, not a
// file or a preset missing, for every verb that reads it.
TEST_F(PresetsVerbsTest, AFileThatCannotBeReadIsStatusNineForEachVerb) {
  Files().Put(kUserFile, kGood);
  Files().failRead = {u"sizer.ini", winsys::FileError::kDenied};
  const winsys::Rect before = ws.Window(window).rect;
  for (const std::vector<std::u16string>& arguments :
       std::vector<std::vector<std::u16string>>{
           {u"presets"},
           {u"presets", u"--json"},
           {u"set", u"--title", u"Видео", u"--preset", u"Запись"},
           {u"save-preset", u"b", u"--title", u"Видео"},
       }) {
    // Empties the stream so that a message left by the previous command cannot satisfy the check
    // for this one.
    console.err.written.clear();
    EXPECT_EQ(Run(arguments), Status::kSettingsFaults) << arguments.size();
    EXPECT_TRUE(Has(Err(), u"доступ запрещён")) << arguments.size();
  }
  EXPECT_EQ(ws.Window(window).rect, before);
  EXPECT_EQ(Files().Contents(kUserFile), kGood);
}

TEST_F(PresetsVerbsTest, BadNamesPlacesAndKeysAreUsageErrors) {
  for (const std::vector<std::u16string>& arguments :
       std::vector<std::vector<std::u16string>>{
           {u"save-preset", u" края ", u"--title", u"Видео"},
           {u"save-preset", u"a", u"b", u"--title", u"Видео"},
           {u"save-preset", u"--title", u"Видео"},
           {u"save-preset", u"a", u"--title", u"Видео", u"--place", u"mid"},
           {u"save-preset", u"a", u"--title", u"Видео", u"--hotkey", u"A+B"},
           {u"save-preset", u"a"},
           {u"presets", u"--preset", u"a"},
       }) {
    EXPECT_EQ(Run(arguments), Status::kUsageError) << arguments.size();
  }
  // The file system began empty, so this shows that no settings file was created, nor any other
  // file, before the arguments were rejected.
  EXPECT_TRUE(Files().Paths().empty());
}

TEST_F(PresetsVerbsTest, SetPresetGivesThePresetAndTheCommandLineOverridesIt) {
  Files().Put(kUserFile,
              "[preset Клиент]\nsize = 640x480\nbox = client\n"
              "place = 10,20\n");
  EXPECT_EQ(Run({u"set", u"--title", u"Видео", u"--preset", u"клиент"}),
            Status::kDone)
      << Err().size();
  // A client area of 640x480 needs an outer box of 656x519 with this border; placed at 10, 20 it
  // ends at 666, 539.
  EXPECT_EQ(ws.Window(window).rect, (winsys::Rect{10, 20, 666, 539}));
  EXPECT_TRUE(Has(Out(), u"Получено: 640 x 480, место 10, 20"));

  // Size, box and place are each given on the command line, so none of the preset's three values
  // remains: the outer box is 300x200 at the origin.
  EXPECT_EQ(Run({u"set", u"--title", u"Видео", u"--preset", u"Клиент",
                 u"300x200", u"--size-of", u"outer", u"--at", u"0,0"}),
            Status::kDone);
  EXPECT_EQ(ws.Window(window).rect, (winsys::Rect{0, 0, 300, 200}));
}

TEST_F(PresetsVerbsTest,
       SetPresetOfAnUnknownNameListsTheNamesAndTouchesNothing) {
  const winsys::Rect before = ws.Window(window).rect;
  EXPECT_EQ(Run({u"set", u"--title", u"Видео", u"--preset", u"Запись"}),
            Status::kUsageError);
  EXPECT_TRUE(Has(Err(), u"файла настроек " + kUserFile + u" нет"));
  Files().Put(kUserFile, std::string(kGood) +
                             "[preset Второй]\nsize=1x1\n"
                             "[preset Плохой]\nsize=0x0\n");
  EXPECT_EQ(Run({u"set", u"--title", u"Видео", u"--preset", u"Третий"}),
            Status::kUsageError);
  EXPECT_TRUE(Has(Err(), u"нет пресета «Третий»"));
  // The faulty «Плохой» is left out of the names offered, although asking for it by name below
  // gives a different status from an unknown one.
  EXPECT_TRUE(Has(Err(), u"есть «Запись», «Второй»"));
  // A preset left out for its faults: the file's fault.
  EXPECT_EQ(Run({u"set", u"--title", u"Видео", u"--preset", u"плохой"}),
            Status::kSettingsFaults);
  EXPECT_TRUE(Has(Err(), u"size = «0x0»"));
  EXPECT_EQ(ws.Window(window).rect, before);
}

// An unknown preset is a wrong command line whatever windows the target
// names: it is told before any window is looked for.
TEST_F(PresetsVerbsTest, SetRefusesAnUnknownPresetBeforeItLooksForAWindow) {
  Files().Put(kUserFile, kGood);
  // A second window with the same title makes the first target ambiguous, while the other title
  // matches none. Either would give its own outcome if windows were looked up first.
  ws.Add({.title = u"Видео", .rect = {5, 5, 50, 50}});
  for (const char16_t* title : {u"Видео", u"Нет такого"}) {
    EXPECT_EQ(Run({u"set", u"--title", title, u"--preset", u"Третий"}),
              Status::kUsageError);
    EXPECT_TRUE(Out().empty()) << "no windows listed";
  }
  EXPECT_TRUE(ws.positionChanges.empty());
}

}  // namespace
