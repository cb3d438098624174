// sizer-keys' icon in the notification area: its tooltip and its balloons.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string_view>
#include <vector>

#include "keys/notices.h"

namespace keys {

// The icon's clicks come to its window as this message.
inline constexpr UINT kIconMessage = WM_APP + 1;

class NotifyIcon {
 public:
  // `icon` is a resource icon, shared, never destroyed.
  NotifyIcon(HWND window, HICON icon) : window_(window), icon_(icon) {}
  ~NotifyIcon() { Remove(); }
  NotifyIcon(const NotifyIcon&) = delete;
  NotifyIcon& operator=(const NotifyIcon&) = delete;

  // Adds the icon with its tooltip in one call to the shell; again when
  // the shell has come back. What was said before the first is said then.
  void Add(std::u16string_view tooltip);
  void Remove();
  // The shell has lost it.
  void Forget() { shown_ = false; }
  void SetTooltip(std::u16string_view tooltip);
  // A balloon; none while the icon is not shown.
  void Say(const Notice& notice);

 private:
  NOTIFYICONDATAW Data(UINT flags) const;

  HWND window_;
  HICON icon_;
  bool shown_ = false;
  bool added_ = false;
  std::vector<Notice> unsaid_;
};

}  // namespace keys
