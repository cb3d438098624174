// How list, get and pick show windows: lines for people, JSON for scripts.
#pragma once

#include <string>
#include <vector>

#include "base/rect.h"
#include "base/size.h"
#include "core/selection/window_facts.h"

namespace cli {

// "normal", "minimized" or "maximized", as the JSON writes a state.
const char16_t* StateKey(selection::WindowState state);

// One table of windows, a header line first; every line ends in a newline.
std::u16string WindowTable(const std::vector<selection::WindowFacts>& windows);

// One window in full, a "name: value" line each.
std::u16string WindowDetails(const selection::WindowFacts& window);

// The JSON object of one window: the keys of the list, and with `details`
// those of get besides.
std::u16string WindowJson(const selection::WindowFacts& window, bool details);

// "X, Y": where a window's top-left corner is, as get shows it and set
// tells what it asked and got.
std::u16string PlaceWords(base::Point place);

// {"width": W, "height": H}: a size in JSON, as get gives the client area
// and set the sizes asked for and taken.
std::u16string SizeJson(base::Size size);

// A JSON array of the windows' objects, one a line.
std::u16string WindowJsonArray(
    const std::vector<selection::WindowFacts>& windows);

}  // namespace cli
