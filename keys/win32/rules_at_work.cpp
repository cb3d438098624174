/*
 * Joins the rule watcher to Windows: window events, timer ticks and new settings go into the
 * watcher, and its answers pass through Said. There the notices are shown, and the timer and the
 * hearing of moves are set to what the watcher now needs.
 */
#include "keys/win32/rules_at_work.h"

#include <algorithm>

namespace keys {

RulesAtWork::RulesAtWork(HWND window, UINT_PTR timer, winsys::WindowSystem& ws,
                         winsys::UserInput& input, Resident& resident,
                         winsys::Clock& clock, unsigned waitMs, Show show)
    : window_(window),
      timer_(timer),
      watch_(ws, input, resident, clock, waitMs),
      show_(std::move(show)) {
  watch_.SayLaterTo(
      [this](const std::vector<Notice>& notices) { Said(notices); });
}

// The hooks go first, since their callback uses this object.
RulesAtWork::~RulesAtWork() {
  hooks_.reset();
  if (tickEveryMs_) ::KillTimer(window_, timer_);
}

void RulesAtWork::Load(const presets::Settings& settings) {
  // Hooked first, so that no window opens unheard between the two.
  if (!settings.rules.empty() && !hooks_)
    hooks_ =
        std::make_unique<WindowEventHooks>([this](WindowEvent event, HWND h) {
          Said(watch_.OnEvent(event, reinterpret_cast<winsys::Handle>(h)));
        });
  Said(watch_.Load(settings));
  if (!watch_.HasRules()) hooks_.reset();
}

bool RulesAtWork::OnTimer(UINT_PTR timer) {
  if (timer != timer_) return false;
  Said(watch_.LookAgain());
  return true;
}

void RulesAtWork::UserSizes(HWND h) {
  Said(watch_.OnEvent(WindowEvent::kUserSizing,
                      reinterpret_cast<winsys::Handle>(h)));
}

void RulesAtWork::Said(const std::vector<Notice>& notices) {
  for (const Notice& notice : notices) show_(notice);
  // Set again only for another time: keys pressed or windows told of in a
  // row would hold off its ticks.
  const std::optional<unsigned> next = watch_.NextLookInMs();
  // A wait of 5 ms sets the timer to USER_TIMER_MINIMUM, but 5 is what is remembered, so the next
  // 5 compares equal and the timer runs on undisturbed.
  if (next && next != tickEveryMs_)
    ::SetTimer(window_, timer_, std::max<unsigned>(*next, USER_TIMER_MINIMUM),
               nullptr);
  if (!next && tickEveryMs_) ::KillTimer(window_, timer_);
  tickEveryMs_ = next;
  if (hooks_) hooks_->HearMoves(watch_.Settles());
}

}  // namespace keys
