/*
 * Plays animations on a skeleton and on an Animator and checks when, and how often, the completion
 * action runs. Each action adds its own letter to one string, so the string shows which requests
 * completed and in what order. Time moves only when a test runs the engine or ticks TimeManager.
 */
#include "level/animation/anim_controllor.h"

#include <gtest/gtest.h>

#include "engine/animation/clips.h"
#include "engine/animation/skeleton.h"
#include "framework/core/time_manager.h"
#include "tests/support/test_engine.h"

namespace quib {
namespace {

class AnimControllorTest : public testing::Test {
 protected:
  static AnimControllor& Make(std::string_view json) {
    return TestEngine::Make(json).Require<AnimControllor>();
  }
  Action Note(char letter) {
    return {&engine, [this, letter] { completed += letter; }};
  }

  // The order of the members matters: the engine has to exist before the figure's initializer
  // makes an object in it.
  TestEngine engine;
  std::string completed;
  AnimControllor& figure =
      Make(R"({"components": {"AnimControllor": {}, "Skeleton": {"rig": "test/figure"}}})");
};

// The note 'a' is lost because "raise" replaces "quick". Asking again for "raise" at 0.9 s neither
// restarts it nor takes over its action, so 'b' arrives by 1.1 s and 'c' is lost. With the last
// flag set it plays again, and 3 s bring just one 'd'.
TEST_F(AnimControllorTest, OnlyTheLatestPlayCompletesAfterOnePass) {
  figure.PlayAnim("quick", false, false, Note('a'));
  figure.PlayAnim("raise", true, false, Note('b'));
  engine.Run(0.9f);
  figure.PlayAnim("raise", true, false, Note('c'));
  EXPECT_EQ(completed, "");
  engine.Run(0.2f);
  EXPECT_EQ(completed, "b");
  figure.PlayAnim("raise", true, true, Note('d'));
  engine.Run(3);
  EXPECT_EQ(completed, "bd");
}

// Covers a name the figure lacks and an Animator type without an Animator component. No frame
// runs, so both actions must have run inside the calls.
TEST_F(AnimControllorTest, WhatCannotBePlayedCompletesAtOnce) {
  figure.PlayAnim("dance", true, false, Note('a'));
  Make(R"({"components": {"AnimControllor": {"animType": "Animator"}}})")
      .PlayAnim({"show"}, Note('b'));
  EXPECT_EQ(completed, "ab");
  EXPECT_EQ(figure.GetCurAnim(), "");
}

TEST_F(AnimControllorTest, ARecordReachesASkeletonAtTheNextPlayTimeTick) {
  figure.PlayAnim(AnimParema{"raise"});
  EXPECT_EQ(figure.GetCurAnim(), "");
  TimeManager::UpdateTime(0.02f);
  EXPECT_EQ(figure.animList[0]->Current(), "raise");
}

// The event stands at 0.5, so nothing has completed at 0.4 s. The clip loops, yet at 2.4 s there
// is still a single 'a'.
TEST_F(AnimControllorTest, AStoppedAnimatorTakesATriggerAndCompletesOnceByItsEvent) {
  Singleton<Resources>().Provide<Clips>("chest", std::make_shared<Clips>(Value::Parse(R"({
    "animations": {"idle": {}, "fade": {"wrap": "Loop", "events": [0.5, "AnimateFinish"]}}})")));
  AnimControllor& chest = Make(R"({"components": {"AnimControllor": {"animType": "Animator"},
    "Animator": {"clips": "chest"}, "AnimateEvent": {}}})");
  chest.StopAnim();
  chest.PlayAnim({"fade", AnimatorType::SetTrigger}, Note('a'));
  engine.Run(0.4f);
  EXPECT_EQ(completed, "");
  engine.Run(2);
  EXPECT_EQ(completed, "a");
}

}  // namespace
}  // namespace quib
