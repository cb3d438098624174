// sizer-cli's layout verbs over the fake window system and file system:
// what `layout save` writes and refuses, what `layout restore` reports and
// the status that the worst of its windows gives, `layout delete` and
// `layouts`.
#include <gtest/gtest.h>

#include "base/utf8.h"
#include "core/presets/settings_reader.h"
#include "tests/unit/cli/cli_fixture.h"

namespace {

using cli_tests::Has;
using cli_tests::Status;

// Built from the same folder that FakeConsole hands to cli::Run as %APPDATA%, so the tests look at
// the file the verbs write.
const std::u16string kFile =
    std::u16string(fakes::kAppData) + u"\\sizer\\sizer.ini";

// The fake files and windows outlive a call of Run, while the captured output is cleared at its
// start. A test can thus save with one command and restore with the next, but must read Out and
// Err before running another.
class LayoutVerbsTest : public cli_tests::CliTest {
 protected:
  fakes::FakeFileSystem& Files() { return console.files; }
  // A missing file reads as empty text, so Layouts then gives no layouts instead of failing.
  std::string File() { return Files().Contents(kFile).value_or(""); }
  // Reads the file anew on each call, through the settings reader, so what was saved is also shown
  // to be readable.
  std::vector<layouts::Layout> Layouts() {
    return presets::ReadSettings(File()).layouts;
  }
};

TEST_F(LayoutVerbsTest, SavesEveryListedWindowAndRefusesATakenName) {
  ASSERT_EQ(Run({u"layout", u"save", u"Работа"}), Status::kDone)
      << text::EncodeUtf8(Err());
  ASSERT_EQ(Layouts().size(), 1u);
  const layouts::Layout saved = Layouts()[0];
  // The fixture has three windows; the hidden one is left out. The count is asserted because the
  // lines below index into the list.
  ASSERT_EQ(saved.windows.size(), 2u);
  // The window's title has a space at each end, which is gone in the saved one.
  EXPECT_EQ(saved.windows[0].title, u"Блокнот");  // the list's order
  EXPECT_EQ(saved.windows[0].box, (winsys::Rect{100, 50, 900, 650}));
  EXPECT_EQ(saved.windows[1].program, u"Calc.EXE");
  EXPECT_TRUE(Has(Out(), u"окон: 2"));

  // A line is added by hand after the saved text, to show that neither the refused save nor the
  // later replacement disturbs what the user wrote.
  const std::string before = File() + "; mine\r\n";
  Files().Put(kFile, before);
  // Names are compared without letter case, Cyrillic included, so this one is taken.
  EXPECT_EQ(Run({u"layout", u"save", u"работа"}), Status::kUsageError);
  EXPECT_TRUE(Has(Err(), u"--replace")) << text::EncodeUtf8(Err());
  EXPECT_EQ(File(), before);

  // --replace with a target: only that window, the rest of the file kept.
  EXPECT_EQ(Run({u"layout", u"save", u"Работа", u"--process", u"notepad",
                 u"--replace"}),
            Status::kDone)
      << text::EncodeUtf8(Err());
  ASSERT_EQ(Layouts().at(0).windows.size(), 1u);
  EXPECT_TRUE(File().ends_with("; mine\r\n"));
}

TEST_F(LayoutVerbsTest, RestoreStatusesTheWorstWinning) {
  ASSERT_EQ(Run({u"layout", u"save", u"x"}), Status::kDone);
  // Both windows are moved off their saved places, so the restore has something to put back.
  ws.Window(notepad).rect = {0, 0, 500, 500};
  ws.Window(calc).rect = {10, 10, 200, 200};
  EXPECT_EQ(Run({u"layout", u"restore", u"x"}), Status::kDone)
      << text::EncodeUtf8(Out());
  // Rectangles hold edges while the report shows sizes: 900 - 100 by 650 - 50 is 800x600.
  EXPECT_EQ(ws.Window(notepad).rect, (winsys::Rect{100, 50, 900, 650}));
  EXPECT_EQ(ws.Window(calc).rect, (winsys::Rect{0, 0, 300, 400}));
  EXPECT_TRUE(Has(Out(), u"стало 100,50 800x600 normal"))
      << text::EncodeUtf8(Out());

  // The calculator limits its size: another box, 3.
  ws.Window(calc).maxWidth = 250;
  EXPECT_EQ(Run({u"layout", u"restore", u"x"}), Status::kOtherSize);
  EXPECT_TRUE(Has(Out(), u"не так, как задано")) << text::EncodeUtf8(Out());
  // The notepad closed as well: not found, 4, worse than 3.
  ws.Close(notepad);
  EXPECT_EQ(Run({u"layout", u"restore", u"x"}), Status::kNoMatch);
  EXPECT_TRUE(Has(Out(), u"окно не найдено")) << text::EncodeUtf8(Out());
  // The calculator does not answer: 6, worse than 4.
  ws.Window(calc).answers = false;
  EXPECT_EQ(Run({u"layout", u"restore", u"x", u"--timeout", u"50"}),
            Status::kNotAnswering);
  EXPECT_TRUE(Has(Out(), u"поставлено в очередь")) << text::EncodeUtf8(Out());
}

TEST_F(LayoutVerbsTest, DryRunAndJson) {
  ASSERT_EQ(Run({u"layout", u"save", u"x"}), Status::kDone);
  ws.Window(notepad).rect = {0, 0, 500, 500};
  ws.Window(notepad).title = u"Блокнот — изменён";
  // Starts the record afresh, so that any entry found after the dry run was made by it.
  ws.positionChanges.clear();
  EXPECT_EQ(Run({u"layout", u"restore", u"x", u"--dry-run", u"--json"}),
            Status::kDone);
  EXPECT_TRUE(ws.positionChanges.empty());
  EXPECT_TRUE(Has(Out(), u"\"dryRun\": true")) << text::EncodeUtf8(Out());
  // The window is still found under its changed title, and the report says that the title differs.
  EXPECT_TRUE(Has(Out(),
                  u"\"foundTitle\": \"Блокнот — изменён\", "
                  u"\"sameTitle\": false"))
      << text::EncodeUtf8(Out());
  // A dry run has no resulting box to report.
  EXPECT_FALSE(Has(Out(), u"\"actual\""));
  // The dry run left the window at 0,0 500x500, so the box reported as actual here comes from this
  // real restore.
  EXPECT_EQ(Run({u"layout", u"restore", u"x", u"--json"}), Status::kDone);
  EXPECT_TRUE(Has(Out(),
                  u"\"requested\": {\"left\": 100, \"top\": 50, "
                  u"\"width\": 800, \"height\": 600}, \"moved\": false, "
                  u"\"actual\": {\"left\": 100, \"top\": 50, "
                  u"\"width\": 800, \"height\": 600}"))
      << text::EncodeUtf8(Out());
}

TEST_F(LayoutVerbsTest, ListsAndDeletes) {
  // Written by hand rather than saved, so the reports are checked against known values; the
  // comment on top must survive the deletion below.
  Files().Put(kFile,
              "; mine\r\n[layout a]\r\nscreens = 0,0 1280x1024\r\nauto = "
              "yes\r\nwindow = p.exe | C | 1,2 3x4 | maximized | t\r\n");
  EXPECT_EQ(Run({u"layouts"}), Status::kDone);
  EXPECT_EQ(Out(),
            u"расположение a: экраны 0,0 1280x1024; клавиши нет; при смене "
            u"экранов да\n  окно: p.exe | C | 1,2 3x4 | maximized | t\n");
  EXPECT_EQ(Run({u"layouts", u"--json"}), Status::kDone);
  EXPECT_TRUE(Has(Out(),
                  u"\"layouts\": [{\"name\": \"a\", \"screens\": "
                  u"\"0,0 1280x1024\", \"hotkey\": null, \"auto\": "
                  u"true, \"windows\": [{\"program\": \"p.exe\""))
      << text::EncodeUtf8(Out());
  // The layout is called a: deleting ignores letter case as well.
  EXPECT_EQ(Run({u"layout", u"delete", u"A"}), Status::kDone);
  EXPECT_EQ(File(), "; mine\r\n");
  // A name that is not there gives different statuses: no match for delete, a usage error for
  // restore.
  EXPECT_EQ(Run({u"layout", u"delete", u"A"}), Status::kNoMatch);
  EXPECT_EQ(Run({u"layout", u"restore", u"A"}), Status::kUsageError);
}

TEST_F(LayoutVerbsTest, WrongCommandLines) {
  for (const std::vector<std::u16string>& args :
       std::vector<std::vector<std::u16string>>{
           {u"layout"},
           {u"layout", u"move", u"a"},
           {u"layout", u"save"},
           {u"layout", u"save", u" a"},
           {u"layout", u"save", u"a", u"b"},
           {u"layout", u"save", u"a", u"--dry-run"},
           {u"layout", u"restore", u"a", u"--replace"},
           {u"layout", u"restore", u"a", u"--foreground"},
           {u"layout", u"delete", u"a", u"--json"},
           {u"layouts", u"a"}}) {
    // The number of arguments is printed only as a hint to which row failed.
    EXPECT_EQ(Run(args), Status::kUsageError) << args.size();
    EXPECT_TRUE(Out().empty());
  }
  // None of the refused lines, the save ones included, may have created the settings file.
  EXPECT_FALSE(Files().Contents(kFile));
}

}  // namespace
