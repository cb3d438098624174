// Value-parameterised tests over a table of cases: each test is named after
// its row, so that its name is the same in every build and is what ctest -R
// and --gtest_filter take to run it again.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace test_support {

// A suite's name generator for rows that carry a `name`, a valid test name.
struct CaseName {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    return info.param.name;
  }
};

}  // namespace test_support
