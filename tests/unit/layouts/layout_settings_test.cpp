// A layout's section of the settings file: read with every fault named by
// its line, written so that it reads back the same and every other byte
// of the file stays, saved and deleted under the file's lock.
#include <gtest/gtest.h>

#include <string>

#include "base/utf8.h"
#include "core/presets/settings_reader.h"
#include "core/presets/settings_store.h"
#include "core/presets/settings_writer.h"
#include "tests/fakes/fake_file_system.h"

namespace {

using layouts::Layout;
using layouts::SavedWindow;
using presets::ReadSettings;
using selection::WindowState;

Layout Sample() {
  Layout layout;
  layout.name = u"Работа";
  layout.hotkey = presets::Hotkey{presets::kModCtrl | presets::kModAlt, '1'};
  layout.autoRestore = true;
  layout.screens = {{0, 0, 1280, 1024}, {-1920, 0, 0, 1080}};
  layout.windows = {
      {u"notepad.exe",
       u"Notepad",
       u"Заметки | черновик",
       {100, 80, 900, 680},
       WindowState::kNormal},
      {u"winemine.exe",
       u"WineMine",
       u"",
       {-1900, 10, -1700, 300},
       WindowState::kMaximized},
      {{},
       u"ConsoleWindowClass",
       u"cmd",
       {5, 5, 105, 55},
       WindowState::kMinimized},
  };
  return layout;
}

TEST(LayoutSection, ReadsBackWhatItWrites) {
  const std::string bytes = presets::WithLayout({}, Sample());
  EXPECT_EQ(bytes,
            "[layout Работа]\r\n"
            "screens = 0,0 1280x1024; -1920,0 1920x1080\r\n"
            "hotkey = Ctrl+Alt+1\r\n"
            "auto = yes\r\n"
            "window = notepad.exe | Notepad | 100,80 800x600 | normal | "
            "Заметки | черновик\r\n"
            "window = winemine.exe | WineMine | -1900,10 200x290 | maximized "
            "|\r\n"
            "window = | ConsoleWindowClass | 5,5 100x50 | minimized | cmd\r\n");
  const presets::Settings read = ReadSettings(bytes);
  EXPECT_TRUE(read.faults.empty());
  ASSERT_EQ(read.layouts.size(), 1u);
  EXPECT_EQ(read.layouts[0], Sample());
}

struct FaultCase {
  const char* name;
  std::string bytes;
  int line;
  const char16_t* why;  // a part of the fault's reason
  std::size_t layouts;  // how many load
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class LayoutFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(LayoutFaultTest, NamesTheLine) {
  const FaultCase& c = GetParam();
  const presets::Settings read = ReadSettings(c.bytes);
  ASSERT_EQ(read.faults.size(), 1u)
      << (read.faults.empty() ? "" : text::EncodeUtf8(read.faults[0].why));
  EXPECT_EQ(read.faults[0].line, c.line);
  EXPECT_NE(read.faults[0].why.find(c.why), std::u16string::npos)
      << text::EncodeUtf8(read.faults[0].why);
  EXPECT_EQ(read.layouts.size(), c.layouts);
}

constexpr char kScreens[] = "screens = 0,0 1280x1024\n";

INSTANTIATE_TEST_SUITE_P(
    Faults, LayoutFaultTest,
    ::testing::Values(
        FaultCase{"BadBox",
                  std::string("[layout a]\n") + kScreens +
                      "window = p.exe | C | 1,2 0x5 | normal | t\n",
                  3, u"больше 0", 0},
        FaultCase{"TooFewFields",
                  std::string("[layout a]\n") + kScreens +
                      "window = p.exe | C | 1,2 3x5\n",
                  3, u"ПРОГРАММА | КЛАСС", 0},
        FaultCase{"UnknownState",
                  std::string("[layout a]\n") + kScreens +
                      "window = p.exe | C | 1,2 3x5 | huge | t\n",
                  3, u"huge", 0},
        FaultCase{"NoClass",
                  std::string("[layout a]\n") + kScreens +
                      "window = p.exe |  | 1,2 3x5 | normal | t\n",
                  3, u"класс", 0},
        FaultCase{"NoScreens", "[layout a]\nauto = yes\n", 1,
                  u"нет ключа screens", 0},
        FaultCase{"BadScreen", "[layout a]\nscreens = 0,0 10x10; 5\n", 2,
                  u"экран 2", 0},
        FaultCase{
            "RepeatedAuto",
            std::string("[layout a]\n") + kScreens + "auto = yes\nauto = no\n",
            4, u"уже задан", 1},
        FaultCase{
            "SameName",
            std::string("[layout a]\n") + kScreens + "[layout A]\n" + kScreens,
            3, u"расположение «a» уже есть", 1},
        FaultCase{"UnknownKey",
                  std::string("[layout a]\n") + kScreens + "size = 1x1\n", 3,
                  u"у расположения бывают screens, hotkey, auto и window", 1},
        // The hotkey check of every section: the layout loads without it.
        FaultCase{"HotkeyOfAPreset",
                  std::string("[preset p]\nsize = 1x1\nhotkey = Ctrl+Alt+1\n"
                              "[layout a]\n") +
                      kScreens + "hotkey = Ctrl+Alt+1\n",
                  6, u"уже назначена: пресету «p»", 1},
        FaultCase{"HotkeyOfAnEarlierLayout",
                  std::string("[layout a]\n") + kScreens +
                      "hotkey = Win+F2\n[layout b]\n" + kScreens +
                      "hotkey = Win+F2\n",
                  6, u"уже назначена: расположению «a»", 2},
        FaultCase{"HotkeyOfKeys",
                  std::string("[keys]\nmenu = Win+F3\n[layout a]\n") +
                      kScreens + "hotkey = Win+F3\n",
                  5, u"уже назначена: ключу menu", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutSection, ReplacesItselfInPlaceKeepingEveryOtherByte) {
  const std::string before =
      "\xEF\xBB\xBF; mine\n[preset p]\nsize = 1x1\n\n[layout Работа]\n"
      "screens = 0,0 10x10\nwindow = a.exe | A | 0,0 5x5 | normal | a\n"
      "\n; about the next\n[rule r]\npreset = p\nclass = X";
  const std::string after = presets::WithLayout(before, Sample());
  const std::string section = presets::WithLayout({}, Sample());
  std::string sectionLf;
  for (char c : section)
    if (c != '\r') sectionLf += c;
  sectionLf.pop_back();  // the line end that the old section's last line keeps
  EXPECT_EQ(after, "\xEF\xBB\xBF; mine\n[preset p]\nsize = 1x1\n\n" +
                       sectionLf +
                       "\n\n; about the next\n[rule r]\npreset = p\nclass = X");
  EXPECT_EQ(presets::WithoutLayout(after, u"работа"),
            "\xEF\xBB\xBF; mine\n[preset p]\nsize = 1x1\n\n[rule r]\n"
            "preset = p\nclass = X");
  EXPECT_EQ(presets::WithoutLayout("\xEF\xBB\xBF[layout x]\nscreens = 1", u"x"),
            "\xEF\xBB\xBF");
}

TEST(LayoutSection, AppendsAfterTheLastLine) {
  EXPECT_EQ(
      presets::WithLayout("[preset p]\nsize = 1x1", Sample()),
      "[preset p]\nsize = 1x1\n\n" + [] {
        std::string lf;
        for (char c : presets::WithLayout({}, Sample()))
          if (c != '\r') lf += c;
        lf.pop_back();
        return lf;
      }());
}

const std::u16string kPath = u"C:\\sizer\\sizer.ini";

TEST(LayoutStore, RefusesATakenNameLeavingTheFileUntouched) {
  fakes::FakeFileSystem fs;
  const std::string old = "; mine\r\n[LAYOUT работа]\r\nscreens = 0,0 1x1\r\n";
  fs.Put(kPath, old);
  const auto never = [] { return false; };
  EXPECT_EQ(
      presets::SaveLayout(fs, kPath, {Sample(), false, {}}, never).outcome,
      presets::SaveOutcome::kNameTaken);
  EXPECT_EQ(fs.Contents(kPath), old);
  EXPECT_EQ(presets::SaveLayout(fs, kPath, {Sample(), true, {}}, never).outcome,
            presets::SaveOutcome::kSaved);
  EXPECT_EQ(ReadSettings(*fs.Contents(kPath)).layouts.at(0).windows,
            Sample().windows);
  EXPECT_EQ(presets::DeleteLayout(fs, kPath, u"Работа", never).outcome,
            presets::SaveOutcome::kSaved);
  EXPECT_EQ(fs.Contents(kPath), "; mine\r\n");
  EXPECT_EQ(presets::DeleteLayout(fs, kPath, u"Работа", never).outcome,
            presets::SaveOutcome::kNotFound);
  EXPECT_EQ(fs.Contents(kPath), "; mine\r\n");
}

TEST(LayoutStore, NewFileStartsAsTheTemplate) {
  fakes::FakeFileSystem fs;
  EXPECT_TRUE(presets::SaveLayout(fs, kPath, {Sample(), false, "; t\r\n"}, [] {
                return false;
              }).created);
  EXPECT_EQ(fs.Contents(kPath),
            "; t\r\n\r\n" + presets::WithLayout({}, Sample()));
}

}  // namespace
