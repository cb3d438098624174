/*
 * Splits options from their values and reads the shared --config; the views returned point into
 * the caller's arguments.
 */
#include "core/command_line/shared_options.h"

namespace command_line {

// Only the first "=" splits: "--a=b=c" has the value "b=c", and "--a=" an empty value, not none.
OptionArgument SplitOption(std::u16string_view argument) {
  const std::size_t equals = argument.find(u'=');
  if (equals == std::u16string_view::npos) return {argument, std::nullopt};
  return {argument.substr(0, equals), argument.substr(equals + 1)};
}

std::optional<std::u16string_view> TakeValue(
    const OptionArgument& option, std::span<const std::u16string> arguments,
    std::size_t& i) {
  if (option.value) return option.value;
  // Only "--" marks an option, so "-5" is taken as a value.
  if (i + 1 < arguments.size() &&
      std::u16string_view(arguments[i + 1]).substr(0, 2) != u"--")
    return arguments[++i];
  return std::nullopt;
}

std::optional<std::u16string> ReadConfig(std::u16string_view value,
                                         std::optional<std::u16string>& path) {
  if (value.empty()) return u"пустой путь в «--config»";
  path = std::u16string(value);
  return std::nullopt;
}

}  // namespace command_line
