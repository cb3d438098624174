// The settings file as sizer-cli's verbs find and read it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "cli/command.h"
#include "cli/console.h"
#include "cli/exit_status.h"
#include "core/presets/settings_file.h"
#include "core/presets/settings_location.h"
#include "core/presets/settings_store.h"
#include "winsys/file_system.h"

namespace cli {

struct LoadedSettings : presets::SettingsFileReading {
  presets::SettingsLocation location;
};

// The file that --config or the location rule names, read.
LoadedSettings LoadSettings(const Command& command, const Console& console);

// Why the file that exists gives nothing to read ("файл настроек PATH не
// читается: ..."), or nothing when it can be read.
std::optional<std::u16string> UnreadableText(const LoadedSettings& loaded);

// Says why a save that did not write the file failed, with its status;
// nothing for one that wrote it. Not for kNameTaken and kNotFound, whose
// words are the caller's.
std::optional<ExitStatus> ReportSaveFailure(const Console& console,
                                            const presets::SaveResult& saved,
                                            const std::u16string& path);

// Whether a save tries the file that another program holds locked once
// more: after a short wait, while the command's time lasts.
std::function<bool()> LockWait(const Command& command, const Console& console);

// Why a file could not be read or written, in Russian.
std::u16string FileErrorWords(winsys::FileError error);

}  // namespace cli
