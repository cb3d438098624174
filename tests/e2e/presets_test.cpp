// The settings file under Wine, both builds: sizer-cli's presets, faults
// and status 9, save-preset's byte-exact, atomic and concurrent writes, a
// read-only file, files that are no text of ours, a program that appends
// while a save writes, a portable copy in a Cyrillic folder, and set --preset
// on real windows of another program.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/bench_environment.h"
#include "bench/cli_program.h"
#include "bench/wait_until.h"
#include "bench/windows_programs.h"
#include "sizer_session.h"
#include "test_names.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr int kDone = 0;
constexpr int kUsageError = 2;
// Covers more than bad lines: the tests below expect the same status when the file can't be
// decoded, is locked, or is marked read-only. A listing with faults still prints its good presets
// alongside this status.
constexpr int kSettingsFaults = 9;

std::string Shown(const CliResult& result) {
  return "status " + std::to_string(result.status) + "\nout: " + result.out +
         "\nerr: " + result.err;
}

// Binary mode keeps CR LF and byte-order marks as they are on disk. A file that can't be opened
// gives an empty string, not an error, so a caller that needs content has to check for it.
std::string ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Replaces the whole file. The stream is a temporary that closes at the end of the statement, so
// the bytes are written out before the next program starts to read them.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The path as a Windows program of this prefix names it.
std::string WindowsPath(const fs::path& path) {
  // Wine maps drive Z: to the root of the Unix file system by default, so the path has to be
  // absolute: /tmp/a.ini becomes Z:\tmp\a.ini.
  std::string text = "Z:" + path.string();
  std::replace(text.begin(), text.end(), '/', '\\');
  return text;
}

// chattr +i: the one way to stop a program that runs as root from writing.
class Immutable {
 public:
  // The lock lasts as long as the object. The destructor has to lift it, because even root can't
  // change or delete an immutable file, and the fixture's remove_all would fail on the next run.
  explicit Immutable(fs::path path) : path_(std::move(path)) { Chattr("+i"); }
  ~Immutable() { Chattr("-i"); }

 private:
  void Chattr(const char* flag) {
    EXPECT_EQ(RunCommand({"chattr", flag, path_.string()}, ProcessOptions{},
                         kLongWait),
              0);
  }
  // A copy of its own, so that the destructor unlocks exactly the path that the constructor
  // locked.
  fs::path path_;
};

// Each test runs against a fresh session and an empty folder with a non-ASCII name, so every path
// handed to the program through WithFile also exercises Cyrillic arguments.
class PresetsTest : public ::testing::TestWithParam<Arch> {
 protected:
  // A folder of its own, empty at the start, as the last run may have left
  // it.
  PresetsTest() : folder_(fs::path(Bench().workDir) / "Настройки Пётр") {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }

  // Without --config the program picks the settings file itself; the tests of the portable copy
  // and of the user's own file depend on that choice.
  CliResult Cli(std::vector<std::string> arguments) {
    return RunCli(GetParam(), arguments);
  }
  // The same with --config naming the test's file.
  CliResult WithFile(std::vector<std::string> arguments) {
    // The list is taken by value, so the two extra arguments don't show up in the caller's vector,
    // which may be reused.
    arguments.push_back("--config");
    arguments.push_back(WindowsPath(File()));
    return Cli(arguments);
  }
  fs::path File() const { return folder_ / "sizer.ini"; }

  // Declared before folder_, so the session is up before the folder is emptied and is torn down
  // after folder_ is gone.
  SizerSession session_{GetParam()};
  fs::path folder_;
};

