// A command of sizer-cli as its command line gives it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/size.h"
#include "core/presets/preset.h"
#include "core/sizing/box.h"
#include "core/sizing/placement.h"
#include "winsys/winsys.h"

namespace cli {

// What `layout` does with the layout it names.
enum class LayoutAction { kSave, kRestore, kDelete };

enum class Verb {
  kList,
  kGet,
  kSet,
  kWatch,
  kPick,
  kPresets,
  kSavePreset,
  kLayout,
  kLayouts,
  kHelp,
  kVersion,
};

// What narrows the windows down to the target; every given part must hold.
struct TargetFilter {
  std::optional<winsys::Handle> window;       // --hwnd
  std::optional<std::u16string> title;        // --title: the listed title
  std::optional<std::u16string> titlePart;    // --title-has
  std::optional<winsys::ProcessId> process;   // --pid
  std::optional<std::u16string> processName;  // --process
  bool foreground = false;                    // --foreground
  bool underPointer = false;                  // --under-pointer
  bool cloaked = false;  // list --all: the cloaked windows too

  bool Empty() const {
    return !window && !title && !titlePart && !process && !processName &&
           !foreground && !underPointer;
  }
  friend bool operator==(const TargetFilter&, const TargetFilter&) = default;
};

inline constexpr unsigned kDefaultTimeoutMs = 5000;
inline constexpr unsigned kDefaultPickDelayMs = 3000;

struct Command {
  Verb verb = Verb::kHelp;
  std::optional<Verb> helpFor;  // help VERB, VERB --help
  bool json = false;
  TargetFilter target;
  // set
  bool sizeGiven = false;  // set --preset NAME may leave it to the preset
  base::Size size;
  bool lessTaskbar = false;
  sizing::Box sizeOf = sizing::Box::kOuter;  // --size-of
  bool sizeOfGiven = false;
  std::optional<winsys::Point> at;
  bool center = false;
  bool restore = false;
  unsigned timeoutMs = kDefaultTimeoutMs;
  // pick
  unsigned delayMs = kDefaultPickDelayMs;
  // the settings file: presets, set --preset, save-preset
  std::optional<std::u16string> config;  // --config
  bool pathOnly = false;                 // presets --path
  std::optional<std::u16string> preset;  // set --preset, save-preset's NAME
  // set --preset: that preset as the settings file gives it, read before a
  // window is chosen.
  std::optional<presets::Preset> namedPreset;
  std::optional<sizing::Placement> place;  // save-preset --place
  std::optional<presets::Hotkey> hotkey;   // save-preset --hotkey
  bool replace = false;  // save-preset and layout save --replace
  // layout
  LayoutAction layoutAction = LayoutAction::kSave;
  std::optional<std::u16string> layout;  // its NAME
  bool dryRun = false;                   // layout restore --dry-run

  friend bool operator==(const Command&, const Command&) = default;
};

}  // namespace cli
