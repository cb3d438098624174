// The benchmarks that need a real window system, run under Wine:
//   wine_bench startup UTILITY.exe EMPTY.exe BARE.exe UTILITY_PHASES.exe
//                      BARE_PHASES.exe [repetitions]
//   wine_bench refresh
//   wine_bench cli SIZER-CLI.exe EMPTY-CONSOLE.exe BARE-QUERY.exe [repetitions]
//   wine_bench keys SIZER-KEYS.exe BARE-KEYS.exe [starts]
//   wine_bench layouts [repetitions]
//   wine_bench host N READY_EVENT    (used by the others)
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <exception>

#include "bench_host.h"
#include "cli_bench.h"
#include "keys_bench.h"
#include "layout_bench.h"
#include "refresh_bench.h"
#include "startup_bench.h"

int wmain(int argc, wchar_t** argv) {
  wchar_t self[MAX_PATH];
  ::GetModuleFileNameW(nullptr, self, MAX_PATH);
  if (argc >= 3 && std::wcscmp(argv[1], L"host") == 0)
    return bench::RunWindowHost(_wtoi(argv[2]), L"Local\\SizerBenchHostReady");
  if (argc >= 7 && std::wcscmp(argv[1], L"startup") == 0) {
    const bench::StartupPrograms programs{argv[2], argv[3], argv[4], argv[5],
                                          argv[6]};
    bench::RunStartupBench(self, programs, argc >= 8 ? _wtoi(argv[7]) : 15);
    return 0;
  }
  if (argc >= 5 && std::wcscmp(argv[1], L"cli") == 0) {
    bench::RunCliBench(self, argv[2], argv[3], argv[4],
                       argc >= 6 ? _wtoi(argv[5]) : 9);
    return 0;
  }
  if (argc >= 4 && std::wcscmp(argv[1], L"keys") == 0) {
    bench::RunKeysBench(argv[2], argv[3], argc >= 5 ? _wtoi(argv[4]) : 9);
    return 0;
  }
  if (argc >= 2 && std::wcscmp(argv[1], L"layouts") == 0) {
    bench::RunLayoutBench(self, argc >= 3 ? _wtoi(argv[2]) : 9);
    return 0;
  }
  if (argc >= 2 && std::wcscmp(argv[1], L"refresh") == 0) {
    try {
      bench::RunRefreshBench(self);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "refresh benchmark failed: %s\n", error.what());
      return 1;
    }
    return 0;
  }
  std::fwprintf(
      stderr, L"usage: wine_bench startup|refresh|cli|layouts|keys|host ...\n");
  return 2;
}