TEST_P(PresetsTest, ABadFileNamesEachFaultByLineAndStillListsTheGoodOnes) {
  WriteBytes(File(),
             "\xEF\xBB\xBF; мои\r\n"
             "[preset Запись]\r\nsize = 1280x720\r\nhotkey = Ctrl+Alt+1\r\n"
             "[preset Ноль]\r\nsize = 0x0\r\n"
             "[preset Круг]\r\nsize = 50% x 100%, 150% x 1%\r\n"
             "[preset Клавиши]\r\nsize = 640x480\r\nhotkey = Ctrl+A+B\r\n"
             "[preset запись]\r\nsize = 1x1\r\n"
             "просто слова");
  const CliResult result = WithFile({"presets"});
  EXPECT_EQ(result.status, kSettingsFaults) << Shown(result);
  EXPECT_NE(result.out.find("Запись: 1280x720;"), std::string::npos);
  // A bad hotkey doesn't cost the preset its size: it is listed and reported as a fault at once.
  EXPECT_NE(result.out.find("Клавиши: 640x480;"), std::string::npos);
  EXPECT_EQ(result.out.find("Ноль"), std::string::npos);
  const std::string file = WindowsPath(File());
  for (const std::string& fault :
       {file + ", строка 6, [preset Ноль], size = «0x0»: ",
        file + ", строка 8, [preset Круг], size = «50% x 100%, 150% x 1%»: ",
        file + ", строка 11, [preset Клавиши], hotkey = «Ctrl+A+B»: ",
        file + ", строка 12, [preset запись]: ",
        file + ", строка 14, [preset запись], «просто слова»: "})
    EXPECT_NE(result.err.find("sizer-cli: " + fault), std::string::npos)
        << fault << "\n"
        << result.err;

  const CliResult json = WithFile({"presets", "--json"});
  EXPECT_EQ(json.status, kSettingsFaults);
  EXPECT_NE(json.out.find("\"name\": \"Запись\""), std::string::npos);
  EXPECT_NE(json.out.find("\"line\": 6"), std::string::npos) << json.out;
}

// A script reads the same object whatever became of the file.
TEST_P(PresetsTest, PresetsJsonOfAMissingFileSaysItIsNotThere) {
  const CliResult json = WithFile({"presets", "--json"});
  EXPECT_EQ(json.status, 4) << Shown(json);
  // The output has to parse although the command failed, which means the message about the missing
  // file must go to the error stream and not mix with the object.
  const nlohmann::json read = nlohmann::json::parse(json.out);
  EXPECT_EQ(read["exists"], false);
  EXPECT_EQ(read["file"], WindowsPath(File()));
  EXPECT_TRUE(read["presets"].empty());
  EXPECT_NE(json.err.find("файла настроек нет"), std::string::npos);
}

// Wine's minimised window is 160 x 24 at -32000, -32000, its maximised one
// the screen, and Wine does not tell another program's window's restored
// rectangle: neither state's size is saved, and nothing is written.
TEST_P(PresetsTest, SavePresetNeverSavesAMinimisedOrMaximisedWindowsSize) {
  TargetProgram& target = session_.Target();
  const Hwnd window =
      target.Open("state save", WindowOptions::At(40, 60, 500, 300));
  for (const char* state : {"minimize", "maximize"}) {
    SCOPED_TRACE(state);
    target.ShowAs(window, state);
    // The window style bits WS_MINIMIZE and WS_MAXIMIZE; the mask 0x21000000 further down is the
    // two together.
    const unsigned style =
        std::string(state) == "minimize" ? 0x20000000 : 0x01000000;
    ASSERT_TRUE(WaitUntil([&] { return target.Info(window).style & style; }));
    // The two boxes are refused differently: asking for the client size of such a window is a
    // usage error, while the default outer size ends with status 7 and a message that the system
    // doesn't tell the restored size.
    const CliResult refused = WithFile(
        {"save-preset", "s", "--title", "state save", "--size-of", "client"});
    EXPECT_EQ(refused.status, kUsageError) << Shown(refused);
    const CliResult outer =
        WithFile({"save-preset", "s", "--title", "state save"});
    EXPECT_EQ(outer.status, 7) << Shown(outer);
    EXPECT_NE(
        outer.err.find("система не сообщает размер восстановленного окна"),
        std::string::npos)
        << outer.err;
    // Checked in each pass, before the window is restored, so that a file written for one state
    // can't be mistaken for the result of the final save.
    ASSERT_FALSE(fs::exists(File()));
    target.ShowAs(window, "restore");
    // Both bits must be clear before going on: the next state starts from a normal window, and the
    // save after the loop expects the original 500x300.
    ASSERT_TRUE(
        WaitUntil([&] { return !(target.Info(window).style & 0x21000000); }));
  }
  // Restored, its own size is saved.
  const CliResult saved =
      WithFile({"save-preset", "s", "--title", "state save"});
  EXPECT_EQ(saved.status, kDone) << Shown(saved);
  EXPECT_NE(ReadBytes(File()).find("[preset s]\r\nsize = 500x300\r\n"),
            std::string::npos)
      << ReadBytes(File());
}

