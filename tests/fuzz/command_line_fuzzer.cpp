// Feeds sizer-cli's reading two ways from the same bytes. Read as words and
// characters, they make a command line that must give a usage error of one
// line, or a command that, written back as a command line, reads again the
// same. Read as choices, they make a command, which written out as a command
// line must read as that very command: a value misread the same way every
// time passes the first check but not this one.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "cli/command_line.h"
#include "cli/handle_number.h"
#include "cli/option_table.h"
#include "tests/support/command_line_writer.h"

namespace {

// The words that make a command line: verbs, options and values, each
// picked by one byte, so that well-formed commands come often.
const char16_t* const kWords[] = {
    u"list",      u"get",          u"set",
    u"watch",     u"pick",         u"help",
    u"--help",    u"-h",           u"--version",
    u"--json",    u"--all",        u"--hwnd",
    u"--title",   u"--title-has",  u"--pid",
    u"--process", u"--foreground", u"--under-pointer",
    u"--taskbar", u"--size-of",    u"--at",
    u"--center",  u"--restore",    u"--timeout",
    u"--delay",   u"outer",        u"client",
    u"visible",   u"800x600",      u"0x1F",
    u"-5",        u"12,34",        u"2.5",
    u"=",         u"--title=",     u"--at=1,2",
    u"Блокнот"};
constexpr std::size_t kWordCount = sizeof kWords / sizeof kWords[0];

// What one byte adds to an argument: digits and the signs and separators of
// numbers, sizes and places (the Latin x and X, ×, the Cyrillic х and Х),
// Latin and Cyrillic letters, and the blanks and control characters that
// titles carry.
constexpr char16_t kUnits[] = {
    u'0',      u'1',      u'2',      u'3',      u'4',      u'5',
    u'6',      u'7',      u'8',      u'9',      u'x',      u'X',
    u'\u00D7', u'\u0445', u'\u0425', u'-',      u'+',      u'$',
    u',',      u'.',      u'=',      u'/',      u'?',      u'"',
    u'\\',     u' ',      u'a',      u'b',      u'c',      u'd',
    u'e',      u'f',      u'A',      u'F',      u'h',      u'l',
    u'o',      u'n',      u'p',      u't',      u'z',      u'Z',
    u'\u0430', u'\u0431', u'\u0416', u'\u044F', u'\u0451', u'\u0401',
    u'\u0411', u'\u0436', u'\0',     u'\t',     u'\n',     u'\r',
    u'\x1B',   u'\x1F',   u'\x7F',   u'\u0085', u'\u00A0', u'\u2028',
    u'\u200F', u'\uFEFF', u'\xD800'};
constexpr std::size_t kUnitCount = sizeof kUnits / sizeof kUnits[0];

// Bytes below 0x40 pick a word, from 0x40 up to 0x7E a unit of kUnits to
// add to the last argument; a byte from 0x80 up joins the next one to a
// UTF-16 unit of it; 0x7F starts a new empty argument.
std::vector<std::u16string> Decode(const std::uint8_t* data, std::size_t size) {
  std::vector<std::u16string> args;
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t byte = data[i];
    if (byte == 0x7F) {
      args.emplace_back();
    } else if (byte < 0x40) {
      args.emplace_back(kWords[byte % kWordCount]);
    } else if (byte < 0x80) {
      if (args.empty()) args.emplace_back();
      args.back().push_back(kUnits[(byte - 0x40) % kUnitCount]);
    } else if (i + 1 < size) {
      if (args.empty()) args.emplace_back();
      args.back().push_back(static_cast<char16_t>((byte << 8) | data[++i]));
    }
  }
  return args;
}

// The bytes read as choices, one after another; zeros once they run out.
class Choices {
 public:
  Choices(const std::uint8_t* data, std::size_t size)
      : data_(data), size_(size) {}

