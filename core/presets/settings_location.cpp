/*
 * Picks the settings file in a fixed order: the path given, the copy beside the executable, the
 * user's own.
 */
#include "core/presets/settings_location.h"

namespace presets {

namespace {

// Adds a backslash only where the folder does not end with a separator.
std::u16string Joined(const std::u16string& folder, std::u16string_view name) {
  if (folder.empty()) return std::u16string(name);
  const char16_t last = folder.back();
  return folder + (last == u'\\' || last == u'/' ? u"" : u"\\") +
         std::u16string(name);
}

}  // namespace

SettingsLocation LocateSettings(winsys::FileSystem& fs,
                                const std::optional<std::u16string>& given,
                                const SettingsFolders& folders) {
  if (given) return {*given, SettingsOrigin::kGiven};
  const std::u16string portable = Joined(folders.executable, kSettingsFileName);
  winsys::FileStamp stamp;
  // Only kNotFound moves on to the user's file: one that is there but gives another error is still
  // chosen.
  if (folders.appData.empty() ||
      fs.GetStamp(portable, stamp) != winsys::FileError::kNotFound)
    return {portable, SettingsOrigin::kPortable};
  return {Joined(Joined(folders.appData, u"sizer"), kSettingsFileName),
          SettingsOrigin::kUser};
}

}  // namespace presets
