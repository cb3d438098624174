#include "core/sizing/standard_sizes.h"

#include "core/sizing/size_pair.h"

namespace sizing {

std::vector<std::u16string> StandardSizeItemTexts() {
  std::vector<std::u16string> texts;
  for (const base::Size& size : kStandardSizes)
    texts.push_back(SizeWords(size));
  texts.push_back(kCustomSizeText);
  return texts;
}

std::optional<base::Size> StandardSizeAt(int index) {
  if (index < 0 || index >= static_cast<int>(kStandardSizes.size())) return {};
  return kStandardSizes[static_cast<std::size_t>(index)];
}

}  // namespace sizing