TEST_P(PresetsTest, APortableCopyInACyrillicFolderReadsTheFileBesideIt) {
  // The program is copied next to a sizer.ini and run with no --config, so the file beside the
  // executable has to be found through the executable's own Cyrillic path.
  const fs::path program = folder_ / "sizer-cli.exe";
  fs::copy_file(CliExecutable(GetParam()), program);
  WriteBytes(folder_ / "sizer.ini", "[preset Рядом]\nsize = 1x2\n");
  const CliResult path = RunCli(program.string(), {"presets", "--path"});
  EXPECT_EQ(path.status, kDone) << Shown(path);
  EXPECT_EQ(path.out, WindowsPath(folder_ / "sizer.ini") + "\n");
  const CliResult listed = RunCli(program.string(), {"presets"});
  EXPECT_EQ(listed.status, kDone) << Shown(listed);
  EXPECT_NE(listed.out.find("Рядом: 1x2;"), std::string::npos);
}

TEST_P(PresetsTest, SavePresetMakesTheUsersOwnFileFromTheTemplate) {
  session_.Target().Open("save target", WindowOptions::At(40, 60, 500, 300));
  // The test needs a user profile that has no settings file yet. This check proves it; otherwise
  // the later message about a file made from the template could not appear.
  const CliResult before = Cli({"presets", "--path"});
  EXPECT_NE(before.out.find("\\sizer\\sizer.ini (файла нет)"),
            std::string::npos)
      << Shown(before);
  const CliResult saved =
      Cli({"save-preset", "Мой 500", "--title", "save target"});
  ASSERT_EQ(saved.status, kDone) << Shown(saved);
  EXPECT_NE(saved.out.find("файл создан из образца"), std::string::npos);
  const CliResult listed = Cli({"presets"});
  EXPECT_EQ(listed.status, kDone) << Shown(listed);
  // This preset comes from the template, so finding it next to the saved one shows that the new
  // section was added to the template's text and did not take its place.
  EXPECT_NE(listed.out.find("Запись 720p"), std::string::npos);
  EXPECT_NE(listed.out.find("Мой 500: 500x300;"), std::string::npos);
}

TEST_P(PresetsTest, SavePresetKeepsEveryOtherByteOfTheFile) {
  session_.Target().Open("save target", WindowOptions::At(40, 60, 500, 300));
  // The text mixes what a rewrite could easily normalise: CR LF and bare LF, tabs around the
  // equals sign, a leading blank, both comment signs, and no line end after the last line.
  const std::string before =
      "; комментарий\r\n\r\n[preset Первый]\r\nsize = 1x1 ; старый\r\n"
      "; о первом\r\n\r\n[rule Блокнот]\r\npreset = Первый\r\n process = "
      "notepad ; как есть\r\n"
      "\r\n# о втором\r\n[preset Второй]\n\tsize\t=\t2 x 2";
  WriteBytes(File(), before);
  const CliResult added =
      WithFile({"save-preset", "Третий", "--title", "save target"});
  ASSERT_EQ(added.status, kDone) << Shown(added);
  // The new section is set off by one blank line with CR LF ends, and the file still ends without
  // a line end, as it did before.
  EXPECT_EQ(ReadBytes(File()),
            before + "\r\n\r\n[preset Третий]\r\nsize = 500x300");
  const CliResult replaced =
      WithFile({"save-preset", "первый", "--title", "save target", "--replace",
                "--place", "center"});
  ASSERT_EQ(replaced.status, kDone) << Shown(replaced);
  // The name is matched without regard to case, and the heading takes the spelling just given. The
  // old size line goes together with its trailing comment, but the comment on the line of its own
  // stays, and so does the rule that still says Первый.
  EXPECT_EQ(ReadBytes(File()),
            "; комментарий\r\n\r\n[preset первый]\r\nsize = 500x300\r\n"
            "place = center\r\n; о первом\r\n\r\n[rule Блокнот]\r\npreset = "
            "Первый\r\n "
            "process = notepad ; как есть\r\n\r\n# о втором\r\n"
            "[preset Второй]\n\tsize\t=\t2 x 2\r\n\r\n[preset Третий]\r\n"
            "size = 500x300");
  // Without --replace a name that exists in another letter case is taken, so the command is
  // refused.
  const CliResult taken =
      WithFile({"save-preset", "ВТОРОЙ", "--title", "save target"});
  EXPECT_EQ(taken.status, kUsageError) << Shown(taken);
  // A save writes through a temporary file in the same folder; finding sizer.ini alone shows that
  // none was left behind.
  for (const auto& entry : fs::directory_iterator(folder_))
    EXPECT_EQ(entry.path().filename(), "sizer.ini");
}

