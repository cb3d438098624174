// The command line's verbs over the fake window system: a desktop of two
// windows of other programs and a hidden one, and what sizer-cli wrote.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli/exit_status.h"
#include "tests/fakes/fake_window_system.h"
#include "tests/unit/cli/fake_console.h"

namespace cli_tests {

using fakes::FakeWindow;
using Status = cli::ExitStatus;

inline bool Has(const std::u16string& text, std::u16string_view part) {
  return text.find(part) != std::u16string::npos;
}

class CliTest : public ::testing::Test {
 protected:
  CliTest() {
    ws.processNames[fakes::kOtherProcess] = u"notepad.exe";
    ws.processNames[3] = u"Calc.EXE";
    notepad = ws.Add({.title = u" Блокнот ",
                      .rect = {100, 50, 900, 650},
                      .border = {8, 31, 8, 8}});
    calc = ws.Add(
        {.title = u"Калькулятор", .process = 3, .rect = {0, 0, 300, 400}});
    ws.Add({.title = u"скрытое", .visible = false});
  }

  Status Run(std::vector<std::u16string> arguments) {
    return console.Run(ws, std::move(arguments));
  }
  const std::u16string& Out() const { return console.out.written; }
  const std::u16string& Err() const { return console.err.written; }

  fakes::FakeWindowSystem ws;
  fakes::FakeConsole console;
  winsys::Handle notepad = 0;
  winsys::Handle calc = 0;
};

}  // namespace cli_tests
