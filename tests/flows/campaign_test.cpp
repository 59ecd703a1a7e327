#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "level/controller/game_controller.h"
#include "tests/support/test_engine.h"
#include "tools/playtest/playtest.h"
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

// What was drawn only for the eye before a level, as the lobby draws, leaves its play alone: in
// 314 icicles shake before they drop, by swings drawn for the eye.
TEST(Routes, PlayTheSameWhateverWasDrawnForTheEyeBefore) {
  const auto script = engine::ReadFile(engine::TestSourcePath("routes/314.play"));
  ASSERT_TRUE(script);
  for (const int draws : {1, 2, 3, 1000}) {
    playtest::Playtest game;
    for (int draw = 0; draw < draws; ++draw) engine::CosmeticRandom().Bits();
    try {
      game.Run(*script);
    } catch (const playtest::Failure& failure) {
      ADD_FAILURE() << draws << " draws: " << failure.what();
    }
    EXPECT_TRUE(GameController::GetSingleton().isGameWin()) << draws << " draws";
  }
}

}  // namespace
}  // namespace quib
