/*
 * Drives the pointer and keyboard by running xdotool once for each call, on the bench's display.
 * The public functions put together an argument list and hand it to Xdotool, which waits for the
 * command to end. Nothing is remembered here: a button or key pressed down stays down in the X
 * server until the matching release call.
 */
#include "x_input.h"

#include <vector>

#include "bench_environment.h"
#include "bench_error.h"
#include "child_process.h"

namespace bench {

namespace {

void Xdotool(const std::vector<std::string>& arguments) {
  std::vector<std::string> command = {"xdotool"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  const ProcessOptions options{{"DISPLAY=" + Bench().display.name},
                               false,
                               Bench().LogFile("xdotool.log")};
  // `arguments` must not be empty, as the message names its first word: a failed Click reports
  // "mousemove".
  if (RunCommand(command, options, kShortWait) != 0) {
    throw BenchError("xdotool failed: " + arguments.front());
  }
}

std::vector<std::string> MoveTo(int x, int y) {
  return {"mousemove", std::to_string(x), std::to_string(y)};
}

std::vector<std::string> Then(std::vector<std::string> first,
                              const std::vector<std::string>& second) {
  // Chains two actions into one xdotool run: Click(10, 20) becomes "mousemove 10 20 click 1", with
  // no second process start between move and click.
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

void MovePointer(int x, int y) { Xdotool(MoveTo(x, y)); }

void Click(int x, int y) { Xdotool(Then(MoveTo(x, y), {"click", "1"})); }

void RightClick(int x, int y) { Xdotool(Then(MoveTo(x, y), {"click", "3"})); }

void ClickAtOnce(int x, int y) {
  Xdotool(Then(MoveTo(x, y), {"click", "--delay", "0", "1"}));
}

void PressLeftButton(int x, int y) {
  Xdotool(Then(MoveTo(x, y), {"mousedown", "1"}));
}

void ReleaseLeftButton() { Xdotool({"mouseup", "1"}); }

void PressKeys(const std::string& keys) {
  Xdotool({"key", "--delay", "30", keys});
}

void PressKeysDown(const std::string& keys) {
  Xdotool({"keydown", "--delay", "0", keys});
}

void ReleaseKeys(const std::string& keys) {
  Xdotool({"keyup", "--delay", "0", keys});
}

void TypeText(const std::string& text) {
  Xdotool({"type", "--delay", "30", text});
}

}  // namespace bench
