// The resident program's logic, whatever shows it: the keys of the last
// reading of the settings file, what a key does to the foreground window,
// the layouts, and undo.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/presets/cycling.h"
#include "core/presets/preset.h"
#include "core/sizing/awaited_resize.h"
#include "keys/cut_short_waits.h"
#include "keys/key_registry.h"
#include "keys/key_target.h"
#include "keys/notices.h"
#include "keys/queued_places.h"
#include "keys/undo_stack.h"
#include "winsys/winsys.h"

namespace keys {

class Resident {
 public:
  Resident(winsys::WindowSystem& ws, HotkeyRegistrar& registrar)
      : ws_(ws), registry_(registrar) {}

  // Takes a reading of the file at `path`: registers its keys anew (see
  // BindKeys). Gives the notice of its faults and of the keys that other
  // programs hold, when there are any and they differ from the last
  // reading's: one notice a change.
  std::optional<Notice> Load(const presets::Settings& settings,
                             std::u16string_view path);

  // Registers again the keys that other programs held, as the menu opens:
  // one let go since becomes this program's.
  void RetryTakenKeys() {
    if (!taken_.empty()) taken_ = registry_.Register(registry_.Bindings());
  }
  // Whether the key is this program's: false for one another program holds.
  bool HoldsKey(const presets::Hotkey& hotkey) const {
    return registry_.Holds(hotkey);
  }

  // What the key registered under that number does; none for another.
  const Binding* Key(int id) const { return registry_.Find(id); }

  // Gives the preset to `target` (for a key, KeyTarget's window), remembering
  // for undo what the window was. What to say, where anything; for a wait
  // that the next message cut short, nothing yet (see Settle).
  std::optional<Notice> Apply(const TargetWindow& target,
                              const presets::Preset& preset,
                              const sizing::Deadline& deadline);
  // The same for a window chosen earlier (for the menu, the one in the
  // foreground when it opened): its names are read now.
  std::optional<Notice> Apply(winsys::Handle target,
                              const presets::Preset& preset,
                              const sizing::Deadline& deadline) {
    return Apply(TargetOf(ws_, target), preset, deadline);
  }
  std::optional<Notice> Undo(const sizing::Deadline& deadline);
  // Gives the preset to a window that a rule is for, as it opens: undone
  // like a key's, since a rule takes only the windows the user sees open.
  struct RuleApplied {
    std::optional<Notice> notice;
    sizing::ResizeOutcome outcome;
  };
  RuleApplied ApplyRule(winsys::Handle window, const presets::Preset& preset,
                        const sizing::Deadline& deadline);
  // Told of each window that a key, the menu, a layout or undo is about to
  // size for the user, before it is sized; none to stop telling.
  void TellSizingForUser(std::function<void(winsys::Handle)> listener) {
    sizingForUser_ = std::move(listener);
  }

  // How long the windows of a layout, all moved at once, are given to
  // answer before those that did not are said not to.
  static constexpr unsigned kLayoutAnswerMs = 3000;

  // Gives every window of the layout found among the listed ones its saved
  // box and state, all at once, waiting for no program: what it came to is
  // said once every program has answered or kLayoutAnswerMs has passed
  // (see Settle). Undo takes the whole layout back in one step.
  void RestoreLayout(const layouts::Layout& layout,
                     const sizing::Deadline& deadline);
  // The layout with `auto = yes` saved on the monitors there are now, as
  // RestoreLayout; false where there is none.
  bool RestoreLayoutForDisplay(const sizing::Deadline& deadline);
  bool HasAutoLayouts() const;

  // Whether a key's or undo's wait, cut short, or a layout's windows are
  // still to be heard from: then Settle is called again shortly.
  bool Unsettled() const { return cutShort_.Any() || places_.Any(); }
  // What the waits cut short and the layouts came to, of those now known.
  std::vector<Notice> Settle(std::uint64_t nowMs);

  // Every preset and layout of the last reading, keyed or not, for the
  // menu.
  const std::vector<presets::Preset>& Presets() const { return presets_; }
  const std::vector<layouts::Layout>& Layouts() const { return layouts_; }
  presets::Notify Notify() const { return notify_; }
  const std::vector<presets::Fault>& Faults() const { return faults_; }
  // What was said of the keys that other programs hold, at the last reading.
  const std::vector<std::u16string>& TakenKeys() const { return taken_; }
  std::u16string Tooltip() const;

 private:
  // Keeps the window as it was `before` the preset, where undo can give it
  // back.
  void KeepForUndo(std::optional<WindowPlace> before,
                   const presets::PresetResult& result);
  // What `preset` last asked of `target`, where it was this preset.
  std::optional<presets::LastAsked> LastAskedOf(const TargetWindow& target,
                                                const presets::Preset& preset);
  void RememberAsked(winsys::Handle target, const presets::Preset& preset,
                     const presets::PresetResult& result);
  // Gives several windows back what they had before a layout, at once.
  void UndoChange(const std::vector<WindowPlace>& change, std::uint64_t nowMs);
  // The window's names for a notice: its title and process as read when it
  // was chosen, the rest only when a notice is said.
  std::function<WindowNames()> NamesLater(const TargetWindow& target);
  // What a key's preset came to, once its cut-short wait has ended so.
  std::optional<Notice> SettledNotice(winsys::Handle target,
                                      const std::function<WindowNames()>& names,
                                      const presets::Preset& preset,
                                      presets::PresetResult result,
                                      sizing::ResizeOutcome outcome);

  winsys::WindowSystem& ws_;
  KeyRegistry registry_;
  UndoStack undo_;
  CutShortWaits cutShort_;
  QueuedPlaces places_;
  presets::Notify notify_ = presets::Notify::kProblems;
  std::vector<presets::Preset> presets_;
  std::vector<layouts::Layout> layouts_;
  std::vector<presets::Fault> faults_;
  int rules_ = 0;
  std::vector<std::u16string> taken_;
  // What a cycling preset last asked of each window, so that the next key
  // passes a size the window refused.
  struct Cycled {
    winsys::ProcessId process = 0;
    std::u16string preset;
    presets::LastAsked last;
  };
  std::unordered_map<winsys::Handle, Cycled> cycled_;
  std::function<void(winsys::Handle)> sizingForUser_;
};

}  // namespace keys