TEST_P(PresetsTest, ReplaceGivesWhatIsGivenAndKeepsTheRestOfTheSection) {
  TargetProgram& target = session_.Target();
  const Hwnd h =
      target.Open("save target", WindowOptions::At(40, 60, 500, 300));
  // Builds the file before and after a save from one pattern, so any byte that differs outside the
  // three parameters fails the comparison. The end parameter follows the last key directly and
  // therefore has to start with its own line break.
  const auto with = [](const std::string& size, const std::string& box,
                       const std::string& end) {
    return "; мои\r\n[preset Запись]  ; для видео\r\n; размер\r\nsize = " +
           size + "\r\nbox = " + box +
           "\r\nhotkey = Ctrl+Alt+1\r\nrestore = no\r\ntaskbar = yes" + end +
           "\r\n\r\n[preset Другой]\r\nsize = 2x2\r\n";
  };
  WriteBytes(File(), with("1x1", "client", ""));
  // The size in the section's own box, every other line as it was.
  const CliResult size = WithFile(
      {"save-preset", "Запись", "--title", "save target", "--replace"});
  ASSERT_EQ(size.status, kDone) << Shown(size);
  // The client size depends on the window's frame, so it is read from the real window and not
  // written out like the outer 500x300.
  const Rect client = target.Info(h).client;
  EXPECT_EQ(ReadBytes(File()), with(std::to_string(client.Width()) + "x" +
                                        std::to_string(client.Height()),
                                    "client", ""));
  // A box and a place given: the box's line, and the place after the last
  // key.
  const CliResult more =
      WithFile({"save-preset", "Запись", "--title", "save target", "--replace",
                "--size-of", "outer", "--place", "center"});
  ASSERT_EQ(more.status, kDone) << Shown(more);
  // The box line is rewritten where it stands, while place, which the section lacked, goes after
  // taskbar and before the blank line that closes the section.
  EXPECT_EQ(ReadBytes(File()), with("500x300", "outer", "\r\nplace = center"));
  const CliResult listed = WithFile({"presets"});
  EXPECT_EQ(listed.status, kDone) << Shown(listed);
  EXPECT_NE(listed.out.find("Запись: 500x300; рамка outer; место center; "
                            "панель задач да; восстановить нет; клавиши "
                            "Ctrl+Alt+1"),
            std::string::npos)
      << listed.out;
}

TEST_P(PresetsTest, AReadOnlyFileOrFolderIsNotWrittenAndTheFileStaysWhole) {
  session_.Target().Open("save target", WindowOptions::At(40, 60, 500, 300));
  const std::string before = "[preset a]\r\nsize = 1x1\r\n";
  WriteBytes(File(), before);
  // The two passes block different steps: with the file locked, a temporary file can still be
  // created beside it but can't be moved over it; with the folder locked, no entry can be created
  // or renamed at all.
  for (const fs::path& locked : {File(), folder_}) {
    // Lives for one pass, so the file is unlocked before the folder is locked and nothing stays
    // locked after the loop.
    Immutable immutable(locked);
    const CliResult result =
        WithFile({"save-preset", "b", "--title", "save target"});
    EXPECT_EQ(result.status, kSettingsFaults) << Shown(result);
    EXPECT_NE(result.err.find("не записывается: доступ запрещён"),
              std::string::npos)
        << result.err;
    EXPECT_EQ(ReadBytes(File()), before);
  }
  for (const auto& entry : fs::directory_iterator(folder_))
    EXPECT_EQ(entry.path().filename(), "sizer.ini");
}

// The text as Notepad's "Unicode" saves it: UTF-16 little-endian with its
// byte-order mark.
std::string NotepadUnicode(const std::string& utf8) {
  // The input must be valid UTF-8 made of sequences of one to three bytes, since each character
  // becomes a single 16-bit unit.
  std::string bytes = "\xFF\xFE";
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    unsigned code = lead;
    int length = 1;
    if (lead >= 0xE0) {
      code = lead & 0x0F;
      length = 3;
    } else if (lead >= 0xC0) {
      code = lead & 0x1F;
      length = 2;
    }
    // Each continuation byte adds six bits. For the letter м, bytes D0 BC, the lead gives 0x10 and
    // the loop makes 0x43C, which is stored low byte first as 3C 04.
    for (int k = 1; k < length; ++k)
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    bytes += static_cast<char>(code & 0xFF);
    bytes += static_cast<char>(code >> 8);
    i += length;
  }
  return bytes;
}

