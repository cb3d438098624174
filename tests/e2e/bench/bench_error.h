// What the bench throws when its own machinery fails (a helper that does not
// answer, a display that does not come up): the test that met it fails with
// the reason, and the next test starts afresh.
#pragma once

#include <stdexcept>

namespace bench {

class BenchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace bench
