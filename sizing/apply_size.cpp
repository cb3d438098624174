#include "sizing/apply_size.h"

#include "selection/window_list.h"
#include "sizing/size_presets.h"

namespace sizing {

namespace {

// How long we ask a target before taking it for a program that does not
// answer, and how long the notification may keep us waiting: together well
// under a second, so the main window never seems frozen.
constexpr unsigned kProbeTimeoutMs = 250;
constexpr unsigned kNotifyTimeoutMs = 500;

std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) -
                                   static_cast<std::uint32_t>(b));
}

}  // namespace

std::int32_t GetTaskbarHeight(winsys::WindowSystem& ws) {
  winsys::Rect taskbar;
  if (!ws.TaskbarRect(taskbar)) return 0;
  return WrappingSubtract(taskbar.Bottom, taskbar.Top);
}

void SetWindowSize(winsys::WindowSystem& ws, winsys::Handle h,
                   std::int32_t width, std::int32_t height) {
  const bool answers =
      ws.SendMessageWithTimeout(h, winsys::kWmNull, 0, 0, kProbeTimeoutMs);
  unsigned flags =
      winsys::kSwpNoMove | winsys::kSwpNoZOrder | winsys::kSwpNoActivate;
  // A program that does not answer gets the resize queued: it takes effect
  // once the program answers again, ahead of the notification sent below.
  if (!answers) flags |= winsys::kSwpAsyncWindowPos;
  ws.SetWindowPos(h, 0, 0, width, height, flags);
  const std::uint32_t packed = (static_cast<std::uint32_t>(width) & 0xFFFFu) |
                               (static_cast<std::uint32_t>(height) << 16);
  ws.SendMessageWithTimeout(h, winsys::kWmSize, winsys::kSizeRestored,
                            static_cast<std::intptr_t>(packed),
                            kNotifyTimeoutMs);
}

void Button2Click(winsys::WindowSystem& ws, const gui::ListControl& list,
                  const gui::TextControl& width, const gui::TextControl& height,
                  const gui::CheckControl& excludeTaskbar) {
  const winsys::Handle h = selection::SelectedWindow(list);
  if (h == 0) return;
  if (!ws.IsWindow(h) || !ws.IsWindowVisible(h)) return;
  std::int32_t w = 0;
  std::int32_t ht = 0;
  if (!ParseSizeValue(width.Text(), w)) return;
  if (!ParseSizeValue(height.Text(), ht)) return;
  if (excludeTaskbar.Checked()) ht = WrappingSubtract(ht, GetTaskbarHeight(ws));
  SetWindowSize(ws, h, w, ht);
}

}  // namespace sizing