TEST_P(PresetsTest, AFileThatIsNoTextOfOursIsNeverWrittenNorListed) {
  session_.Target().Open("save target", WindowOptions::At(40, 60, 500, 300));
  const std::string program = ReadBytes(CliExecutable(GetParam()));
  // ReadBytes returns nothing for a file it can't open, and an empty file would not test what the
  // case is meant to test.
  ASSERT_FALSE(program.empty());
  std::string random(3000, '\0');
  // A fixed seed gives the same bytes on each run, so a failure can be repeated. The unsigned
  // arithmetic wraps by definition, and the byte is taken from bits 16 to 23.
  unsigned seed = 12345;
  for (char& byte : random) {
    seed = seed * 1103515245u + 12345u;
    byte = static_cast<char>(seed >> 16);
  }
  struct Case {
    const char* what;
    std::string bytes;
    const char* says;
  };
  // In the last case CF announces a two-byte character but F0 can't continue one, so the text is
  // not valid UTF-8; those bytes stand on the third line, which the message has to name.
  const Case cases[] = {
      {"Notepad's Unicode",
       NotepadUnicode("; мои\r\n[preset Блокнот]\r\nsize = 640x480\r\n"),
       "файл в UTF-16"},
      // It holds the template's text among its strings.
      {"a copy of sizer-cli", program, "не текстовый файл"},
      {"random bytes", random, "не текстовый файл"},
      {"a Windows code page", "[preset a]\r\nsize = 1x1\r\n; \xCF\xF0\xE5\r\n",
       "не в кодировке UTF-8 (строка 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(File(), c.bytes);
    // The value --title stands for a plain save, as that option is already in the command; the
    // other pass adds --replace. Neither way may overwrite a file that can't be read.
    for (const char* replace : {"--title", "--replace"}) {
      std::vector<std::string> save = {"save-preset", "Блокнот", "--title",
                                       "save target"};
      if (std::string(replace) == "--replace") save.push_back(replace);
      const CliResult saved = WithFile(save);
      EXPECT_EQ(saved.status, kSettingsFaults) << Shown(saved);
      EXPECT_NE(saved.err.find(c.says), std::string::npos) << saved.err;
      EXPECT_NE(saved.err.find("ничего не записано"), std::string::npos);
      // A plain comparison inside EXPECT_TRUE keeps a failure from printing a whole executable
      // into the log.
      EXPECT_TRUE(ReadBytes(File()) == c.bytes);
    }
    const CliResult listed = WithFile({"presets"});
    EXPECT_EQ(listed.status, kSettingsFaults) << Shown(listed);
    EXPECT_EQ(listed.out, "");
    EXPECT_NE(listed.err.find(c.says), std::string::npos) << listed.err;
    // The copied program contains the template, so a lenient reader could pick presets out of it;
    // the set command below must not find that preset either.
    EXPECT_EQ(listed.err.find("Запись 720p"), std::string::npos) << listed.err;
    const CliResult json = WithFile({"presets", "--json"});
    EXPECT_EQ(json.status, kSettingsFaults) << Shown(json);
    EXPECT_NE(json.out.find("\"presets\": [], "), std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find(c.says), std::string::npos) << json.out;
    const CliResult set =
        WithFile({"set", "--title", "save target", "--preset", "Запись 720p"});
    EXPECT_EQ(set.status, kSettingsFaults) << Shown(set);
    EXPECT_NE(set.err.find(c.says), std::string::npos) << set.err;
  }
  for (const auto& entry : fs::directory_iterator(folder_))
    EXPECT_EQ(entry.path().filename(), "sizer.ini");
}

TEST_P(PresetsTest, AFileMarkedReadOnlyKeepsItsBytesAndItsMark) {
  // Without write bits Wine shows FILE_ATTRIBUTE_READONLY; as root its
  // replacing move would still go through.
  session_.Target().Open("save target", WindowOptions::At(40, 60, 500, 300));
  const std::string before = "[preset a]\r\nsize = 1x1\r\n";
  WriteBytes(File(), before);
  const fs::perms readOnly =
      fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(File(), readOnly);
  // One new name and one that exists, so both adding a section and replacing one are refused.
  for (const char* replace : {"b", "a"}) {
    const CliResult result = WithFile(
        {"save-preset", replace, "--title", "save target", "--replace"});
    EXPECT_EQ(result.status, kSettingsFaults) << Shown(result);
    EXPECT_NE(result.err.find("помечен «только для чтения»"), std::string::npos)
        << result.err;
    EXPECT_EQ(ReadBytes(File()), before);
    // The mark is compared as well as the bytes, because a file swapped in by a move could hold
    // the same text with different permissions.
    EXPECT_EQ(fs::status(File()).permissions() & fs::perms::all, readOnly);
  }
  fs::permissions(File(), fs::perms::owner_write, fs::perm_options::add);
  for (const auto& entry : fs::directory_iterator(folder_))
    EXPECT_EQ(entry.path().filename(), "sizer.ini");
}

// Another program that appends a section to the settings file at the
// moment a save's temporary file appears: after the save read the file,
// before the new one is moved over it. Its file is opened beforehand, so
// that the append is one write.
class AppendWhenSaved {
 public:
  // Watches the folder, not the file, since the event of interest is the creation of a new name in
  // it.
  explicit AppendWhenSaved(const fs::path& folder)
      : inotify_(inotify_init1(IN_NONBLOCK)),
        watch_(inotify_add_watch(inotify_, folder.c_str(), IN_CREATE)),
        thread_([this] { Watch(); }) {}
  // The order matters: the thread leaves its loop within one poll timeout after the flag is set,
  // and the descriptor may be closed only once the thread no longer uses it.
  ~AppendWhenSaved() {
    stop_ = true;
    thread_.join();
    close(inotify_);
  }
  bool Watching() const { return watch_ >= 0; }

  // The next temporary file gets this appended to `file`.
  void Arm(const fs::path& file, std::string text) {
    // The text must not be empty, since an empty text_ is the sign that the append is done. Call
    // Disarm before the next Arm, because it closes the descriptor that this one overwrites.
    std::lock_guard<std::mutex> guard(mutex_);
    file_ = open(file.c_str(), O_WRONLY | O_APPEND);
    text_ = std::move(text);
  }
  // Whether it was appended since Arm.
  bool Disarm() {
    std::lock_guard<std::mutex> guard(mutex_);
    // Watch clears the text only after a complete write, so text that is still there means no
    // temporary file appeared or the write fell short.
    const bool appended = text_.empty();
    if (file_ >= 0) close(file_);
    file_ = -1;
    text_.clear();
    return appended;
  }

 private:
  void Watch() {
    // One read can return several events packed together, and the alignment is needed to look at
    // them as inotify_event.
    alignas(inotify_event) char buffer[4096];
    while (!stop_) {
      pollfd ready{inotify_, POLLIN, 0};
      // The timeout of 50 ms lets the loop notice stop_ even when nothing happens in the folder.
      if (poll(&ready, 1, 50) <= 0) continue;
      const ssize_t length = read(inotify_, buffer, sizeof buffer);
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<inotify_event*>(buffer + at);
        // The name is padded with null bytes up to len, so it is read as a C string; events
        // without a name have a len of 0.
        if (event->len && std::string(event->name) == "sizer.ini.tmp") {
          std::lock_guard<std::mutex> guard(mutex_);
          // Clearing the text makes this happen once per Arm. When the save starts over and
          // creates its temporary file again, nothing more is appended, so the second try can
          // succeed.
          if (file_ >= 0 && !text_.empty() &&
              write(file_, text_.data(), text_.size()) ==
                  static_cast<ssize_t>(text_.size()))
            text_.clear();
        }
        // Records vary in size: the name's length is not part of the structure and has to be
        // added.
        at += sizeof(inotify_event) + event->len;
      }
    }
  }

  int inotify_;
  int watch_;
  std::atomic<bool> stop_ = false;
  // Guards file_ and text_, which the test's thread and the watching thread both change.
  std::mutex mutex_;
  int file_ = -1;
  std::string text_;
  // Has to stay the last member: members are initialised in order of declaration, and the thread
  // starts using the others at once.
  std::thread thread_;
};