  std::uint8_t Byte() { return next_ < size_ ? data_[next_++] : 0; }
  bool Flag() { return Byte() & 1; }
  std::size_t Below(std::size_t count) { return Byte() % count; }
  std::uint32_t Bits() {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits = bits << 8 | Byte();
    return bits;
  }
  // Often small, signs and zero among them; else any 32-bit value.
  std::int32_t Number() {
    const std::uint8_t byte = Byte();
    if (byte < 0xC0) return static_cast<std::int32_t>(byte) - 0x60;
    return static_cast<std::int32_t>(Bits());
  }
  // Up to `limit`, the ends often.
  unsigned UpTo(unsigned limit) {
    switch (Below(4)) {
      case 0:
        return 0;
      case 1:
        return limit;
      default:
        return Bits() % (limit + 1);
    }
  }
  // Not empty: units of kUnits, or any UTF-16 unit.
  std::u16string Text() {
    std::u16string text(1 + Below(12), u'\0');
    for (char16_t& unit : text) {
      const std::uint8_t byte = Byte();
      unit = byte < 0xC0 ? kUnits[byte % kUnitCount]
                         : static_cast<char16_t>(Byte() << 8 | Byte());
    }
    return text;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t next_ = 0;
};

using cli::Command;
using cli::Verb;

constexpr cli::VerbSet kTargetVerbs =
    cli::VerbsOf({Verb::kList, Verb::kGet, Verb::kSet, Verb::kWatch});
constexpr cli::VerbSet kSetVerb = cli::VerbsOf({Verb::kSet});

// One thing a command may carry besides its verb, as the help describes
// it: the verbs that take it, what it makes of the choices, and whether
// every such command carries it.
struct Part {
  cli::VerbSet verbs;
  void (*give)(Choices& choices, Command& command);
  bool always = false;
};

const Part kParts[] = {
    {kSetVerb,
     [](Choices& c, Command& command) {
       command.size = base::Size{c.Number(), c.Number()};
       command.sizeGiven = true;
     },
     true},
    {kTargetVerbs,
     [](Choices& c, Command& command) {
       command.target.window =
           cli::HandleFromNumber(c.Bits() | 1u << c.Below(32));
     }},
    {kTargetVerbs,
     [](Choices& c, Command& command) { command.target.title = c.Text(); }},
    {kTargetVerbs,
     [](Choices& c, Command& command) { command.target.titlePart = c.Text(); }},
    {kTargetVerbs,
     [](Choices& c, Command& command) {
       command.target.process = c.Bits() | 1u << c.Below(32);
     }},
    {kTargetVerbs,
     [](Choices& c, Command& command) {
       command.target.processName = c.Text();
     }},
    {kTargetVerbs,
     [](Choices&, Command& command) { command.target.foreground = true; }},
    {kTargetVerbs,
     [](Choices&, Command& command) { command.target.underPointer = true; }},
    {cli::VerbsOf({Verb::kList}),
     [](Choices&, Command& command) { command.target.cloaked = true; }},
    {cli::VerbsOf({Verb::kList, Verb::kGet, Verb::kSet, Verb::kPick}),
     [](Choices&, Command& command) { command.json = true; }},
    {kSetVerb, [](Choices&, Command& command) { command.lessTaskbar = true; }},
    {kSetVerb,
     [](Choices& c, Command& command) {
       const sizing::Box boxes[] = {sizing::Box::kOuter, sizing::Box::kClient,
                                    sizing::Box::kVisible};
       command.sizeOf = boxes[c.Below(3)];
       command.sizeOfGiven = true;
     }},
    // A place, or centring, never both.
    {kSetVerb,
     [](Choices& c, Command& command) {
       if (c.Flag()) {
         command.at = winsys::Point{c.Number(), c.Number()};
       } else {
         command.center = true;
       }
     }},
    {kSetVerb, [](Choices&, Command& command) { command.restore = true; }},
    {kSetVerb,
     [](Choices& c, Command& command) { command.timeoutMs = c.UpTo(3600000); }},
    {cli::VerbsOf({Verb::kPick}),
     [](Choices& c, Command& command) { command.delayMs = c.UpTo(3600000); }},
};

// The verbs that act on windows, and whether a window must be named.
struct VerbChoice {
  Verb verb;
  bool needsWindow;
};
constexpr VerbChoice kVerbs[] = {{Verb::kList, false},
                                 {Verb::kGet, true},
                                 {Verb::kSet, true},
                                 {Verb::kWatch, true},
                                 {Verb::kPick, false}};

Command Generate(Choices& c) {
  Command command;
  const std::size_t pick = c.Below(std::size(kVerbs) + 2);
  if (pick == std::size(kVerbs)) {
    command.verb = Verb::kVersion;
    return command;
  }
  if (pick > std::size(kVerbs)) {
    command.verb = Verb::kHelp;
    if (c.Flag()) command.helpFor = kVerbs[c.Below(std::size(kVerbs))].verb;
    return command;
  }
  command.verb = kVerbs[pick].verb;
  for (const Part& part : kParts)
    if (cli::Contains(part.verbs, command.verb) && (part.always || c.Flag()))
      part.give(c, command);
  if (kVerbs[pick].needsWindow && command.target.Empty())
    command.target.foreground = true;
  return command;
}

// The same command line in another of its forms: its options and its size
// in another order, and "--name VALUE" for some "--name=VALUE" where the
// value cannot pass for an option.
std::vector<std::u16string> Rearranged(std::vector<std::u16string> written,
                                       Choices& c) {
  if (written.empty() || written[0] == u"help" || written[0] == u"--help" ||
      written[0] == u"--version")
    return written;
  // Each piece: an option with its value, or the size's numbers together.
  std::vector<std::vector<std::u16string>> pieces;
  bool lastPositional = false;
  for (std::size_t i = 1; i < written.size(); ++i) {
    const std::u16string& arg = written[i];
    const bool positional = arg.substr(0, 2) != u"--";
    if (positional && lastPositional) {
      pieces.back().push_back(arg);
      continue;
    }
    lastPositional = positional;
    const std::size_t equals = arg.find(u'=');
    const std::u16string value =
        equals == std::u16string::npos ? u"" : arg.substr(equals + 1);
    if (!positional && !value.empty() && value.substr(0, 2) != u"--" &&
        value != u"-h" && value != u"/?" && c.Flag()) {
      pieces.push_back({arg.substr(0, equals), value});
    } else {
      pieces.push_back({arg});
    }
  }
  for (std::size_t i = pieces.size(); i > 1; --i)
    std::swap(pieces[i - 1], pieces[c.Below(i)]);
  std::vector<std::u16string> args = {written[0]};
  for (const auto& piece : pieces)
    args.insert(args.end(), piece.begin(), piece.end());
  return args;
}

void Dump(const char* what, const std::vector<std::u16string>& args) {
  std::fprintf(stderr, "%s:", what);
  for (const std::u16string& arg : args) {
    std::fprintf(stderr, " [");
    for (char16_t unit : arg) std::fprintf(stderr, " %04X", unit);
    std::fprintf(stderr, " ]");
  }
  std::fprintf(stderr, "\n");
}

// Read, written back and read again: the same command, or one line of error.
void ReadsBackTheSame(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::u16string> args = Decode(data, size);
  const auto parsed = cli::ParseCommandLine(args);
  if (const auto* error = std::get_if<cli::UsageError>(&parsed)) {
    if (error->message.empty() ||
        error->message.find(u'\n') != std::u16string::npos)
      std::abort();
    return;
  }
  const Command& command = std::get<Command>(parsed);
  const std::vector<std::u16string> written = tests::CommandLineOf(command);
  const auto again = cli::ParseCommandLine(written);
  const auto* same = std::get_if<Command>(&again);
  if (same == nullptr || !(*same == command)) {
    Dump("command line", args);
    Dump("written back", written);
    if (const auto* error = std::get_if<cli::UsageError>(&again))
      Dump("usage error", {error->message});
    std::abort();
  }
}

// Made, written out and read: the command that was made.
void ReadsAsMade(const std::uint8_t* data, std::size_t size) {
  Choices choices(data, size);
  const Command made = Generate(choices);
  const std::vector<std::u16string> args =
      Rearranged(tests::CommandLineOf(made), choices);
  const auto parsed = cli::ParseCommandLine(args);
  const auto* read = std::get_if<Command>(&parsed);
  if (read == nullptr || !(*read == made)) {
    Dump("command line", args);
    if (const auto* error = std::get_if<cli::UsageError>(&parsed))
      Dump("usage error", {error->message});
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  ReadsBackTheSame(data, size);
  ReadsAsMade(data, size);
  return 0;
}
