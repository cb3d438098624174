#include "core/presets/settings_file.h"

#include <gtest/gtest.h>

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

}  // namespace