TEST_P(PresetsTest, AChangeMadeWhileASaveWritesIsReadAgainNotLost) {
  session_.Target().Open("save target", WindowOptions::At(40, 60, 500, 300));
  // Long enough that writing and flushing the new file takes far longer
  // than the other program needs to append once it sees it.
  std::string comments;
  // Each line is 64 bytes, so 8 MiB takes 131072 of them.
  while (comments.size() < (8 << 20))
    comments += "; " + std::string(60, '-') + "\r\n";
  WriteBytes(File(), comments);
  AppendWhenSaved other(folder_);
  ASSERT_TRUE(other.Watching());
  constexpr int kSaves = 6;
  for (int i = 0; i < kSaves; ++i) {
    const std::string n = std::to_string(i);
    other.Arm(File(), "[preset w" + n + "]\r\nsize = 1x1\r\n");
    const CliResult result =
        WithFile({"save-preset", "s" + n, "--title", "save target"});
    // Proves that the other program really got in during this save; without it the test could pass
    // with no conflict at all. It also closes the descriptor before the next round.
    EXPECT_TRUE(other.Disarm()) << i;
    EXPECT_EQ(result.status, kDone) << Shown(result);
  }
  const std::string after = ReadBytes(File());
  // Each round must leave two sections, the appended w and the saved s, and the later rounds must
  // keep those of the earlier ones.
  for (int i = 0; i < kSaves; ++i)
    for (const char* name : {"w", "s"})
      EXPECT_NE(after.find("[preset " + std::string(name) + std::to_string(i) +
                           "]\r\n"),
                std::string::npos)
          << name << i << "\n"
          << after;
}

