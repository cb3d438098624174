// What the resident program says, in its icon's balloons and tooltip.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/presets/apply_preset.h"
#include "core/presets/preset.h"
#include "keys/window_place.h"

namespace keys {

// The program's name as its balloons show it.
inline constexpr char16_t kProgramName[] = u"Размеры окон";

// A balloon: its title and its text.
struct Notice {
  std::u16string title;
  std::u16string text;

  friend bool operator==(const Notice&, const Notice&) = default;
};

// The window a notice is about, as its user knows it.
struct WindowNames {
  std::u16string title;    // as the list shows it
  std::u16string program;  // the executable's file name; may be empty
};

WindowNames NamesOf(winsys::WindowSystem& ws, winsys::Handle h);

// What a preset did to the window: said when it is not what was asked
// (another size or place, a queued, refused or lost resize), and with
// Notify::kAll also when it is; never with Notify::kNone. The window's
// names are read only for a notice that is said; a window that closed
// meanwhile is named by its title and program as they were before.
std::optional<Notice> PresetNotice(presets::Notify notify,
                                   const std::function<WindowNames()>& window,
                                   const presets::Preset& preset,
                                   const presets::PresetResult& result);

// What a rule's preset did to a window as it opened, on the same terms,
// except that a window closed meanwhile and a wait cut short (its resize
// still comes) go unsaid: the user asked nothing of that window just now.
std::optional<Notice> RuleNotice(presets::Notify notify,
                                 const std::function<WindowNames()>& window,
                                 const presets::Preset& preset,
                                 const presets::PresetResult& result);

// A window whose program put back its own box after each of a rule's
// applications within the rule's settling time: the rule has given it up.
// Said unless notices are off.
std::optional<Notice> GaveUpNotice(presets::Notify notify,
                                   const WindowNames& window,
                                   std::u16string_view rule);

// What undo did, on the same terms; `window` none when there was nothing
// left to undo.
std::optional<Notice> UndoNotice(presets::Notify notify,
                                 const std::optional<WindowNames>& window,
                                 sizing::ResizeOutcome outcome);

// What became of one window of a layout's restore or of its undo: its
// names, and what its moves came to; none for a saved window not found.
struct PlaceReport {
  WindowNames window;
  std::optional<PlaceResult> result;
};

// What a layout's restore or its undo did, titled with `heading`
// («расположение «Работа»»): how many windows have their place, and those that
// were not found, took another, did not answer in time, closed or were refused,
// each kind on a line of its own, in the words of a key's notice. Said
// when any did not come out as asked, and with Notify::kAll also when all
// did.
std::optional<Notice> LayoutNotice(presets::Notify notify,
                                   std::u16string_view heading,
                                   const std::vector<PlaceReport>& windows);

// A key pressed with no window of another program in the foreground.
std::optional<Notice> NoWindowNotice(presets::Notify notify);

// The faults of a reading, in one notice: how many, and the first ones.
Notice FaultsNotice(std::u16string_view path,
                    const std::vector<presets::Fault>& faults,
                    const std::vector<std::u16string>& takenKeys);

// Every fault of a reading and every key held elsewhere, with the file's
// path: for a window of its own, which has room for them all.
std::u16string FaultList(std::u16string_view path,
                         const std::vector<presets::Fault>& faults,
                         const std::vector<std::u16string>& takenKeys);

// The settings file that was read is gone: every key and rule with it.
Notice VanishedFileNotice(std::u16string_view path);

// "Размеры окон: пресетов на клавишах: 3; расположений: 2; правил: 1;
// ошибок в настройках: 2", the layouts and rules only where there are any.
std::u16string TooltipText(int presetsOnKeys, int layouts, int rules,
                           int faults);

}  // namespace keys
