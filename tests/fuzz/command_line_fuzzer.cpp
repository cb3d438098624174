// Feeds arbitrary command lines to sizer-cli's reading: each must give a
// usage error of one line, or a command that, written back as a command
// line, reads again the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/command_line.h"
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

// Bytes below 0x80 pick a word or, with the top bits, add a character to
// the last argument; a byte from 0x80 up joins the next one to a UTF-16
// unit of it; 0x7F starts a new empty argument.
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
      args.back().push_back(static_cast<char16_t>(byte - 0x20));
    } else if (i + 1 < size) {
      if (args.empty()) args.emplace_back();
      args.back().push_back(static_cast<char16_t>((byte << 8) | data[++i]));
    }
  }
  return args;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::vector<std::u16string> args = Decode(data, size);
  const auto parsed = cli::ParseCommandLine(args);
  if (const auto* error = std::get_if<cli::UsageError>(&parsed)) {
    if (error->message.empty() ||
        error->message.find(u'\n') != std::u16string::npos)
      std::abort();
    return 0;
  }
  const cli::Command& command = std::get<cli::Command>(parsed);
  const auto again = cli::ParseCommandLine(tests::CommandLineOf(command));
  const auto* same = std::get_if<cli::Command>(&again);
  if (same == nullptr || !(*same == command)) std::abort();
  return 0;
}
