/*
 * Builds a repeatable crowd of top-level windows in a child process. WindowHost creates a named
 * event, starts the program at `selfPath` with `host` and a count, and waits; RunWindowHost
 * creates the windows, signals the event whose name it is given and pumps messages until it is
 * ended. ShownTitleUnits recomputes the titles with the same helpers, so its sum follows any
 * change to them.
 */
#include "bench_host.h"

#include <string>

namespace bench {

namespace {

const wchar_t* const kWords[] = {L"Блокнот", L"notepad",     L"Документ",
                                 L"Report",  L"Калькулятор", L"browser"};

std::wstring TitleFor(int i) {
  // The title depends on `i` alone. For 1, 7 % 6 picks "notepad" and the single added word is
  // again index 1, giving "notepad notepad 1", the title that the preset benchmark looks for.
  std::wstring title = kWords[(i * 7) % 6];
  for (int k = 0; k < i % 5; ++k)
    title += std::wstring(L" ") + kWords[(i + k) % 6];
  return title + L" " + std::to_wstring(i);
}

bool Shown(int i) { return i % 3 != 0; }

}  // namespace

std::size_t ShownTitleUnits(int count) {
  std::size_t units = 0;
  for (int i = 0; i < count; ++i)
    if (Shown(i)) units += TitleFor(i).size();
  return units;
}

int RunWindowHost(int count, const wchar_t* readyEventName) {
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = ::DefWindowProcW;
  windowClass.hInstance = ::GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"BenchHostWindow";
  ::RegisterClassW(&windowClass);
  for (int i = 0; i < count; ++i) {
    DWORD style = WS_OVERLAPPED | (Shown(i) ? WS_VISIBLE : 0);
    ::CreateWindowExW(WS_EX_TOOLWINDOW, L"BenchHostWindow", TitleFor(i).c_str(),
                      style, 10 + i % 50, 10 + i % 40, 120, 60, nullptr,
                      nullptr, windowClass.hInstance, nullptr);
  }
  HANDLE ready = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, readyEventName);
  if (ready) ::SetEvent(ready);
  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0)
    ::DispatchMessageW(&message);
  return 0;
}

WindowHost::WindowHost(const wchar_t* selfPath, int count) {
  const wchar_t* eventName = L"Local\\SizerBenchHostReady";
  // Made before the child starts: RunWindowHost opens an existing event and skips the signal when
  // there is none.
  HANDLE ready = ::CreateEventW(nullptr, TRUE, FALSE, eventName);
  std::wstring command =
      std::wstring(L"\"") + selfPath + L"\" host " + std::to_wstring(count);
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  if (::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0,
                       nullptr, nullptr, &startup, &process_))
    ::WaitForSingleObject(ready, 120000);
  ::CloseHandle(ready);
}

WindowHost::~WindowHost() {
  if (!process_.hProcess) return;
  ::TerminateProcess(process_.hProcess, 0);
  ::WaitForSingleObject(process_.hProcess, 10000);
  ::CloseHandle(process_.hThread);
  ::CloseHandle(process_.hProcess);
}

}  // namespace bench
