/*
 * Checks that saving a preset into the text of a settings file changes that preset's own lines and
 * leaves the rest byte for byte. The tables pair a whole file before the save with the exact file
 * expected after it, so line ends, byte-order marks, comments and faulty lines all count. The
 * first table saves a preset without a key list and reads the result back through the reader; the
 * second names the keys whose lines may change. The last two tests cover finding a section by name
 * and the names that a preset may have.
 */
#include "core/presets/settings_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/presets/settings_reader.h"

namespace {

using presets::Preset;

// Each size is a pair of a number and a percent flag, so Sized(u"a", 3, 4) gives one size that is
// written as 3x4. The other fields keep their defaults, and the first table expects no line for
// them.
Preset Sized(std::u16string name, std::int32_t w, std::int32_t h) {
  Preset preset;
  preset.name = std::move(name);
  preset.sizes = {{{w, false}, {h, false}}};
  return preset;
}

// Fills the optional fields as well, so that the expected file shows the order in which keys are
// written: size, box, place, taskbar, restore, hotkey.
Preset Everything() {
  Preset p = Sized(u"a", 3, 4);
  // With the flag set the numbers are percentages, so the line becomes "size = 3x4, 50%x100%".
  p.sizes.push_back({{50, true}, {100, true}});
  p.box = sizing::Box::kVisible;
  p.place = winsys::Point{-1, 2};
  p.lessTaskbar = true;
  p.restore = false;
  p.restoreWritten = true;
  // 0x70 is the virtual-key code of F1, hence "hotkey = Win+F1" in the expected file.
  p.hotkey = presets::Hotkey{presets::kModWin, 0x70};
  return p;
}

struct Save {
  const char* what;
  std::string before;
  Preset preset;
  std::string after;
};

// New lines take the file's own line ends, and an empty file gets CR LF. A missing final line end
// stays missing, even when the new section becomes the last one. Replacing drops the lines of keys
// that the preset does not set: the second case loses its hotkey line. Lines that are no known
// key, such as "nonsense", stay.
TEST(SettingsWriterTest, ChangesOnlyThePresetsOwnLines) {
  const Save cases[] = {
      {"replaces in the middle, CRLF, no final line end",
       "; c\r\n[preset a]\r\nsize = 1x1 ; old\r\n\r\n; about b\r\n"
       "[preset b]\r\nsize=2x2",
       Sized(u"a", 3, 3),
       "; c\r\n[preset a]\r\nsize = 3x3\r\n\r\n; about b\r\n"
       "[preset b]\r\nsize=2x2"},
      {"replaces the last section, keeping the missing line end",
       "[preset b]\nsize=2x2\n[preset a]\nsize=1x1\nhotkey=Ctrl+1",
       Sized(u"a", 3, 3), "[preset b]\nsize=2x2\n[preset a]\nsize = 3x3"},
      {"replaces by name, letter case aside, with every key",
       "\xEF\xBB\xBF[preset A]\r\nsize=1x1\r\n; stays\r\n", Everything(),
       "\xEF\xBB\xBF[preset a]\r\nsize = 3x4, 50%x100%\r\nbox = visible\r\n"
       "place = -1,2\r\ntaskbar = yes\r\nrestore = no\r\nhotkey = Win+F1\r\n"
       "; stays\r\n"},
      {"keeps the other lines of its section, faulty ones too",
       "[preset a]\nsize=1x1\nnonsense\n\n[keys]\n", Sized(u"a", 5, 5),
       "[preset a]\nsize = 5x5\nnonsense\n\n[keys]\n"},
      {"appends after a blank line", "[preset a]\nsize=1x1\n",
       Sized(u"б", 2, 2), "[preset a]\nsize=1x1\n\n[preset б]\nsize = 2x2\n"},
      {"appends to a file without a final line end", "[preset a]\r\nsize=1x1",
       Sized(u"b", 2, 2),
       "[preset a]\r\nsize=1x1\r\n\r\n[preset b]\r\nsize = 2x2"},
      {"appends after a file's own blank line", "; c\n\n", Sized(u"b", 2, 2),
       "; c\n\n[preset b]\nsize = 2x2\n"},
      {"starts an empty file with CR LF", "", Sized(u"b", 2, 2),
       "[preset b]\r\nsize = 2x2\r\n"},
      {"keeps a byte-order mark of an otherwise empty file", "\xEF\xBB\xBF",
       Sized(u"b", 2, 2), "\xEF\xBB\xBF[preset b]\r\nsize = 2x2\r\n"},
      {"a rule after the preset stays byte for byte",
       "[preset a]\r\nsize=1x1\r\n; the rule\r\n[rule Браузер]\r\n"
       "preset = a\r\n\tprocess\t=\tnotepad ; as typed\r\ncolour = red",
       Sized(u"a", 3, 3),
       "[preset a]\r\nsize = 3x3\r\n; the rule\r\n[rule Браузер]\r\n"
       "preset = a\r\n\tprocess\t=\tnotepad ; as typed\r\ncolour = red"},
      {"a rule of the preset's name is not its section",
       "[RULE a]\nprocess = x\npreset = a\n[preset a]\nsize=1x1\n",
       Sized(u"a", 2, 2),
       "[RULE a]\nprocess = x\npreset = a\n[preset a]\nsize = 2x2\n"},
      {"appends after a rule, faulty and without a final line end",
       "[preset a]\nsize=1x1\n[rule r]\npreset=\ntitle = x", Sized(u"b", 2, 2),
       "[preset a]\nsize=1x1\n[rule r]\npreset=\ntitle = x\n\n"
       "[preset b]\nsize = 2x2"},
      {"a broken header ends the section",
       "[preset a]\nsize=1x1\n[preset c\nsize=9x9\n", Sized(u"a", 2, 2),
       "[preset a]\nsize = 2x2\n[preset c\nsize=9x9\n"},
  };
  for (const Save& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string saved = presets::WithPreset(c.before, c.preset);
    EXPECT_EQ(saved, c.after);
    // The saved file may hold other presets and faulty lines, so the loop looks for one equal
    // preset instead of comparing the whole list.
    bool found = false;
    for (const Preset& read : presets::ReadSettings(saved).presets)
      if (read == c.preset) found = true;
    EXPECT_TRUE(found);
  }
}

// With a key list, a changed line keeps its place, its indent and the spelling of its key: "
// Size=1x1, 2x2" becomes "  Size = 640x480". The header takes the letter case of the given name
// but keeps its trailing comment.
TEST(SettingsWriterTest, AReplacedSectionTakesWhatIsGivenAndKeepsTheRest) {
  const std::string section =
      "; before\r\n[preset Запись] ; для видео\r\n"
      "; размер\r\n  Size=1x1, 2x2\r\nhotkey = Ctrl+Alt+1\r\n"
      "restore = no\r\ncolour = red\r\ntaskbar = yes\r\n\r\n"
      "; after\r\n[preset b]\r\nsize=2x2";
  // No hotkey is set here. Naming hotkey among the keys therefore removes its lines, while leaving
  // it out of the keys keeps "Ctrl+Alt+1" as it was.
  Preset given = Sized(u"запись", 640, 480);
  given.box = sizing::Box::kClient;
  given.place = sizing::InWorkArea{};
  struct Case {
    const char* what;
    std::vector<std::u16string_view> keys;
    std::string before;
    std::string after;
  };
  // A key without a line goes in after the last key line that stays, before blank lines and
  // comments: after taskbar in the second case, and after size in the last one, where the hotkey
  // line goes. Where a key has two lines, setting it changes the first and leaves the other, but
  // removing it takes them all.
  const Case cases[] = {
      {"the size alone: every other line as it was",
       {u"size"},
       section,
       "; before\r\n[preset запись] ; для видео\r\n"
       "; размер\r\n  Size = 640x480\r\nhotkey = Ctrl+Alt+1\r\n"
       "restore = no\r\ncolour = red\r\ntaskbar = yes\r\n\r\n"
       "; after\r\n[preset b]\r\nsize=2x2"},
      {"a box and a place that no line sets: after its last key",
       {u"size", u"box", u"place"},
       section,
       "; before\r\n[preset запись] ; для видео\r\n"
       "; размер\r\n  Size = 640x480\r\nhotkey = Ctrl+Alt+1\r\n"
       "restore = no\r\ncolour = red\r\ntaskbar = yes\r\nbox = client\r\n"
       "place = center\r\n\r\n; after\r\n[preset b]\r\nsize=2x2"},
      {"a box that a line sets: that line, the first of two",
       {u"size", u"box"},
       "[preset запись]\nbox = visible\nsize = 1x1\nbox = outer\n",
       "[preset запись]\nbox = client\nsize = 640x480\nbox = outer\n"},
      {"a hotkey given as none: its line goes, the last without a line end",
       {u"size", u"hotkey"},
       "[preset запись]\r\nsize = 1x1\r\nhotkey = F2",
       "[preset запись]\r\nsize = 640x480"},
      {"a hotkey given as none: every line of it goes, a second one too",
       {u"size", u"hotkey"},
       "[preset запись]\nhotkey = F1\nsize = 1x1\nhotkey = F2\nhotkey = F3\n; "
       "k\n",
       "[preset запись]\nsize = 640x480\n; k\n"},
      {"every key: a key added after the last key that stays",
       presets::PresetKeyNames(),
       "[preset запись]\nsize = 1x1\nhotkey = F1\n; end\n",
       "[preset запись]\nsize = 640x480\nbox = client\nplace = center\n"
       "; end\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string saved = presets::WithPreset(c.before, given, c.keys);
    EXPECT_EQ(saved, c.after);
  }
}

// The lookup goes by the header alone: a size of 0x0 or a section without lines does not hide it.
// Letter case is ignored for Cyrillic as for Latin.
TEST(SettingsWriterTest, FindsASectionWhetherOrNotItLoads) {
  const std::string file = "[preset Плохой]\nsize = 0x0\n[preset ok]\n";
  EXPECT_TRUE(presets::HasPresetSection(file, u"плохой"));
  EXPECT_TRUE(presets::HasPresetSection(file, u"OK"));
  EXPECT_FALSE(presets::HasPresetSection(file, u"other"));
}

TEST(SettingsWriterTest, TakesOnlyNamesThatReadBackAsThemselves) {
  EXPECT_TRUE(presets::IsPresetName(u"Запись 1080p [60]"));
  EXPECT_TRUE(presets::IsPresetName(u"\U0001F3A5"));
  // Blanks at the ends would not survive reading, a line feed would split the header, and half a
  // surrogate pair has no UTF-8 form. The whole pair above passes.
  for (const std::u16string bad :
       {u"", u" a", u"a ", u"a\nb", u"a\tb\t", u"a\xD800", u"\xDC00"})
    EXPECT_FALSE(presets::IsPresetName(bad));
}

}  // namespace
