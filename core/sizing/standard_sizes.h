// The main window's standard sizes, as data: its radio group's item texts
// are made from them. (The user's own presets are presets::Preset.)
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/size.h"

namespace sizing {

inline constexpr std::array<base::Size, 18> kStandardSizes = {{
    {640, 480},
    {800, 600},
    {1024, 768},
    {1152, 864},
    {1280, 720},
    {1280, 800},
    {1280, 960},
    {1280, 1024},
    {1400, 1050},
    {1440, 900},
    {1600, 1024},
    {1600, 1200},
    {1680, 1050},
    {1920, 1080},
    {1920, 1200},
    {2048, 1536},
    {2560, 2048},
    {3840, 2400},
}};

// The last item of the radio group, which carries no size.
inline constexpr char16_t kCustomSizeText[] = u"Произвольное...";

// The radio group's items in order: every standard size, then the custom
// item.
std::vector<std::u16string> StandardSizeItemTexts();

// The standard size of item `index`; none for the custom item and outside
// the standard sizes.
std::optional<base::Size> StandardSizeAt(int index);

}  // namespace sizing
