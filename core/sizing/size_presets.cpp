/*
 * Builds the item texts in table order with the custom item last, so that an item's index is also
 * its preset's index.
 */
#include "core/sizing/size_presets.h"

#include "core/sizing/size_pair.h"

namespace sizing {

std::vector<std::u16string> PresetItemTexts() {
  std::vector<std::u16string> texts;
  for (const base::Size& preset : kPresets) texts.push_back(SizeWords(preset));
  texts.push_back(kCustomPresetText);
  return texts;
}

std::optional<base::Size> PresetAt(int index) {
  // The custom item's index equals the table's size, so it is refused here.
  if (index < 0 || index >= static_cast<int>(kPresets.size())) return {};
  return kPresets[static_cast<std::size_t>(index)];
}

}  // namespace sizing
