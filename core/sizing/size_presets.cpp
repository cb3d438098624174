#include "core/sizing/size_presets.h"

#include "base/text.h"

namespace sizing {

std::u16string PresetText(base::Size preset) {
  return text::IntToStr(preset.width) + u" x " + text::IntToStr(preset.height);
}

std::vector<std::u16string> PresetItemTexts() {
  std::vector<std::u16string> texts;
  for (const base::Size& preset : kPresets) texts.push_back(PresetText(preset));
  texts.push_back(kCustomPresetText);
  return texts;
}

std::optional<base::Size> PresetAt(int index) {
  if (index < 0 || index >= static_cast<int>(kPresets.size())) return {};
  return kPresets[static_cast<std::size_t>(index)];
}

}  // namespace sizing
