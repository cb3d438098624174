#include "keys/win32/rules_at_work.h"

namespace keys {

RulesAtWork::RulesAtWork(HWND window, UINT_PTR timer, winsys::WindowSystem& ws,
                         Resident& resident, winsys::Clock& clock,
                         unsigned waitMs, Show show)
    : window_(window),
      timer_(timer),
      watch_(ws, resident, clock, waitMs),
      show_(std::move(show)) {
  watch_.SayLaterTo(
      [this](const std::vector<Notice>& notices) { Said(notices); });
}

RulesAtWork::~RulesAtWork() {
  hooks_.reset();
  if (ticking_) ::KillTimer(window_, timer_);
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

void RulesAtWork::Said(const std::vector<Notice>& notices) {
  for (const Notice& notice : notices) show_(notice);
  const bool looks = watch_.LooksAgain();
  if (looks && !ticking_)
    ::SetTimer(window_, timer_, RuleWatch::kLookAgainEveryMs, nullptr);
  if (!looks && ticking_) ::KillTimer(window_, timer_);
  ticking_ = looks;
}

}  // namespace keys
