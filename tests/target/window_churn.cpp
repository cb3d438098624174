#include "window_churn.h"

#include <deque>
#include <utility>

#include "message_pump.h"

namespace bench {

namespace {

constexpr wchar_t kChurnClass[] = L"BenchChurnWindow";
// Each window takes the system a few milliseconds to open and close, most of
// it waiting on the server and the desktop: threads side by side get through
// the thousands in a fraction of the time one would take.
constexpr long kChurnThreads = 4;

}  // namespace

WindowChurn::~WindowChurn() {
  ChurnOutcome outcome;
  Wait(INFINITE, outcome);
}

bool WindowChurn::Start(ChurnPlan plan) {
  if (!threads_.empty()) return false;
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = kChurnClass;
  RegisterClassExW(&windowClass);  // fails harmlessly on a second churn
  plan_ = std::move(plan);
  opened_ = 0;
  failed_ = 0;
  // Filled before any thread starts: the threads hold pointers into it.
  shares_.clear();
  for (long first = 0; first < kChurnThreads; ++first) {
    shares_.push_back(Share{this, first});
  }
  for (Share& share : shares_) {
    KernelHandle thread(CreateThread(nullptr, 0, Run, &share, 0, nullptr));
    if (!thread) return false;
    threads_.push_back(std::move(thread));
  }
  return true;
}

bool WindowChurn::Wait(DWORD limitMs, ChurnOutcome& outcome) {
  std::vector<HANDLE> handles;
  for (const KernelHandle& thread : threads_) handles.push_back(thread.Get());
  const bool ended =
      handles.empty() ||
      WaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(),
                             TRUE, limitMs) != WAIT_TIMEOUT;
  if (ended) threads_.clear();
  outcome = ChurnOutcome{opened_, failed_};
  return ended;
}

DWORD WINAPI WindowChurn::Run(void* share) {
  const Share& mine = *static_cast<Share*>(share);
  mine.churn->Churn(mine.first);
  return 0;
}

void WindowChurn::Churn(long first) {
  const long alive = (plan_.alive + kChurnThreads - 1) / kChurnThreads;
  std::deque<HWND> standing;
  // Each thread takes every kChurnThreads-th pair of numbers, so that each
  // makes shown and hidden windows alike.
  for (long number = 2 * first; number < plan_.count;
       number += (number % 2 == 0 ? 1 : 2 * kChurnThreads - 1)) {
    if (static_cast<long>(standing.size()) >= alive) {
      DestroyWindow(standing.front());
      standing.pop_front();
    }
    const std::wstring title = plan_.prefix + L" " + std::to_wstring(number);
    const HWND window =
        CreateWindowExW(WS_EX_NOACTIVATE, kChurnClass, title.c_str(), WS_POPUP,
                        plan_.bounds.left, plan_.bounds.top, plan_.bounds.right,
                        plan_.bounds.bottom, nullptr, nullptr,
                        GetModuleHandleW(nullptr), nullptr);
    if (window == nullptr) {
      ++failed_;
      continue;
    }
    if (!plan_.hideOdd || number % 2 == 0) {
      ShowWindow(window, SW_SHOWNOACTIVATE);
    }
    standing.push_back(window);
    ++opened_;
    PumpMessages();
  }
  for (const HWND window : standing) DestroyWindow(window);
  PumpMessages();
}

}  // namespace bench
