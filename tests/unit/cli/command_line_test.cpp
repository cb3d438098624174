/*
 * Checks how sizer-cli's arguments are read, without running a verb or touching a window. Argument
 * lists go through Parse to cli::ParseCommandLine, which answers with either a Command or a
 * UsageError; tests of good input unwrap the Command with Parsed, and tests of bad input search
 * the error's message for the words it must hold. Two later tests walk the verb table instead, so
 * a row added there is checked against the parser and the help with no new case here. The tests
 * share no state and need no order.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/help.h"
#include "cli/option_table.h"
#include "cli/verb_table.h"

namespace {

using cli::Command;
using cli::UsageError;

// Takes the vector by value so that a test can pass a braced list of literals.
std::variant<Command, UsageError> Parse(std::vector<std::u16string> args) {
  return cli::ParseCommandLine(args);
}

// For input that must be accepted. A refusal is recorded as a failure, but the function still
// returns, with a default Command, so the caller's other checks run instead of std::get throwing.
// ADD_FAILURE is used because the ASSERT macros cannot return from a function that has a result.
Command Parsed(std::vector<std::u16string> args) {
  auto result = Parse(args);
  if (auto* error = std::get_if<UsageError>(&result))
    ADD_FAILURE() << std::string(error->message.begin(), error->message.end());
  return std::get_if<Command>(&result) ? std::get<Command>(result) : Command{};
}

TEST(CommandLineTest, ReadsEachVerbWithItsOptions) {
  // The size stands between options, one value is joined by an equals sign and the others follow
  // as separate arguments. The -8,0 after --at must be taken as its value although it begins with
  // a dash.
  Command set = Parsed({u"set", u"--title", u"Блокнот", u"1280x720",
                        u"--taskbar", u"--size-of=client", u"--at", u"-8,0",
                        u"--restore", u"--timeout", u"1500", u"--json"});
  EXPECT_EQ(set.verb, cli::Verb::kSet);
  EXPECT_EQ(set.target.title, u"Блокнот");
  EXPECT_EQ(set.size, (base::Size{1280, 720}));
  EXPECT_TRUE(set.lessTaskbar);
  EXPECT_EQ(set.sizeOf, sizing::Box::kClient);
  EXPECT_EQ(set.at, (winsys::Point{-8, 0}));
  EXPECT_TRUE(set.restore);
  EXPECT_EQ(set.timeoutMs, 1500u);
  EXPECT_TRUE(set.json);

  // Several ways of naming the window are given at once: the parser fills each field and leaves
  // combining them to the code that picks the window.
  Command get = Parsed({u"get", u"--hwnd", u"0x0001002A", u"--pid", u"42",
                        u"--process", u"notepad.exe", u"--foreground",
                        u"--under-pointer", u"--title-has", u"pad"});
  EXPECT_EQ(get.target.window, 0x1002Au);
  EXPECT_EQ(get.target.process, 42u);
  EXPECT_EQ(get.target.processName, u"notepad.exe");
  EXPECT_TRUE(get.target.foreground);
  EXPECT_TRUE(get.target.underPointer);
  EXPECT_EQ(get.target.titlePart, u"pad");

  // A box reads as the settings file reads it, letter case aside.
  EXPECT_EQ(Parsed({u"set", u"--foreground", u"1x2", u"--size-of", u"Visible"})
                .sizeOf,
            sizing::Box::kVisible);
  // The same handle in decimal: 0x1002A is 65536 + 42 = 65578.
  EXPECT_EQ(Parsed({u"get", u"--hwnd", u"65578"}).target.window, 0x1002Au);
  // The delay is written in seconds and kept in milliseconds, so 2.5 becomes 2500.
  EXPECT_EQ(Parsed({u"pick", u"--delay", u"2.5"}).delayMs, 2500u);
  EXPECT_EQ(Parsed({u"pick"}).delayMs, cli::kDefaultPickDelayMs);
  // Only the first equals sign parts the name from the value; later ones belong to the title.
  EXPECT_EQ(Parsed({u"watch", u"--title=a=b"}).target.title, u"a=b");
  EXPECT_EQ(Parsed({u"list"}).verb, cli::Verb::kList);
  EXPECT_TRUE(Parsed({u"list", u"--all", u"--json"}).target.cloaked);
  EXPECT_EQ(Parsed({u"--version"}).verb, cli::Verb::kVersion);
  EXPECT_EQ(Parsed({u"help", u"set"}).helpFor, cli::Verb::kSet);
  // Asking for help wins over the checks for a missing window and size, which would otherwise
  // refuse this line.
  EXPECT_EQ(Parsed({u"set", u"--help"}).helpFor, cli::Verb::kSet);
  EXPECT_FALSE(Parsed({u"-h"}).helpFor);
  EXPECT_EQ(Parsed({u"/?"}).verb, cli::Verb::kHelp);
  EXPECT_EQ(Parsed({u"watch", u"--foreground", u"/?"}).helpFor,
            cli::Verb::kWatch);
}

// One input of the size test: a single argument holding both numbers, or two arguments with one
// number each.
struct SizeCase {
  std::vector<std::u16string> size;
  base::Size expected;
};

TEST(CommandLineTest, ReadsTheSizeByTheNumberRule) {
  // The separator may be a Latin x, a multiplication sign or a Cyrillic х, in either case for the
  // letters. A prefix of $, 0x or x makes a number hexadecimal: $500 is 5 * 256 = 1280, and in
  // x10x20 the first x is a prefix, giving 16, while the second separates. Negative and zero sizes
  // pass here, so the parser itself does not limit the range to usable windows.
  const SizeCase cases[] = {
      {{u"800x600"}, {800, 600}},
      {{u"800X600"}, {800, 600}},
      {{u"800×600"}, {800, 600}},
      {{u"640х480"}, {640, 480}},
      {{u"640Х480"}, {640, 480}},
      {{u"1280 x 1024"}, {1280, 1024}},
      {{u"$500x$400"}, {1280, 1024}},
      {{u"0x500x0x400"}, {1280, 1024}},
      {{u"x10x20"}, {16, 20}},
      {{u"-5x-7"}, {-5, -7}},
      {{u"0x0x0"}, {0, 0}},
      {{u"800", u"600"}, {800, 600}},
      {{u" 800 ", u"+600"}, {800, 600}},
      {{u"$10", u"0x20"}, {16, 32}},
  };
  for (const SizeCase& c : cases) {
    // The window is named so that only the size can be a reason to refuse the line.
    std::vector<std::u16string> args = {u"set", u"--foreground"};
    args.insert(args.end(), c.size.begin(), c.size.end());
    EXPECT_EQ(Parsed(args).size, c.expected)
        << std::string(c.size[0].begin(), c.size[0].end());
  }
}

// A height that begins with the number rule's x right after the separator
// is a doubled separator more often than a number: refused, with what to
// write instead. An x elsewhere stays the rule's, as in the main window.
TEST(CommandLineTest, RefusesAHeightThatBeginsWithXAfterTheSeparator) {
  // Letter case, the kind of separator, spaces or a minus before the second x make no difference.
  // In the last row the width's own x prefix is fine, and only the height's is refused.
  const std::u16string refused[] = {u"640xx480",   u"640XX480",   u"640xX1E0",
                                    u"640 x x480", u"640x -x480", u"640хx480",
                                    u"640×X480",   u"x280xx1E0"};
  for (const std::u16string& size : refused) {
    SCOPED_TRACE(std::string(size.begin(), size.end()));
    const auto parsed = Parse({u"set", u"--foreground", size});
    const UsageError* error = std::get_if<UsageError>(&parsed);
    // Stops the test before the null pointer is read below.
    ASSERT_NE(error, nullptr);
    EXPECT_NE(error->message.find(u"«" + size + u"»"), std::u16string::npos);
    EXPECT_NE(error->message.find(u"0x"), std::u16string::npos);
    EXPECT_NE(error->message.find(u"$"), std::u16string::npos);
  }
  const auto doubled = Parse({u"set", u"--foreground", u"640xx480"});
  EXPECT_NE(std::get<UsageError>(doubled).message.find(
                u"пишите 480 или 0x480 ($480)"),
            std::u16string::npos);
  // Two arguments are the two fields: the height's x is the rule's.
  EXPECT_EQ(Parsed({u"set", u"--foreground", u"640", u"x1E0"}).size,
            (base::Size{640, 480}));
}

// A line that must be refused, with a piece of text that its message must contain.
struct ErrorCase {
  std::vector<std::u16string> args;
  std::u16string named;  // what the message must name
};

TEST(CommandLineTest, UsageErrorsNameTheWrongArgument) {
  // Several rows sit just past a limit: 0x100000000 is one more than 32 bits hold, 2147483648 one
  // more than the largest int, 3600001 ms and 3601 s just over an hour, and 1.2345 s is finer than
  // a millisecond. When changing a limit, move its row too.
  const ErrorCase cases[] = {
      {{}, u"команда"},
      {{u"resize"}, u"«resize»"},
      {{u"help", u"resize"}, u"«resize»"},
      {{u"--version", u"x"}, u"«x»"},
      {{u"list", u"--color"}, u"«--color»"},
      {{u"list", u"--taskbar"}, u"«--taskbar»"},
      {{u"list", u"extra"}, u"«extra»"},
      {{u"get", u"--foreground", u"--all"}, u"«--all»"},
      {{u"get"}, u"окно"},
      {{u"get", u"--title"}, u"«--title»"},
      {{u"get", u"--title", u"--json"}, u"«--title»"},
      {{u"get", u"--title", u"a", u"--title", u"b"}, u"«--title»"},
      {{u"get", u"--json=yes", u"--foreground"}, u"«--json»"},
      {{u"get", u"--hwnd", u"0"}, u"«0»"},
      {{u"get", u"--hwnd", u"zz"}, u"«zz»"},
      {{u"get", u"--hwnd", u"0x100000000"}, u"«0x100000000»"},
      {{u"get", u"--pid", u"-1"}, u"«-1»"},
      {{u"get", u"--process", u""}, u"имя"},
      // An empty variable in a script names no window.
      {{u"get", u"--title", u""}, u"«--title»"},
      {{u"set", u"--title-has=", u"1x2"}, u"«--title-has»"},
      {{u"list", u"--process="}, u"«--process»"},
      {{u"set", u"--foreground"}, u"размер"},
      {{u"set", u"--foreground", u"800"}, u"«800»"},
      {{u"set", u"--foreground", u"800xabc"}, u"«800xabc»"},
      {{u"set", u"--foreground", u"12.5", u"600"}, u"«12.5»"},
      {{u"set", u"--foreground", u"800", u"2147483648"}, u"«2147483648»"},
      {{u"set", u"--foreground", u"1", u"2", u"3"}, u"«3»"},
      {{u"set", u"--foreground", u"1x2", u"--size-of", u"inner"}, u"«inner»"},
      {{u"set", u"--foreground", u"1x2", u"--at", u"5"}, u"«5»"},
      {{u"set", u"--foreground", u"1x2", u"--at", u"1,2", u"--center"},
       u"«--center»"},
      {{u"set", u"--foreground", u"1x2", u"--timeout", u"-5"}, u"«-5»"},
      {{u"set", u"--foreground", u"1x2", u"--timeout", u"3600001"},
       u"«3600001»"},
      {{u"pick", u"--delay", u"1.2345"}, u"«1.2345»"},
      {{u"pick", u"--delay", u"3601"}, u"«3601»"},
      {{u"pick", u"--delay", u".5"}, u"«.5»"},
      {{u"pick", u"--title", u"a"}, u"«--title»"},
      // Shown on the message's one line as they are, not obeyed: a line
      // break, a carriage return, a terminal's escape, a line separator.
      {{u"list\nx"}, u"«list\u240Ax»"},
      {{u"get", u"--hwnd", u"1\r2"}, u"«1\u240D2»"},
      {{u"list", u"--c\x1B[2J"}, u"«--c\u241B[2J»"},
      {{u"set", u"--foreground", u"1\u2028x2"}, u"«1<U+2028>x2»"},
  };
  for (const ErrorCase& c : cases) {
    // Joins the arguments so that a failed check tells which row it was.
    std::string shown;
    for (const std::u16string& a : c.args)
      shown += std::string(a.begin(), a.end()) + " ";
    auto result = Parse(c.args);
    // The pointer looks into result, so the variant must stay a named local while error is used.
    const UsageError* error = std::get_if<UsageError>(&result);
    ASSERT_NE(error, nullptr) << shown;
    EXPECT_NE(error->message.find(c.named), std::u16string::npos)
        << shown << "-> "
        << std::string(error->message.begin(), error->message.end());
    // Holds even for the rows whose argument contains a line break.
    EXPECT_EQ(error->message.find(u'\n'), std::u16string::npos) << shown;
  }
}

// The help of a verb shows exactly the options that its command line
// takes.
TEST(CommandLineTest, EachVerbsHelpShowsTheOptionsItTakes) {
  for (const cli::VerbEntry& verb : cli::Verbs()) {
    const std::u16string help = cli::HelpText(verb.verb);
    for (const cli::OptionEntry& option : cli::Options()) {
      std::vector<std::u16string> args = {verb.name, option.name};
      // A value is supplied so that the option is not refused merely for lacking one.
      if (option.value) args.emplace_back(u"1");
      auto result = Parse(args);
      const UsageError* error = std::get_if<UsageError>(&result);
      // Most of these lines lack a window or a size and fail anyway, so only the wording for an
      // option foreign to the verb counts. The parser must therefore report that complaint ahead
      // of the missing parts.
      const bool refused =
          error && error->message.find(u"не относится") != std::u16string::npos;
      // The spaces on both sides make the match whole: without the last one, --title would be
      // found in the line of --title-has.
      const bool shown = help.find(u"  " + std::u16string(option.name) +
                                   u" ") != std::u16string::npos;
      const std::u16string shownArgs = args[0] + u" " + args[1];
      EXPECT_EQ(shown, !refused)
          << std::string(shownArgs.begin(), shownArgs.end());
    }
  }
}

// The dispatcher chooses a window for exactly the verbs that need one, and
// they are the verbs whose command line must name it; each row runs one
// way.
TEST(CommandLineTest, TheVerbsThatNeedAWindowAreThoseThatMustNameIt) {
  for (const cli::VerbEntry& verb : cli::Verbs()) {
    const std::u16string name = verb.name;
    const std::string shown(name.begin(), name.end());
    EXPECT_EQ(verb.NeedsWindow(), verb.target == cli::TargetUse::kRequired)
        << shown;
    // Exactly one of the two function pointers is set: both null or both set fails.
    EXPECT_NE(verb.run == nullptr, verb.runOnWindow == nullptr) << shown;
    // An implication: a verb may have beforeChoice only if a window is chosen for it.
    EXPECT_TRUE(!verb.beforeChoice || verb.NeedsWindow()) << shown;
  }
}

// An option that means another thing to another verb says so in that
// verb's help; what set's JSON and size take is told where it is used.
TEST(CommandLineTest, EachVerbsHelpSaysWhatItsOptionsMeanToIt) {
  const std::u16string set = cli::HelpText(cli::Verb::kSet);
  const std::u16string save = cli::HelpText(cli::Verb::kSavePreset);
  // The timeout option waits for the window's program in set and for the settings file in
  // save-preset. Each help must hold its own wording and lack the other's.
  EXPECT_NE(set.find(u"ждать программу окна"), std::u16string::npos);
  EXPECT_EQ(set.find(u"блокировку"), std::u16string::npos);
  EXPECT_NE(save.find(u"ждать файл настроек"), std::u16string::npos);
  EXPECT_EQ(save.find(u"программу окна"), std::u16string::npos);
  EXPECT_NE(set.find(u"x1F4"), std::u16string::npos);
  EXPECT_NE(set.find(u"640xx480"), std::u16string::npos);
  EXPECT_NE(set.find(u"и 130"), std::u16string::npos);
  // Zero is a valid timeout, not a missing one.
  EXPECT_EQ(Parsed({u"save-preset", u"a", u"--foreground", u"--timeout", u"0"})
                .timeoutMs,
            0u);
}

}  // namespace