TEST_P(PresetsTest, SavePresetsAtTheSameTimeLoseNone) {
  session_.Target().Open("save target", WindowOptions::At(40, 60, 500, 300));
  WriteBytes(File(), "; общий\r\n");
  constexpr int kSavers = 6;
  // Sized before the threads start, so each thread writes to an element of its own and the vector
  // never moves; the results are read after all the joins.
  std::vector<CliResult> results(kSavers);
  std::vector<std::thread> savers;
  for (int i = 0; i < kSavers; ++i)
    savers.emplace_back([&, i] {
      results[i] = WithFile(
          {"save-preset", "п" + std::to_string(i), "--title", "save target"});
    });
  for (std::thread& saver : savers) saver.join();
  for (const CliResult& result : results)
    EXPECT_EQ(result.status, kDone) << Shown(result);
  const CliResult listed = WithFile({"presets"});
  EXPECT_EQ(listed.status, kDone) << Shown(listed);
  for (int i = 0; i < kSavers; ++i)
    EXPECT_NE(listed.out.find("п" + std::to_string(i) + ": 500x300;"),
              std::string::npos)
        << listed.out;
}

// The bench's screen, 1280 x 1024, less the shell's taskbar: the boxes
// below are written out for it.
const Rect kWorkArea{0, 0, 1280, 1004};

// Coordinates may be negative: one case places the window partly off the left edge.
struct Corner {
  int x;
  int y;
};

// The window's box of that name, as the system reports it; Wine reports no
// visible frame, so that box is the outer one.
Rect BoxOf(const WindowInfo& info, const std::string& box) {
  return box == "client" ? info.client : info.bounds;
}

TEST_P(PresetsTest, SetPresetGivesEachBoxAndPlaceOnARealWindow) {
  TargetProgram& target = session_.Target();
  const Hwnd window =
      target.Open("preset target", WindowOptions::At(40, 60, 400, 300));
  // The corners below hold for this work area alone, so another screen stops the test here instead
  // of failing each case.
  ASSERT_EQ(target.WorkArea(window), kWorkArea);
  struct Case {
    std::string box;
    std::string place;
    Corner corner;  // where the outer box must stand, 300 high
  };
  // Widths 510, 520, ... in turn; the visible box is the outer one.
  const Case cases[] = {
      {"outer", "keep", {40, 60}},       {"client", "-8,20", {-8, 20}},
      {"visible", "center", {375, 352}}, {"outer", "bottom-right", {740, 704}},
      {"outer", "top", {365, 0}},
  };
  // The corners depend on the width a case gets from its position, so keep the order. The centred
  // one is 530 wide: (1280 - 530) / 2 = 375 and (1004 - 300) / 2 = 352. The bottom-right one is
  // 540 wide: 1280 - 540 = 740 and 1004 - 300 = 704.
  int size = 500;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box + " " + c.place);
    size += 10;
    WriteBytes(File(), "[preset П]\r\nsize = " + std::to_string(size) +
                           " x 300\r\nbox = " + c.box +
                           "\r\nplace = " + c.place + "\r\n");
    const CliResult result =
        WithFile({"set", "--title", "preset target", "--preset", "п"});
    ASSERT_EQ(result.status, kDone) << Shown(result);
    const WindowInfo info = target.Info(window);
    const Rect box = BoxOf(info, c.box);
    EXPECT_EQ(box.Width(), size) << info.bounds;
    EXPECT_EQ(box.Height(), 300) << info.bounds;
    // The place applies to the outer box even when the size is given for the client box, so the
    // corner is checked on bounds in each case.
    EXPECT_EQ(info.bounds.left, c.corner.x);
    EXPECT_EQ(info.bounds.top, c.corner.y);
    if (c.box == "visible") {
      EXPECT_NE(result.err.find("видимую рамку"), std::string::npos);
    }
  }
}

