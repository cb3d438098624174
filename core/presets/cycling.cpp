#include "core/presets/cycling.h"

namespace presets {

namespace {

std::int32_t Resolve(const Length& length, std::int32_t room) {
  if (!length.percent) return length.value;
  // In 64 bits, halves rounded up: 50% of 1365 is 683.
  return static_cast<std::int32_t>((std::int64_t{room} * length.value + 50) /
                                   100);
}

}  // namespace

base::Size ResolveSize(const SizeSpec& wanted, const winsys::Rect& workArea,
                       std::int32_t taskbarHeight) {
  base::Size size{Resolve(wanted.width, base::Width(workArea)),
                  Resolve(wanted.height, base::Height(workArea))};
  // With a taskbar of 40, a height of 1080 pixels becomes 1040, while 100% stays the whole work
  // area.
  if (!wanted.height.percent)
    size.height = base::WrappingSubtract(size.height, taskbarHeight);
  return size;
}

std::vector<base::Size> ResolveSizes(const Preset& preset,
                                     const winsys::Rect& workArea,
                                     std::int32_t taskbarHeight) {
  std::vector<base::Size> sizes;
  for (const SizeSpec& wanted : preset.sizes)
    sizes.push_back(
        ResolveSize(wanted, workArea, preset.lessTaskbar ? taskbarHeight : 0));
  return sizes;
}

std::size_t NextSizeIndex(const std::vector<base::Size>& sizes,
                          base::Size current,
                          const std::optional<LastAsked>& last) {
  if (last && last->got == current) current = last->asked;
  for (std::size_t i = 0; i < sizes.size(); ++i)
    if (sizes[i] == current) return (i + 1) % sizes.size();
  return 0;
}

}  // namespace presets
