#include "core/presets/settings_file.h"

#include <gtest/gtest.h>

#include <string>

#include "core/presets/settings_template.h"
#include "tests/fakes/fake_file_system.h"

namespace {

using fakes::FakeFileSystem;
using winsys::FileError;

const std::u16string kPath = u"C:\\sizer\\sizer.ini";

TEST(SettingsFileTest, AFileReadIsParsedAndAMissingOneGivesNoSettings) {
  FakeFileSystem files;
  const presets::SettingsFileReading none =
      presets::ReadSettingsFile(files, kPath);
  EXPECT_EQ(none.error, FileError::kNotFound);
  EXPECT_TRUE(none.settings.presets.empty());

  const std::string text = "[preset a]\r\nsize = 640x480\r\n[preset b]\r\n";
  files.Put(kPath, text);
  winsys::FileStamp stamp;
  ASSERT_EQ(files.GetStamp(kPath, stamp), FileError::kNone);
  const presets::SettingsFileReading read =
      presets::ReadSettingsFile(files, kPath);
  EXPECT_EQ(read.error, FileError::kNone);
  EXPECT_EQ(read.bytes, text);
  EXPECT_EQ(read.stamp, stamp);
  ASSERT_EQ(read.settings.presets.size(), 1u);
  EXPECT_EQ(read.settings.presets[0].name, u"a");
  EXPECT_FALSE(read.settings.faults.empty()) << "b has no size";
}

TEST(SettingsFileTest, BytesThatAreNoTextLoadNothingAndSaySo) {
  using namespace std::string_literals;
  std::string program = "MZ\x90\0\x03\0\0\0"s;
  program += presets::SettingsTemplate();  // among a program's strings
  struct Case {
    const char* what;
    std::string bytes;
    int line;
    std::u16string_view says;
  };
  const Case cases[] = {
      {"a program", program, 1, u"не текстовый файл"},
      {"UTF-16", "\xFF\xFE[\0p\0]\0\n\0"s, 1, u"файл в UTF-16"},
      {"a code page", "[preset a]\nsize = 1x1\n; \xCF\xF0\n", 3,
       u"не в кодировке UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeFileSystem files;
    files.Put(kPath, c.bytes);
    const presets::SettingsFileReading read =
        presets::ReadSettingsFile(files, kPath);
    EXPECT_EQ(read.error, FileError::kNone);
    EXPECT_NE(read.text.kind, presets::TextKind::kUtf8);
    EXPECT_TRUE(read.settings.presets.empty());
    EXPECT_EQ(read.settings.keys, presets::Keys{});
    ASSERT_EQ(read.settings.faults.size(), 1u);
    EXPECT_EQ(read.settings.faults[0].line, c.line);
    EXPECT_NE(read.settings.faults[0].why.find(c.says), std::u16string::npos);
  }
}

}  // namespace
