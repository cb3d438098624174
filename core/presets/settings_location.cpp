#include "core/presets/settings_location.h"

namespace presets {

namespace {

std::u16string Joined(const std::u16string& folder, std::u16string_view name) {
  if (folder.empty()) return std::u16string(name);
  const char16_t last = folder.back();
  return folder + (last == u'\\' || last == u'/' ? u"" : u"\\") +
         std::u16string(name);
}

}  // namespace

SettingsLocation LocateSettings(FileSystem& fs, const SettingsPlaces& places) {
  if (places.given) return {*places.given, SettingsOrigin::kGiven};
  const std::u16string portable =
      Joined(places.executableFolder, kSettingsFileName);
  FileStamp stamp;
  if (places.appData.empty() ||
      fs.GetStamp(portable, stamp) != FileError::kNotFound)
    return {portable, SettingsOrigin::kPortable};
  return {Joined(Joined(places.appData, u"sizer"), kSettingsFileName),
          SettingsOrigin::kUser};
}

}  // namespace presets
