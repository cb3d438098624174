/*
 * Finds a preset or a left-out one by a linear search that stops at the first match. The result
 * points into the caller's span, so it lasts no longer than those items; null means none.
 */
#include "core/presets/preset.h"

#include "base/text.h"

namespace presets {

namespace {

template <typename T>
const T* FindNamed(std::span<const T> items, std::u16string_view name) {
  for (const T& item : items)
    if (text::SameIgnoringCase(item.name, name)) return &item;
  return nullptr;
}

}  // namespace

const Preset* FindPreset(std::span<const Preset> presets,
                         std::u16string_view name) {
  return FindNamed(presets, name);
}

const LeftOut* FindLeftOut(std::span<const LeftOut> leftOut,
                           std::u16string_view name) {
  return FindNamed(leftOut, name);
}

}  // namespace presets
