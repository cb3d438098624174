// What the run command shows on a machine without a display: the utility on
// a virtual display beside a sample window of another program, which it has
// chosen and given a preset size, left as a screenshot. Usage: sizer_demo
// PNG_FILE
#include <signal.h>

#include <iostream>

#include "bench/bench_environment.h"
#include "bench/bench_error.h"
#include "bench/environment_guard.h"
#include "bench/list_choice.h"
#include "bench/sizer_program.h"
#include "bench/target_program.h"
#include "bench/x_input.h"
#include "bench/x_screen.h"

namespace {

constexpr char kSampleTitle[] = "Пример окна";

void Click(bench::SizerProgram& sizer, int id) {
  bench::Click(sizer.CenterX(id), sizer.CenterY(id));
}

// Below the utility's window, where the preset's size leaves most of both
// in sight.
void ShowTheJobDone(const std::string& pngFile) {
  bench::TargetProgram sample(bench::Arch::X86_64);
  const bench::Hwnd window =
      sample.Open(kSampleTitle, bench::WindowOptions::At(0, 530, 480, 320));
  bench::SizerProgram sizer(bench::Arch::X86_64, sample);
  bench::ChooseListEntry(sizer, sample, kSampleTitle);
  Click(sizer, bench::control::kFirstPreset);  // 640 x 480
  Click(sizer, bench::control::kButton2);
  // The label follows the new size at the timer's next tick.
  if (!bench::WaitUntil([&] {
        return sample.Info(window).bounds.Width() == 640 &&
               sample.Text(sizer.Control(bench::control::kLInfo)) ==
                   "Размеры окна: 640 x 480";
      }))
    throw bench::BenchError("the sample window did not take 640 x 480");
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
    // Ends the display and Wine however the demo ends.
    bench::EnvironmentGuard guard;
    bench::UseBenchEnvironment(
        bench::StartBenchEnvironment(DEMO_WORK_DIR, {}, &guard));
    ShowTheJobDone(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "sizer_demo: " << error.what() << "\n";
    return 1;
  }
  std::cout << "Screenshot: " << argv[1] << "\n";
  return 0;
}
