#include "gui_thread_channel.h"

namespace bench {

namespace {

constexpr wchar_t kSinkClass[] = L"BenchCommandSink";
constexpr UINT kRunJob = WM_APP;

struct Job {
  const std::function<std::string()>& run;
  DWORD stallMs;
  std::string reply;
};

}  // namespace

GuiThreadChannel::GuiThreadChannel() {
  WNDCLASSEXW sinkClass = {};
  sinkClass.cbSize = sizeof sinkClass;
  sinkClass.lpfnWndProc = &GuiThreadChannel::SinkProc;
  sinkClass.hInstance = GetModuleHandleW(nullptr);
  sinkClass.lpszClassName = kSinkClass;
  RegisterClassExW(&sinkClass);
  // A message-only window: no top-level window of the desktop, so it never
  // shows up in a walk of the Z order.
  sink_ = CreateWindowExW(0, kSinkClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                          nullptr, GetModuleHandleW(nullptr), nullptr);
}

GuiThreadChannel::~GuiThreadChannel() { DestroyWindow(sink_); }

std::string GuiThreadChannel::Run(const std::function<std::string()>& job,
                                  DWORD stallMs) {
  Job work{job, stallMs, {}};
  SendMessageW(sink_, kRunJob, 0, reinterpret_cast<LPARAM>(&work));
  return work.reply;
}

LRESULT CALLBACK GuiThreadChannel::SinkProc(HWND window, UINT message,
                                            WPARAM wParam, LPARAM lParam) {
  if (message != kRunJob) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  auto* work = reinterpret_cast<Job*>(lParam);
  work->reply = work->run();
  const DWORD stallMs = work->stallMs;
  // The sender goes on from here, and `work` with it.
  ReplyMessage(0);
  if (stallMs > 0) Sleep(stallMs);
  return 0;
}

}  // namespace bench
