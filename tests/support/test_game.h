#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/item_id.h"
#include "framework/defs/window_id.h"
#include "tests/support/test_data.h"
#include "tools/playtest/player.h"
#include "tools/playtest/playtest.h"

namespace quib {

struct TestGameOptions {
  // Laid over the game's tables, as for TestData.
  std::string tables;
  // The levels of the game, by id, with their shipped rows unless `tables` has rows of its own.
  // When there are none: levels 1 to 5 and 101 to 103, each a TestGame::kShortCourse.
  TestData::Sketches sketches;
  // The shipped maps instead of any sketches.
  bool realLevels = false;
  // Runs on every new engine before the game starts: for the device, a failing ad network and such.
  std::function<void()> beforeStart;
  // A folder to play in, as another run left it, rather than a fresh one.
  std::string dataFolder;
};

// The whole game of a new player, started as far as its home window and played by real taps and
// keys. Whatever does not happen in time, and any exception that the game logs, throws.
//
//   TestGame game;
//   game.CompleteLevelsUpTo(101);
//   game.GoToLobby();
//   game.Run("tap LOBBY btnSetting \n until SETTING");
class TestGame : public Tracked {
 public:
  // Flat and empty.
  static const char* const kShortCourse;

  explicit TestGame(TestGameOptions options = {});

  // Lines of a play script; `quib-playtest --help` lists them.
  void Run(std::string_view script) { Driver().Run(script); }
  void Wait(double seconds) { Driver().Wait(seconds); }
  void WaitUntil(const std::function<bool()>& condition, double seconds = 10) {
    Driver().WaitUntil(condition, seconds, "the test's condition");
  }
  playtest::Playtest& Driver() { return *driver_; }

  // Quits properly, lets that much time pass, and starts again as far as the home window.
  void Restart(double secondsAway = 0);

  // --- Short cuts ---

  // As if the story had been seen and every level up to this one won, with no stars and its first
  // reward taken. Ads stay locked, and tutorials are finished only with `skipTutorials`.
  static void CompleteLevelsUpTo(int levelId, bool skipTutorials = true);
  void UnlockAds();
  static void SetCount(ItemId item, int count);
  // From the home window, past the story and any interstitial. The day's login reward stays shut.
  void GoToLobby();
  // Wins the running level as its door would, and waits for the first reward or the result.
  void WinLevel();

  // --- What the player sees ---

  static bool Shows(WindowId id) { return playtest::ShownWindow(id) != nullptr; }
  static bool ShowsAd();
  static int Count(ItemId item);
  // A label's text or a button's title, by its path as in `tap`.
  static std::string Text(WindowId id, std::string_view path);

  // Since the last start: analytics events as "name key=value ...".
  std::vector<std::string> events;

 private:
  void Start(double now);

  TestGameOptions options_;
  TemporaryFolder dataFolder_;
  std::optional<playtest::Playtest> driver_;
};

}  // namespace quib