TEST_P(PresetsTest, APercentagePresetTakesItsShareOfTheWorkArea) {
  TargetProgram& target = session_.Target();
  const Hwnd window =
      target.Open("preset target", WindowOptions::At(40, 60, 400, 300));
  ASSERT_EQ(target.WorkArea(window), kWorkArea);
  WriteBytes(File(),
             "[preset Правая половина]\nsize = 50% x 100%\n"
             "place = right\n");
  const CliResult result = WithFile(
      {"set", "--title", "preset target", "--preset", "правая половина"});
  ASSERT_EQ(result.status, kDone) << Shown(result);
  const Rect bounds = target.Info(window).bounds;
  // Half of 1280 is 640, and a window 640 wide against the right edge starts at 640. The height is
  // the work area's 1004, not the screen's 1024.
  EXPECT_EQ(bounds, (Rect{640, 0, 1280, 1004}));
}

TEST_P(PresetsTest, TheSameCommandThreeTimesCyclesThroughThreeSizes) {
  TargetProgram& target = session_.Target();
  const Hwnd window =
      target.Open("preset target", WindowOptions::At(40, 60, 400, 300));
  WriteBytes(File(),
             "[preset Круг]\nsize = 640x480, 800x600, 1024x768\n"
             "box = client\n");
  // The window starts at none of the three sizes, so the first call gives the first one; the
  // fourth call shows that the cycle wraps around. Each call is a new run of the program.
  for (int width : {640, 800, 1024, 640}) {
    const CliResult result =
        WithFile({"set", "--title", "preset target", "--preset", "Круг"});
    ASSERT_EQ(result.status, kDone) << Shown(result);
    EXPECT_EQ(target.Info(window).client.Width(), width);
    // The three sizes are all 4:3, so the height follows from the width without rounding: 640
    // gives 480, 800 gives 600 and 1024 gives 768.
    EXPECT_EQ(target.Info(window).client.Height(), width * 3 / 4);
  }
}

TEST_P(PresetsTest, ASavedPresetGivesAnotherWindowTheSameSize) {
  TargetProgram& target = session_.Target();
  // An uneven size that no other window here has, so the second window can't match it by chance.
  const Hwnd first =
      target.Open("first target", WindowOptions::At(40, 60, 523, 311));
  const Hwnd second =
      target.Open("second target", WindowOptions::At(300, 200, 400, 300));
  const CliResult saved = WithFile({"save-preset", "Как первое", "--title",
                                    "first target", "--size-of", "client"});
  ASSERT_EQ(saved.status, kDone) << Shown(saved);
  const CliResult set =
      WithFile({"set", "--title", "second target", "--preset", "как первое"});
  ASSERT_EQ(set.status, kDone) << Shown(set);
  EXPECT_EQ(target.Info(second).client.Width(),
            target.Info(first).client.Width());
  EXPECT_EQ(target.Info(second).client.Height(),
            target.Info(first).client.Height());
  // The saved preset names no place, so applying it must leave the window's left edge where it
  // was.
  EXPECT_EQ(target.Info(second).bounds.left, 300);
}

// Runs each test once per build of the program; GetParam picks the build for the session as well
// as for sizer-cli.
INSTANTIATE_TEST_SUITE_P(Arch, PresetsTest,
                         ::testing::Values(Arch::X86_64, Arch::I686),
                         ArchTestName);

}  // namespace
}  // namespace bench
