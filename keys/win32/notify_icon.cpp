/*
 * Keeps one icon in the shell's notification area, named in each call by the same window and id.
 * While shown_ is false, tooltips and balloons do not reach the shell; added_ stays true from the
 * first Add on, and until then Say stores notices for it.
 */
#include "keys/win32/notify_icon.h"

#include <algorithm>
#include <utility>

namespace keys {

namespace {

constexpr UINT kIconId = 1;

template <std::size_t N>
void CopyCut(wchar_t (&into)[N], std::u16string_view text) {
  // Leaves room for the null: an array of 64 takes at most 63 characters.
  const std::size_t n = std::min(text.size(), N - 1);
  std::copy_n(text.begin(), n, into);
  into[n] = L'\0';
}

}  // namespace

void NotifyIcon::Remove() {
  if (!shown_) return;
  NOTIFYICONDATAW data = Data(0);
  ::Shell_NotifyIconW(NIM_DELETE, &data);
  shown_ = false;
}

NOTIFYICONDATAW NotifyIcon::Data(UINT flags) const {
  NOTIFYICONDATAW data = {};
  data.cbSize = sizeof(data);
  data.hWnd = window_;
  data.uID = kIconId;
  data.uFlags = flags;
  return data;
}

void NotifyIcon::Add(std::u16string_view tooltip) {
  NOTIFYICONDATAW data = Data(NIF_ICON | NIF_MESSAGE | NIF_TIP);
  data.uCallbackMessage = kIconMessage;
  data.hIcon = icon_;
  CopyCut(data.szTip, tooltip);
  shown_ = ::Shell_NotifyIconW(NIM_ADD, &data) != FALSE ||
           // A shell that says it came back, though it still shows it.
           ::Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
  // Set before the loop, or Say would store each notice again instead of only showing it.
  added_ = true;
  for (const Notice& notice : std::exchange(unsaid_, {})) Say(notice);
}

void NotifyIcon::SetTooltip(std::u16string_view tooltip) {
  if (!shown_) return;
  NOTIFYICONDATAW data = Data(NIF_TIP);
  CopyCut(data.szTip, tooltip);
  ::Shell_NotifyIconW(NIM_MODIFY, &data);
}

void NotifyIcon::Say(const Notice& notice) {
  // After the first Add, a notice that comes while the icon is not shown is dropped, not stored.
  if (!added_) unsaid_.push_back(notice);
  if (!shown_) return;
  NOTIFYICONDATAW data = Data(NIF_INFO);
  data.dwInfoFlags = NIIF_INFO;
  CopyCut(data.szInfoTitle, notice.title);
  CopyCut(data.szInfo, notice.text);
  ::Shell_NotifyIconW(NIM_MODIFY, &data);
}

}  // namespace keys
