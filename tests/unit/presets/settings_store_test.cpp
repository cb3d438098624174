/*
 * Checks that saving a preset never costs the user what is already in the settings file, and that
 * the settings file is looked for in the right place. SavePreset runs against a fake file system
 * that can refuse steps or call a hook in the middle of them, so clashes with other programs
 * happen at a chosen moment. A save takes a lock, reads the file, writes a temporary file and
 * moves it over the old one; when it is held up it calls the caller's wait function, which returns
 * false to give up. Most tests then check both the outcome and which files remain.
 */
#include "core/presets/settings_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <set>
#include <thread>

#include "core/presets/settings_location.h"
#include "core/presets/settings_reader.h"
#include "tests/fakes/fake_file_system.h"

namespace {

using fakes::FakeFileSystem;
using presets::Preset;
using presets::SaveOutcome;
using presets::SaveRequest;
using winsys::FileError;

const std::u16string kPath =
    u"C:\\Users\\Пётр\\AppData\\Roaming\\sizer\\sizer.ini";
// The comment and the CRLF line ends are there to be kept: a save must leave the user's own text
// as it was and continue in the same style.
const std::string kOld = "; mine\r\n[preset a]\r\nsize = 1x1\r\n";

Preset Sized(std::u16string name, std::int32_t w, std::int32_t h) {
  Preset preset;
  preset.name = std::move(name);
  preset.sizes = {{{w, false}, {h, false}}};
  return preset;
}

// Reads the bytes back through the real reader, so a preset counts only if it would load. Faults
// are ignored.
std::vector<std::u16string> Names(const std::string& bytes) {
  std::vector<std::u16string> names;
  for (const Preset& p : presets::ReadSettings(bytes).presets)
    names.push_back(p.name);
  return names;
}

// Gives up at once: no lock is held by anyone in these tests but the first.
bool NoWait() { return false; }

// GoogleTest makes a new fixture for each test, so files, failures and hooks set on fs do not
// carry over.
class SettingsStoreTest : public ::testing::Test {
 protected:
  // The last field of the request, "; t\n", stands for the template and matters only when the file
  // does not exist yet.
  presets::SaveResult Save(Preset preset, bool replace = false) {
    return presets::SavePreset(fs, kPath, {std::move(preset), replace, "; t\n"},
                               NoWait);
  }
  FakeFileSystem fs;
};

TEST_F(SettingsStoreTest, SavesIntoTheFileAndLeavesNoOtherFileBehind) {
  fs.Put(kPath, kOld);
  const presets::SaveResult result = Save(Sized(u"b", 2, 2));
  EXPECT_EQ(result.outcome, SaveOutcome::kSaved);
  EXPECT_FALSE(result.created);
  // The new section follows a blank line and takes the CRLF ends of the file it is added to.
  EXPECT_EQ(fs.Contents(kPath), kOld + "\r\n[preset b]\r\nsize = 2x2\r\n");
  // The settings file must be the sole path left: the lock and the temporary file are gone once
  // the save returns.
  EXPECT_EQ(fs.Paths(), std::set<std::u16string>{kPath});
}

TEST_F(SettingsStoreTest, MakesAMissingFileFromTheTemplate) {
  const presets::SaveResult result = Save(Sized(u"b", 2, 2));
  EXPECT_EQ(result.outcome, SaveOutcome::kSaved);
  EXPECT_TRUE(result.created);
  // The template here ends its lines with a bare LF, so the added section does the same.
  EXPECT_EQ(fs.Contents(kPath), "; t\n\n[preset b]\nsize = 2x2\n");
}

TEST_F(SettingsStoreTest, RefusesAnExistingNameUnlessToldToReplace) {
  fs.Put(kPath, kOld);
  // "A" clashes with the "a" in the file, as names are compared without regard to letter case.
  EXPECT_EQ(Save(Sized(u"A", 2, 2)).outcome, SaveOutcome::kNameTaken);
  EXPECT_EQ(fs.Contents(kPath), kOld);
  EXPECT_EQ(Save(Sized(u"A", 2, 2), true).outcome, SaveOutcome::kSaved);
  // Replacing swaps the section, header spelling included, and leaves the comment above it alone.
  EXPECT_EQ(fs.Contents(kPath), "; mine\r\n[preset A]\r\nsize = 2x2\r\n");
}

TEST_F(SettingsStoreTest, AFailedWriteLeavesTheOldFileWhole) {
  struct Case {
    const char* what;
    // A pointer to member picks which step of the fake fails, so one loop can cover the write, the
    // move and the lock.
    std::optional<FakeFileSystem::Failure> FakeFileSystem::*failure;
    FakeFileSystem::Failure how;
  };
  const Case cases[] = {
      {"the temporary file breaks off halfway",
       &FakeFileSystem::failWrite,
       {u".tmp", winsys::FileError::kOther, 10}},
      {"the disk is full at once",
       &FakeFileSystem::failWrite,
       {u".tmp", winsys::FileError::kOther, 0}},
      {"the file is read-only",
       &FakeFileSystem::failMove,
       {u"sizer.ini", winsys::FileError::kDenied}},
      {"the folder is read-only",
       &FakeFileSystem::failLock,
       {u".lock", winsys::FileError::kDenied}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A file system for each case, so that a failure set for one does not act in the next.
    FakeFileSystem local;
    local.Put(kPath, kOld);
    local.*c.failure = c.how;
    const presets::SaveResult result = presets::SavePreset(
        local, kPath, {Sized(u"b", 2, 2), false, {}}, NoWait);
    EXPECT_EQ(result.outcome, SaveOutcome::kWriteFailed);
    EXPECT_EQ(result.error, c.how.error);
    EXPECT_EQ(local.Contents(kPath), kOld);
    // A half-written temporary file must be removed as well, not just kept away from the real one.
    EXPECT_EQ(local.Paths(), std::set<std::u16string>{kPath});
  }
}

TEST_F(SettingsStoreTest, AReplaceRefusedForAMomentIsTriedAgainThenStands) {
  // Another program reads the file while it is replaced.
  fs.Put(kPath, kOld);
  // The final 2 makes the move fail twice and then succeed, which is why the wait function is
  // called exactly two times.
  fs.failMove = {u"sizer.ini", winsys::FileError::kDenied, 0, 2};
  int waits = 0;
  // The limit of 100 only keeps a broken save from looping forever; the save is expected to stop
  // by itself well before it.
  const auto wait = [&] { return ++waits < 100; };
  EXPECT_EQ(presets::SavePreset(fs, kPath, {Sized(u"b", 2, 2), false, {}}, wait)
                .outcome,
            SaveOutcome::kSaved);
  EXPECT_EQ(waits, 2);

  // A file that is read-only for good: a bounded number of tries.
  fs.failMove = {u"sizer.ini", winsys::FileError::kDenied};
  waits = 0;
  const presets::SaveResult result =
      presets::SavePreset(fs, kPath, {Sized(u"c", 3, 3), false, {}}, wait);
  EXPECT_EQ(result.outcome, SaveOutcome::kWriteFailed);
  EXPECT_EQ(result.error, winsys::FileError::kDenied);
  // The wait function would still have said to go on, so staying under 50 shows that the save
  // limits its own tries.
  EXPECT_LT(waits, 50);
  EXPECT_EQ(Names(*fs.Contents(kPath)),
            (std::vector<std::u16string>{u"a", u"b"}));
}

TEST_F(SettingsStoreTest, AFolderThatCannotBeMadeIsAWriteFailure) {
  fs.failCreateFolders = {u"sizer", winsys::FileError::kDenied};
  const presets::SaveResult result = Save(Sized(u"b", 2, 2));
  EXPECT_EQ(result.outcome, SaveOutcome::kWriteFailed);
  EXPECT_EQ(result.error, winsys::FileError::kDenied);
  // Not even a lock file may appear when the folder itself could not be made.
  EXPECT_TRUE(fs.Paths().empty());
}

TEST_F(SettingsStoreTest, AFileChangedAfterItWasReadIsReadAgainNotOverwritten) {
  fs.Put(kPath, kOld);
  // An editor saves the file between the read and the replace.
  fs.beforeStamp = [](FakeFileSystem& other) {
    other.Put(kPath, kOld + "[preset editor]\r\nsize = 7x7\r\n");
  };
  int waits = 0;
  const presets::SaveResult result = presets::SavePreset(
      fs, kPath, {Sized(u"b", 2, 2), false, {}}, [&] { return ++waits < 5; });
  // The save must start over from the new content: the editor's preset is kept and b is added
  // after it. The wait function gives up at the fifth call, so endless rereading would fail here.
  EXPECT_EQ(result.outcome, SaveOutcome::kSaved);
  EXPECT_EQ(Names(*fs.Contents(kPath)),
            (std::vector<std::u16string>{u"a", u"editor", u"b"}));
}

TEST_F(SettingsStoreTest, AChangeMadeWhileTheNewFileIsWrittenIsNotLost) {
  fs.Put(kPath, kOld);
  // A program appends while the temporary file is written and flushed:
  // the stamp compared before that write would not see it.
  fs.beforeWrite = [this](const std::u16string&) {
    fs.Put(kPath, kOld + "[preset appended]\r\nsize = 7x7\r\n");
  };
  int waits = 0;
  const presets::SaveResult result = presets::SavePreset(
      fs, kPath, {Sized(u"b", 2, 2), false, {}}, [&] { return ++waits < 5; });
  EXPECT_EQ(result.outcome, SaveOutcome::kSaved);
  EXPECT_EQ(Names(*fs.Contents(kPath)),
            (std::vector<std::u16string>{u"a", u"appended", u"b"}));
  // The temporary file of the abandoned try, which held the outdated text, must not be left
  // behind.
  EXPECT_EQ(fs.Paths(), std::set<std::u16string>{kPath});
}

TEST_F(SettingsStoreTest, NeverWritesIntoAFileThatIsNotOurText) {
  using presets::TextKind;
  struct Case {
    const char* what;
    std::string bytes;
    TextKind kind;
  };
  // Lengths are given where the bytes hold zeros, since a string built from the bare literal would
  // end at the first one. The second case contains a proper preset header, so finding one is not
  // enough to take a file for text.
  const Case cases[] = {
      {"UTF-16", std::string("\xFF\xFE[\0a\0]\0\r\0\n\0", 12),
       TextKind::kUtf16},
      {"a program", std::string("MZ\x90\0\x03\0\0\0[preset a]\r\n", 20),
       TextKind::kBinary},
      {"a Windows code page", "; \xCF\xF0\xE5\xF1\xE5\xF2\r\n",
       TextKind::kOtherEncoding},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeFileSystem local;
    local.Put(kPath, c.bytes);
    // Permission to replace a preset does not extend to a file that is not text, so both values
    // must be refused alike.
    for (const bool replace : {false, true}) {
      const presets::SaveResult result = presets::SavePreset(
          local, kPath, {Sized(u"a", 2, 2), replace, {}}, NoWait);
      EXPECT_EQ(result.outcome, SaveOutcome::kNotText);
      EXPECT_EQ(result.text.kind, c.kind);
      EXPECT_EQ(local.Contents(kPath), c.bytes);
      EXPECT_EQ(local.Paths(), std::set<std::u16string>{kPath});
    }
  }
}

TEST_F(SettingsStoreTest, NeverReplacesAFileMarkedReadOnly) {
  // The fake, as Wine run as root, would let the move replace it.
  fs.Put(kPath, kOld);
  fs.SetReadOnly(kPath, true);
  EXPECT_EQ(Save(Sized(u"b", 2, 2)).outcome, SaveOutcome::kReadOnly);
  EXPECT_EQ(fs.Contents(kPath), kOld);
  EXPECT_TRUE(fs.IsReadOnly(kPath));
  EXPECT_EQ(fs.Paths(), std::set<std::u16string>{kPath});

  // Marked so after it was read: seen by the check before the move.
  fs.SetReadOnly(kPath, false);
  fs.beforeWrite = [this](const std::u16string&) {
    fs.SetReadOnly(kPath, true);
  };
  // This wait function never gives up, so the refusal must come from the check of the mark itself.
  const presets::SaveResult result = presets::SavePreset(
      fs, kPath, {Sized(u"b", 2, 2), false, {}}, [] { return true; });
  EXPECT_EQ(result.outcome, SaveOutcome::kReadOnly);
  EXPECT_EQ(fs.Contents(kPath), kOld);
  EXPECT_TRUE(fs.IsReadOnly(kPath));
}

TEST_F(SettingsStoreTest,
       WaitsWhileAnotherProgramHoldsTheLockAndGivesUpAtLast) {
  fs.Put(kPath, kOld);
  // Owns the lock of the other program; resetting the pointer releases it.
  std::unique_ptr<winsys::FileLock> other;
  ASSERT_EQ(fs.TryLock(kPath + u".lock", other), winsys::FileError::kNone);
  int waits = 0;
  const auto wait = [&] {
    // The first two calls find the lock still held. The third frees it, so the next try succeeds
    // and waits stays at 3.
    if (++waits == 3) other.reset();  // the other program is done
    return waits < 10;
  };
  EXPECT_EQ(presets::SavePreset(fs, kPath, {Sized(u"b", 2, 2), false, {}}, wait)
                .outcome,
            SaveOutcome::kSaved);
  EXPECT_EQ(waits, 3);

  ASSERT_EQ(fs.TryLock(kPath + u".lock", other), winsys::FileError::kNone);
  // Save uses NoWait, so a held lock ends the attempt at once with kBusy, and c is not written.
  EXPECT_EQ(Save(Sized(u"c", 3, 3)).outcome, SaveOutcome::kBusy);
  EXPECT_EQ(Names(*fs.Contents(kPath)),
            (std::vector<std::u16string>{u"a", u"b"}));
}

TEST_F(SettingsStoreTest, SavesAtTheSameTimeLoseNoPreset) {
  fs.Put(kPath, kOld);
  constexpr int kSavers = 8;
  std::vector<std::thread> savers;
  for (int i = 0; i < kSavers; ++i) {
    savers.emplace_back([this, i] {
      // Adds i to the character '0' to form p0 to p7, which gives a digit only while kSavers is at
      // most 10.
      const std::u16string name = u"p" + std::u16string(1, u'0' + i);
      // The sizes start at 1 because the reader refuses 0x0, and Names would then miss the first
      // preset. The wait function always says to go on, so no saver gives up while the others hold
      // the lock.
      const presets::SaveResult result = presets::SavePreset(
          fs, kPath, {Sized(name, i + 1, i + 1), false, {}}, [] {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            return true;
          });
      EXPECT_EQ(result.outcome, SaveOutcome::kSaved);
    });
  }
  for (std::thread& saver : savers) saver.join();
  const std::vector<std::u16string> names = Names(*fs.Contents(kPath));
  // The one preset of kOld and the eight new ones make nine; a save that worked from an outdated
  // copy would drop some.
  EXPECT_EQ(names.size(), 1u + kSavers);
  for (int i = 0; i < kSavers; ++i)
    EXPECT_NE(std::find(names.begin(), names.end(),
                        u"p" + std::u16string(1, u'0' + i)),
              names.end());
}

// Where the lock matters: a second save that starts while the first is
// writing its file must wait for it, not read the file the first is about
// to replace. Held there by the fake, the two steps interleave every time.
TEST_F(SettingsStoreTest, ASaveStartedWhileAnotherWritesWaitsForIt) {
  fs.Put(kPath, kOld);
  // Two signals order the threads: writing says that the first save has reached its write, and
  // goOn lets it continue.
  std::promise<void> writing, goOn;
  // A promise can be fulfilled only once and a second set_value throws, so this hook is good for a
  // single write.
  fs.beforeWrite = [&](const std::u16string&) {
    writing.set_value();
    goOn.get_future().wait();
  };
  std::thread first([this] {
    EXPECT_EQ(presets::SavePreset(fs, kPath, {Sized(u"first", 1, 1), false, {}},
                                  NoWait)
                  .outcome,
              SaveOutcome::kSaved);
  });
  // From here on the first save is known to be paused in the middle of its write, with the lock
  // taken.
  writing.get_future().wait();
  bool waited = false;
  const presets::SaveResult second =
      presets::SavePreset(fs, kPath, {Sized(u"second", 2, 2), false, {}}, [&] {
        // Only the first call releases and joins the first save, since neither can be done twice.
        // After the join the lock is free, and the second save's next try reads the file with
        // "first" already in it.
        if (!waited) {
          waited = true;
          goOn.set_value();
          first.join();
        }
        return true;
      });
  // If the second save never waited, the first is still blocked in the hook. It has to be released
  // and joined here, as destroying a joinable thread ends the whole program.
  if (!waited) {
    goOn.set_value();
    first.join();
  }
  EXPECT_TRUE(waited) << "the second save found the lock free";
  EXPECT_EQ(second.outcome, SaveOutcome::kSaved);
  EXPECT_EQ(Names(*fs.Contents(kPath)),
            (std::vector<std::u16string>{u"a", u"first", u"second"}));
}

TEST(SettingsLocationTest, GivenElsePortableElseTheUsersOwn) {
  using presets::SettingsOrigin;
  const std::u16string exe = u"D:\\Программы\\sizer";
  // Ends in a backslash while exe does not; the expected paths below must have a single separator
  // in both cases.
  const std::u16string appData = u"C:\\Users\\Пётр\\AppData\\Roaming\\";
  struct Case {
    const char* what;
    std::optional<std::u16string> given;
    bool portableExists;
    std::u16string appData;
    std::u16string path;
    SettingsOrigin origin;
  };
  // A given path wins even when a portable file exists, and is taken as it stands. With no APPDATA
  // the path beside the program is chosen although no file is there yet.
  const Case cases[] = {
      {"given", u"x.ini", true, appData, u"x.ini", SettingsOrigin::kGiven},
      {"a portable copy",
       {},
       true,
       appData,
       exe + u"\\sizer.ini",
       SettingsOrigin::kPortable},
      {"the user's own",
       {},
       false,
       appData,
       appData + u"sizer\\sizer.ini",
       SettingsOrigin::kUser},
      {"no APPDATA",
       {},
       false,
       u"",
       exe + u"\\sizer.ini",
       SettingsOrigin::kPortable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeFileSystem fs;
    // An empty file will do, since its presence alone decides.
    if (c.portableExists) fs.Put(exe + u"\\sizer.ini", "");
    const presets::SettingsLocation location =
        presets::LocateSettings(fs, c.given, {exe, c.appData});
    EXPECT_EQ(location.path, c.path);
    EXPECT_EQ(location.origin, c.origin);
  }
}

}  // namespace
