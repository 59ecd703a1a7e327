/*
 * Puts a test straight into a running level. The constructor offers one course under three level
 * ids, completes what comes before the wanted level and starts it. The static helpers go through
 * singletons, so they need a LevelFlow to be alive when they are called.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "data/running/game_model.h"
#include "framework/core/core.h"
#include "framework/messages/message.h"
#include "level/hero/hero_data.h"
#include "tests/support/test_game.h"

namespace quib {

// The whole game, in the middle of level 101 unless another is asked for.
class LevelFlow : public TestGame {
 public:
  static constexpr char kCourse[] =
      "|   H          F                 1  2  3      D      \n"
      "|####################################################";

  explicit LevelFlow(const char* course = kCourse, int levelId = 101)
      : TestGame({.sketches = {{1, course}, {101, course}, {102, course}}}) {
    CompleteLevelsUpTo(levelId - 1);
    Run("level " + std::to_string(levelId) + "\n wait 0.5");
  }

  static float HeroX() { return HeroData::This()->GetObject().Position().x; }
  static bool Playing() { return Core::inst().IsPlayState(); }
  static void Collect(ItemType type, int count, int starIndex = ItemCollectInfo::kNoStar) {
    Message::Send(MsgType::ITEM_COLLECT, ItemCollectInfo{type, count, starIndex});
  }

  // How far the hero gets to the right while the script runs.
  float Travel(std::string_view script) {
    const float from = HeroX();
    Run(script);
    return HeroX() - from;
  }

  void LoseLastLife() {
    // The spare lives go first, so that the death set on the next line finds none left and leads
    // to the revive offer.
    GameModel::inst().SetCurCharLife(0);
    HeroData::This()->heroRevivalInfo.SetDeathType(DeathType::fall);
  }

  bool Reported(std::string_view event, std::string_view detail = "") const {
    // The event has to begin the line, while the detail may stand anywhere in it.
    return std::ranges::any_of(events, [&](const std::string& line) {
      return line.starts_with(event) && line.find(detail) != std::string::npos;
    });
  }
};

}  // namespace quib
