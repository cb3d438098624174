// How sizer-cli and sizer-keys read an option and its value, and the
// options that both take.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace command_line {

// An argument that starts with "--": "--name" or "--name=value".
struct OptionArgument {
  std::u16string_view name;
  std::optional<std::u16string_view> value;  // after "="
};

OptionArgument SplitOption(std::u16string_view argument);

// The value of an option that takes one, `arguments[i]`: after its "=",
// else the next argument unless that is an option, which `i` then passes;
// none when there is no value.
std::optional<std::u16string_view> TakeValue(
    const OptionArgument& option, std::span<const std::u16string> arguments,
    std::size_t& i);

// --config PATH: this settings file instead of the one found.
inline constexpr char16_t kConfigOption[] = u"--config";

// Reads --config's value into `path`; a message, one line, when it is wrong.
std::optional<std::u16string> ReadConfig(std::u16string_view value,
                                         std::optional<std::u16string>& path);

}  // namespace command_line
