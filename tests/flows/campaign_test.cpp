#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "tests/support/test_engine.h"
#include "tools/routes/route.h"

namespace quib {
namespace {

class Route : public testing::TestWithParam<int> {};

TEST_P(Route, WinsItsLevelWithAllStars) {
  const auto script =
      engine::ReadFile(engine::TestSourcePath(fmt::format("routes/{}.play", GetParam())));
  ASSERT_TRUE(script) << "there is no route; scripts/reroute finds one";
  EXPECT_EQ(routes::FaultOf(*script).value_or(""), "") << "scripts/reroute finds a new route";
}

INSTANTIATE_TEST_SUITE_P(Level, Route, testing::ValuesIn(routes::LevelsInTheGame()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace quib
