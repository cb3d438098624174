// Saving a preset into the settings file so that nothing is lost: not the
// old file when a write fails, not a change made since the caller read it,
// not the preset of another program saving at the same time.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/presets/preset.h"
#include "core/presets/settings_writer.h"
#include "core/presets/text_check.h"
#include "winsys/file_system.h"

namespace presets {

// Writes the file through a temporary file beside it, then moves that over
// it: the file is the old one or the new one, whole, whatever fails.
winsys::FileError ReplaceFile(winsys::FileSystem& fs,
                              const std::u16string& path,
                              std::string_view bytes);

enum class SaveOutcome {
  kSaved,
  kNameTaken,  // a preset of that name exists and replacing was not asked
  kBusy,       // another program kept the file locked for the whole wait
  kNotText,    // the file is not UTF-8 text: never written into
  kReadOnly,   // the file is marked read-only: never replaced
  kReadFailed,
  kWriteFailed,
  kNotFound,  // no layout of that name to delete
};

struct SaveResult {
  SaveOutcome outcome = SaveOutcome::kSaved;
  winsys::FileError error =
      winsys::FileError::kNone;  // for kReadFailed and kWriteFailed
  bool created = false;          // the file did not exist before
  TextCheck text = {};           // for kNotText: what the file is
};

struct SaveRequest {
  Preset preset;  // its name IsPresetName
  bool replace = false;
  // What a file that does not exist yet starts as: the template.
  std::string_view newFileText;
  // The keys that the save gives, as WithPreset takes them: a replaced
  // section keeps every other line.
  std::vector<std::u16string_view> keys = PresetKeyNames();
};

// Saves the preset into the file at `path` under the lock file PATH.lock,
// which every saving program takes: reads the file as it is now, merges the
// preset in, and replaces the file; made where it does not exist, with its
// folder. When the lock is held, or the file is written by someone else
// between the read and the move (its stamp is compared once more, after
// the temporary file is written, just before the move), it waits with
// `wait` and tries again; `wait` gives false when it is time to give up.
SaveResult SavePreset(winsys::FileSystem& fs, const std::u16string& path,
                      const SaveRequest& request,
                      const std::function<bool()>& wait);

// Saves a layout so, its section replaced whole where `replace` allows.
struct LayoutSaveRequest {
  layouts::Layout layout;  // its name IsPresetName
  bool replace = false;
  std::string_view newFileText;
};
SaveResult SaveLayout(winsys::FileSystem& fs, const std::u16string& path,
                      const LayoutSaveRequest& request,
                      const std::function<bool()>& wait);

// Takes the layout's section out of the file so; kNotFound where it has
// none.
SaveResult DeleteLayout(winsys::FileSystem& fs, const std::u16string& path,
                        std::u16string_view name,
                        const std::function<bool()>& wait);

}  // namespace presets
