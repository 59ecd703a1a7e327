#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "tests/support/test_engine.h"
#include "tools/routes/route.h"

namespace quib {
namespace {

constexpr int kLastWorld = 5;
constexpr int kBeginnerLevels = 5;
constexpr int kLevelsOfAWorld = 21;

std::vector<int> EveryLevel() {
  std::vector<int> ids;
  for (int world = 0; world <= kLastWorld; ++world) {
    for (int number = 1; number <= (world == 0 ? kBeginnerLevels : kLevelsOfAWorld); ++number) {
      ids.push_back(world * 100 + number);
    }
  }
  return ids;
}

class Route : public testing::TestWithParam<int> {};

TEST_P(Route, WinsItsLevelWithAllStars) {
  const auto script =
      engine::ReadFile(engine::TestSourcePath(fmt::format("routes/{}.play", GetParam())));
  ASSERT_TRUE(script) << "there is no route; scripts/reroute finds one";
  EXPECT_EQ(routes::FaultOf(*script).value_or(""), "") << "scripts/reroute finds a new route";
}

INSTANTIATE_TEST_SUITE_P(Level, Route, testing::ValuesIn(EveryLevel()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace quib
