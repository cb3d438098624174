// The program's own logic over the fake window system, each measured beside
// a baseline that does only the unavoidable work, so a regression in our code
// shows as a ratio without the noise of a real window system.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "core/presets/settings_reader.h"
#include "base/utf8.h"
#include "core/selection/window_list.h"
#include "core/sizing/number_rule.h"
#include "core/sizing/size_readout.h"
#include "tests/fakes/fake_window_system.h"

namespace {

constexpr winsys::Handle kMain = 0x500;

// A desktop of n windows of other programs: a third hidden, titles of
// various lengths, Cyrillic and Latin, in no order.
void FillDesktop(fakes::FakeWindowSystem& ws, int n) {
  ws.Add({.className = u"tooltips_class32", .visible = false});
  const std::u16string words[] = {u"Блокнот", u"notepad",     u"Документ",
                                  u"Report",  u"Калькулятор", u"browser"};
  for (int i = 0; i < n; ++i) {
    std::u16string title = words[(i * 7) % 6];
    for (int k = 0; k < i % 5; ++k) title += u" " + words[(i + k) % 6];
    title += u" " + std::u16string(1, char16_t(u'0' + i % 10));
    ws.Add({.title = std::move(title), .visible = i % 3 != 0});
  }
}

// Exactly the window-system calls a refresh must make, and nothing else.
void FloorWalk(fakes::FakeWindowSystem& ws) {
  char16_t buffer[512];
  winsys::Handle tip = ws.FindWindowOfClass(u"tooltips_class32", u"");
  const winsys::ProcessId own = ws.OwnProcessId();
  for (winsys::Handle h = ws.GetWindow(tip, winsys::Relation::First); h != 0;
       h = ws.GetWindow(h, winsys::Relation::Next)) {
    if (h == kMain || ws.WindowProcessId(h) == own || !ws.IsWindowVisible(h))
      continue;
    int length = ws.WindowTextLength(h);
    benchmark::DoNotOptimize(ws.CopyWindowText(h, buffer, length + 1));
  }
}

void BM_RefreshFloor(benchmark::State& state) {
  fakes::FakeWindowSystem ws;
  FillDesktop(ws, static_cast<int>(state.range(0)));
  for (auto _ : state) FloorWalk(ws);
}

void BM_RefreshWindowList(benchmark::State& state) {
  fakes::FakeWindowSystem ws;
  FillDesktop(ws, static_cast<int>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(selection::ListOtherProgramsWindows(
        ws, selection::WalkStartFromTooltip(ws), kMain));
}

void BM_RectQuery(benchmark::State& state) {
  fakes::FakeWindowSystem ws;
  winsys::Handle h = ws.Add({.rect = {1, 2, 3, 4}});
  winsys::Rect r;
  for (auto _ : state) benchmark::DoNotOptimize(ws.GetWindowRect(h, r));
}

void BM_UnchangedTick(benchmark::State& state) {
  fakes::FakeWindowSystem ws;
  winsys::Handle h = ws.Add({.rect = {1, 2, 3, 4}});
  winsys::Rect last;
  sizing::ReadoutTick(ws, h, last);
  for (auto _ : state)
    benchmark::DoNotOptimize(sizing::ReadoutTick(ws, h, last));
}

const std::u16string kSizeTexts[] = {
    u"1024",       u" 768 ", u"$500", u"-2147483648",
    u"0x7FFFFFFF", u"12.5",  u"",     u"+800"};

// Baseline: one pass over each text, which any reading must make.
void BM_ScanTexts(benchmark::State& state) {
  for (auto _ : state)
    for (const std::u16string& text : kSizeTexts) {
      unsigned sum = 0;
      for (char16_t c : text) sum += c;
      benchmark::DoNotOptimize(sum);
    }
}

void BM_ParseSizeValue(benchmark::State& state) {
  for (auto _ : state)
    for (const std::u16string& text : kSizeTexts) {
      std::int32_t value = 0;
      benchmark::DoNotOptimize(sizing::ParseSizeValue(text, value));
      benchmark::DoNotOptimize(value);
    }
}

// A settings file of n presets with every key, Cyrillic names, CR LF and
// comments, as a user who keeps many would write it.
std::string SettingsFile(int n) {
  std::string file = "; Мои пресеты\r\n\r\n";
  const char* places[] = {"keep", "center", "10,20", "bottom-right"};
  for (int i = 0; i < n; ++i) {
    const std::string number = std::to_string(i);
    file += "[preset Запись номер " + number + "]\r\n";
    file += "size = " + std::to_string(640 + i) + " x " +
            std::to_string(480 + i) + (i % 3 ? "" : ", 50% x 100%") + "\r\n";
    file += std::string("box = ") + (i % 2 ? "client" : "outer") + "\r\n";
    file += std::string("place = ") + places[i % 4] + "\r\n";
    file += "taskbar = no\r\nrestore = yes\r\n";
    if (i < 24)
      file += "hotkey = Ctrl+Alt+Shift+F" + std::to_string(1 + i) + "\r\n";
    file += "; " + number + "\r\n\r\n";
  }
  return file;
}

// Baseline: decoding the file's UTF-8, which any reading must do.
void BM_DecodeSettings(benchmark::State& state) {
  const std::string file = SettingsFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::u16string text;
    benchmark::DoNotOptimize(text::DecodeUtf8(file, text));
    benchmark::DoNotOptimize(text.data());
  }
}

void BM_ReadSettings(benchmark::State& state) {
  const std::string file = SettingsFile(static_cast<int>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(presets::ReadSettings(file));
}

BENCHMARK(BM_RefreshFloor)->Arg(1000)->Arg(10000);
BENCHMARK(BM_RefreshWindowList)->Arg(1000)->Arg(10000);
BENCHMARK(BM_RectQuery);
BENCHMARK(BM_UnchangedTick);
BENCHMARK(BM_ScanTexts);
BENCHMARK(BM_ParseSizeValue);
BENCHMARK(BM_DecodeSettings)->Arg(1000);
BENCHMARK(BM_ReadSettings)->Arg(1000);

// Keeps each run's time so that the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      times_[run.benchmark_name()] = run.GetAdjustedRealTime();
  }

  void PrintRatio(const char* what, const std::string& measured,
                  const std::string& baseline) const {
    auto m = times_.find(measured);
    auto b = times_.find(baseline);
    if (m == times_.end() || b == times_.end() || b->second <= 0) return;
    std::printf("%-44s %8.2f\n", what, m->second / b->second);
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%-44s %8s\n", "ratio (measured / baseline, same run)", "x");
  reporter.PrintRatio("refresh / floor walk, 1,000 windows",
                      "BM_RefreshWindowList/1000", "BM_RefreshFloor/1000");
  reporter.PrintRatio("refresh / floor walk, 10,000 windows",
                      "BM_RefreshWindowList/10000", "BM_RefreshFloor/10000");
  reporter.PrintRatio("refresh 10,000 / refresh 1,000",
                      "BM_RefreshWindowList/10000",
                      "BM_RefreshWindowList/1000");
  reporter.PrintRatio("unchanged tick / one rectangle query",
                      "BM_UnchangedTick", "BM_RectQuery");
  reporter.PrintRatio("ParseSizeValue / one scan of the texts",
                      "BM_ParseSizeValue", "BM_ScanTexts");
  reporter.PrintRatio("reading 1,000 presets / decoding their UTF-8",
                      "BM_ReadSettings/1000", "BM_DecodeSettings/1000");
  benchmark::Shutdown();
  return 0;
}
