// Reading the helpers' reply fields on the driver's side; a field that does
// not read throws BenchError.
#pragma once

#include <string>
#include <vector>

#include "geometry.h"

namespace bench {

using Fields = std::vector<std::string>;

std::string Quote(const std::string& utf8);
std::string Unquote(const std::string& field);
long long Number(const std::string& field);
Hwnd HandleField(const std::string& field);
std::string Field(Hwnd window);
// Four numbers from `at` on: left, top, right, bottom.
Rect RectFields(const Fields& fields, std::size_t at);
std::vector<Hwnd> Handles(const Fields& fields);
// The fields, after a check that there are at least `count` of them.
Fields AtLeast(Fields fields, std::size_t count);

}  // namespace bench
