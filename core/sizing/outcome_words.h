// What a person is told of a resize that was not simply made: the same
// words in every front end that reports one.
#pragma once

#include <string_view>

#include "core/sizing/apply_size.h"

namespace sizing {

// One line, Russian, without an end of line; empty for kApplied, which
// needs no words.
std::u16string_view OutcomeWords(ResizeOutcome outcome);

}  // namespace sizing
