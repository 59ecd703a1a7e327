/*
 * Checks what depends on the date: login days and streaks, the daily gift, and the rating prompt.
 * The tests move a clock of their own and use Restart to play a new start of the game, since most
 * of these values are worked out when it starts. Days are calendar days, so an hour may make a new
 * one.
 */
#include <gmock/gmock.h>

#include "data/links.h"
#include "data/player/date_manager.h"
#include "data/player/date_text.h"
#include "data/player/login_reward_model.h"
#include "data/player/rate_model.h"
#include "engine/host/device.h"
#include "framework/messages/message.h"
#include "tests/support/test_data.h"

namespace quib {
namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

TEST(LoginDays, CountStartsByCalendarDayAndRestartTheirPeriodsCounters) {
  struct Start {
    DateTime at;
    int total;
    int inARow;
    std::string restarted;
  };
  // The first two starts are one hour apart, yet on two days. The gap before 3 February breaks the
  // streak but still adds a day. The start with the clock set back counts nothing, but it becomes
  // the last day seen, so 1 January continues from it with a streak of 2. That new year restarts
  // the week as well, though it falls on a Friday.
  const Start starts[] = {
      {{2027, 1, 15, 23}, 1, 1, ""},
      {{2027, 1, 16, 0}, 2, 2, "Day_"},
      {{2027, 1, 17}, 3, 3, "Day_"},  // a Sunday
      {{2027, 1, 18}, 4, 4, "Day_Week_"},
      {{2027, 2, 3}, 5, 1, "Day_Week_Month_"},
      {{2026, 12, 31}, 5, 1, ""},  // the clock was set back
      {{2027, 1, 1}, 6, 2, "Day_Week_Month_Year_"},
  };
  const std::string periods[] = {"Day_", "Week_", "Month_", "Year_"};
  TestData game;
  for (const Start& start : starts) {
    // Every counter is put at 5 before each start, so a 0 afterwards shows that its period was
    // restarted.
    for (const std::string& period : periods) {
      PrefsManager::inst().SetStringArray(period + "Properties", {"wins"});
      PrefsManager::inst().SetInt(period + "wins", 5);
    }
    game.Restart([&] { game.clock->Set(static_cast<double>(start.at.ToSeconds())); });
    std::string restarted;
    for (const std::string& period : periods) {
      if (PrefsManager::inst().GetInt(period + "wins") == 0) restarted += period;
    }
    const DateManager& days = DateManager::inst();
    EXPECT_EQ(std::tie(days.totalLoginDay, days.continueLoginDay, restarted),
              std::tie(start.total, start.inARow, start.restarted));
  }

  // The clock still stands at 1 January 2027. Read loosely, the last two texts would be earlier
  // days and raise the total to 7.
  for (const char* unreadable : {"yesterday", "2026-02-30 00:00:00", "2026-01-01 00:00:-1"}) {
    game.Restart([&] { PrefsManager::inst().SetString("Date_lastActiveTime", unreadable); });
    EXPECT_EQ(DateManager::inst().totalLoginDay, 6) << unreadable;
  }
}

TEST(DailyState, TurnsOverAtMidnightUtc) {
  int schedules = 0;
  TestData game("", [&] { DataLinks::Get().registGameNotify = Unowned([&] { ++schedules; }); });
  // A function, called anew each time, so that no reference to the model is kept across a restart.
  const auto model = &LoginRewardModel::inst;
  EXPECT_FALSE(model().IsTodayReward());
  model().SetTodayRewardCollected();
  model().pushRewardDate_daily.Set("2027-01-15");
  model().todayPushTime.Set(2);

  // From noon this reaches 23:59:59 of the same day, so the gift stays taken and the push count
  // stays at 2. The one second added further down crosses midnight and clears both.
  game.Restart([&] { game.clock->Advance(12 * kHour - 1); });
  EXPECT_TRUE(model().IsTodayReward());
  EXPECT_EQ(model().todayPushTime.Get(), 2);
  // The time at which the game was left, before the clock moved on.
  EXPECT_EQ(ParseDateTime(model().lastQuiteDate.Get()), (DateTime{2027, 1, 15, 12}));
  EXPECT_EQ(schedules, 1);

  game.Restart([&] { game.clock->Advance(1); });
  EXPECT_FALSE(model().IsTodayReward());
  EXPECT_EQ(model().todayPushTime.Get(), 0);
}

// The gift of 17 January was taken: a clock set back to an earlier day gives none again.
TEST(DailyState, GivesNoGiftOnADayAtOrBeforeTheLastOneTaken) {
  TestData game;
  const auto model = &LoginRewardModel::inst;
  const auto startOn = [&](int day) {
    game.Restart(
        [&] { game.clock->Set(static_cast<double>(DateTime{2027, 1, day, 12}.ToSeconds())); });
    return model().IsTodayReward();
  };
  startOn(17);
  model().SetTodayRewardCollected();
  // True means that no gift is to be had. The 17th itself is included, as its gift is gone.
  for (const int day : {10, 12, 17}) EXPECT_TRUE(startOn(day)) << day;
  EXPECT_FALSE(startOn(18));
  // A text that is not a real date must not block the gift. Compared as plain text, "9999-99-99"
  // would lie after every day and block it for good.
  for (const char* unreadable : {"", "2027-01-32", "9999-99-99", "tomorrow"}) {
    PrefsManager::inst().SetString("is_login_reward", unreadable);
    EXPECT_FALSE(model().IsTodayReward()) << unreadable;
  }
}

TEST(RatingPrompt, ReturnsOnlyAfterThreeDaysAndThreeLaterWins) {
  const TestData game;
  RateModel& rate = RateModel::inst();
  const auto promptsAfterWins = [&](int wins) {
    for (int i = 0; i < wins; ++i) Message::Send(MsgType::PASS_NORMAL_LEVEL);
    return rate.ShowRate();
  };
  // Level 3 is too early for the prompt; level 4 unlocks it.
  rate.UnlockRate(3);
  EXPECT_FALSE(rate.ShowRate());
  rate.UnlockRate(4);
  EXPECT_TRUE(rate.ShowRate());

  // At 71 hours, five wins are not enough. They do not carry over either: at 72 hours two more
  // wins still fail, and the third brings the prompt back.
  game.clock->Advance(3 * kDay - kHour);
  EXPECT_FALSE(promptsAfterWins(5));
  game.clock->Advance(kHour);
  EXPECT_FALSE(promptsAfterWins(2));
  EXPECT_TRUE(promptsAfterWins(1));

  // Once the player has rated, the prompt stays away even though the days and the wins would both
  // suffice.
  rate.HasRated();
  game.clock->Advance(9 * kDay);
  EXPECT_FALSE(promptsAfterWins(3));
}

TEST(RatingPrompt, OpensThisGamesStorePage) {
  TestData game;
  std::string opened;
  Singleton<Device>().onOpenLink.Add({&game, [&](const std::string& link) { opened = link; }});
  RateModel::inst().GotoRate("Setting");
  // Only the end of the link is compared, so the test does not depend on the address before it.
  EXPECT_THAT(opened, testing::EndsWith("/com.varnok.quib"));
  EXPECT_EQ(game.events.back(), "GotoRate source=Setting");
}

}  // namespace
}  // namespace quib
