// What the run command shows on a machine without a display: the utility on
// a virtual display beside a sample window of another program, left as a
// screenshot. Usage: sizer_demo PNG_FILE
#include <signal.h>

#include <iostream>

#include "bench/bench_environment.h"
#include "bench/sizer_program.h"
#include "bench/target_program.h"
#include "bench/x_screen.h"

namespace {

void ShowTheUtilityBesideASampleWindow(const std::string& pngFile) {
  bench::TargetProgram sample(bench::Arch::X86_64);
  sample.Open("Пример окна", bench::WindowOptions::At(60, 60, 480, 320));
  bench::SizerProgram sizer(bench::Arch::X86_64, sample);
  // The size label shows the chosen window's size from the first tick on.
  bench::WaitUntil([&] {
    return !sample.Text(sizer.Control(bench::control::kLInfo)).empty();
  });
  bench::Screenshot(
      bench::Rect{0, 0, bench::kScreenWidth, bench::kScreenHeight}, pngFile);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: sizer_demo PNG_FILE\n";
    return 2;
  }
  signal(SIGPIPE, SIG_IGN);
  try {
    std::cout << "Starting a virtual display and Wine..." << std::endl;
    const bench::BenchEnvironment environment =
        bench::StartBenchEnvironment(DEMO_WORK_DIR);
    bench::UseBenchEnvironment(environment);
    try {
      ShowTheUtilityBesideASampleWindow(argv[1]);
    } catch (...) {
      bench::StopBenchEnvironment(environment);
      throw;
    }
    bench::StopBenchEnvironment(environment);
  } catch (const std::exception& error) {
    std::cerr << "sizer_demo: " << error.what() << "\n";
    return 1;
  }
  std::cout << "Screenshot: " << argv[1] << "\n";
  return 0;
}
