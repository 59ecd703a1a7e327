/*
 * Posts keys, touches and a loss of focus to the shared input object, runs a frame and compares
 * what listeners wrote down. The fixture subscribes the game's listener to both events, and a
 * capture hands some or all input to another listener instead. Whole strings are compared, so
 * order and extra reports count too.
 */
#include "engine/host/input.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tests/support/test_engine.h"

namespace engine {
namespace {

// Notes what it is given as "<touch id><b, m, e or c> " and "<+ or -><key> ".
struct Listener : Tracked {
  void OnTouch(const Touch& touch) {
    // The phase's value indexes the letters, so their order must match that of the enum.
    heard += fmt::format("{}{} ", touch.id, "bmec"[static_cast<int>(touch.phase)]);
  }
  void OnKey(Key key, bool down) {
    heard += fmt::format("{}{} ", down ? '+' : '-', key == Key::Left ? "left" : "back");
  }
  InputCapture Capture(std::optional<Rect> area) {
    return {{this, &Listener::OnTouch}, {this, &Listener::OnKey}, area};
  }

  std::string heard;
};

class InputTest : public testing::Test {
 protected:
  InputTest() {
    input.onTouch.Add({&game, &Listener::OnTouch});
    input.onKey.Add({&game, &Listener::OnKey});
  }

  std::string NextFrame() {
    engine.RunFrames(1);
    return std::exchange(game.heard, "");
  }

  TestEngine engine;
  Input& input = Singleton<Input>();
  Listener game;
};

// The repeated press of a key already down is not reported. KeyPressed holds for the frame of the
// press although the key is up again, and no longer.
TEST_F(InputTest, ATapOfAKeyWithinOneFrameIsNotLost) {
  input.PostKey(Key::Escape, true);
  input.PostKey(Key::Escape, true);
  input.PostKey(Key::Escape, false);
  EXPECT_EQ(NextFrame(), "+back -back ");
  EXPECT_TRUE(input.KeyPressed(Key::Escape));
  EXPECT_FALSE(input.KeyHeld(Key::Escape));
  NextFrame();
  EXPECT_FALSE(input.KeyPressed(Key::Escape));
}

// The touches are cancelled, not ended, so TouchEnded stays false, and the late releases find
// nothing to let go of.
TEST_F(InputTest, LosingFocusLetsGoOfEverythingOnce) {
  input.PostKey(Key::Left, true);
  input.PostTouch({1, TouchPhase::Began});
  input.PostTouch({2, TouchPhase::Began});
  input.PostFocusLoss();
  input.PostKey(Key::Left, false);
  input.PostTouch({1, TouchPhase::Ended});
  EXPECT_EQ(NextFrame(), "+left 1b 2b -left 1c 2c ");
  EXPECT_FALSE(input.TouchEnded());
}

// Where a touch begins settles who hears it: touch 1 ends outside, at x 500, yet goes to the
// banner. Keys pass by a capture that has an area.
TEST_F(InputTest, ACaptureOfAnAreaKeepsOnlyTheTouchesThatBeginInIt) {
  Listener banner;
  input.Capture(banner, banner.Capture(Rect{0, 0, 100, 100}));
  input.PostTouch({1, TouchPhase::Began, {50, 50}});
  input.PostTouch({2, TouchPhase::Began, {500, 50}});
  input.PostTouch({1, TouchPhase::Ended, {500, 50}});
  input.PostTouch({2, TouchPhase::Ended, {50, 50}});
  input.PostKey(Key::Left, true);
  EXPECT_EQ(NextFrame(), "2b 2e +left ");
  EXPECT_EQ(banner.heard, "1b 1e ");
}

// The capture makes the game let go of what it held. Releases of what began under the card reach
// nobody once it has gone.
TEST_F(InputTest, AFullCaptureTakesEverythingUntilItsOwnerGoes) {
  input.PostKey(Key::Left, true);
  input.PostTouch({1, TouchPhase::Began});
  NextFrame();
  {
    Listener card;
    input.Capture(card, card.Capture(std::nullopt));
    input.PostKey(Key::Escape, true);
    input.PostTouch({2, TouchPhase::Began});
    EXPECT_EQ(NextFrame(), "-left 1c ");
    EXPECT_EQ(card.heard, "+back 2b ");
    EXPECT_FALSE(input.KeyPressed(Key::Escape));
  }
  input.PostKey(Key::Escape, false);
  input.PostTouch({2, TouchPhase::Ended});
  input.PostTouch({3, TouchPhase::Began});
  EXPECT_EQ(NextFrame(), "3b ");
}

}  // namespace
}  // namespace engine
