/*
 * Checks the arithmetic of time that animations rest on, with plain values and no engine. Easing
 * curves are sampled finely to find jumps, tracks are read at, between and beyond their keys, and
 * a playhead covers the same span in few or many frames, which must make no difference.
 */
#include "engine/animation/timeline.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Ease, RunsFromZeroToOneWithoutAJump) {
  for (const auto& [name, number] : Enumerators<Ease>()) {
    const auto ease = static_cast<Ease>(number);
    // Step jumps by design, so it is the one curve left out.
    if (ease == Ease::Step) continue;
    float previous = 0;
    for (int i = 0; i <= 2000; ++i) {
      const float value = Eased(ease, static_cast<float>(i) / 2000);
      // The exchange stores the new value and hands back the one before. As previous starts at 0,
      // the first sample also checks that the curve begins there.
      ASSERT_NEAR(value, std::exchange(previous, value), 0.04f) << name << " at " << i;
    }
  }
  EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
  EXPECT_NEAR(Eased(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 1e-4f);
}

TEST(Track, PassesSmoothlyThroughItsKeysAndNeverOvershoots) {
  const auto track = Track<float>().Add(1, 0).Add(1.1f, 9).Add(3, 10).Add(4, 2);
  EXPECT_EQ(track.At(0), 0);
  EXPECT_EQ(track.At(1.1f), 9);
  EXPECT_EQ(track.At(9), 2);
  EXPECT_GT(track.At(1.11f) - track.At(1.09f), 0.02f) << "it must not halt at a key on its way";
  // The steep climb to 9 must not carry the curve past the peak of 10 at time 3.
  for (float time = 0; time < 5; time += 0.01f) ASSERT_LE(track.At(time), 10) << time;
}

TEST(Track, KeepsMovingAcrossTheSeamOfALoop) {
  // The ends share the value 0, so the slope there comes from the neighbours across the seam: from
  // -1 to 1 in two seconds, which is 1 per second.
  const auto swing = Track<float>().Add(0, 0).Add(1, 1).Add(3, -1).Add(4, 0);
  EXPECT_NEAR(swing.At(0.01f), 0.01f, 0.001f);
  EXPECT_NEAR(swing.At(3.99f), -0.01f, 0.001f);
}

TEST(Playhead, WrapsTimeAndRaisesEachEventOncePerPass) {
  struct Case {
    WrapMode wrap;
    std::string events;
    float position;
    bool finished;
  };
  for (const auto& [wrap, events, position, finished] : {
           Case{WrapMode::Once, "abc", 1, true},
           Case{WrapMode::ClampForever, "abc", 1, false},
           Case{WrapMode::Loop, "abcabcabca", 0.2f, false},
           Case{WrapMode::PingPong, "abcbabc", 0.8f, false},
       }) {
    // With a single frame, one Advance spans more than three passes and must return all their
    // events in order.
    for (const int frames : {1, 32, 160}) {
      SCOPED_TRACE(EnumName(wrap) + " in " + std::to_string(frames));
      const Timeline timeline{1, wrap, {{0, "a"}, {0.5f, "b"}, {1, "c"}}};
      Playhead playhead;
      std::string raised;
      for (int frame = 0; frame < frames; ++frame) {
        // The steps add up to 3.2 seconds. Loop ends 0.2 into its fourth pass, having raised "a"
        // again, while PingPong is 0.2 into its way back, at 0.8, and raises the event at each
        // turn once.
        for (const auto* event : playhead.Advance(timeline, 3.2f / static_cast<float>(frames))) {
          raised += event->name;
        }
      }
      EXPECT_EQ(raised, events);
      EXPECT_NEAR(playhead.Position(timeline), position, 1e-4f);
      EXPECT_EQ(playhead.Finished(timeline), finished);
    }
  }
}

}  // namespace
}  // namespace engine
