/*
 * Checks which notifications are scheduled for the player, when they come, and what a plugin's
 * report of them records. The scheduled alarms are read back from the player's alarms.json, so the
 * tests see what was stored rather than the manager's own state. Schedule sets up one round and
 * returns its alarms by type; the player's state has to be set before it is called. The times rest
 * on the test clock and on the vitality constants of the fixture.
 */
#include "data/player/char_model.h"
#include "data/player/login_reward_model.h"
#include "services/notifications/local_push_manager.h"
#include "services/notifications/notification_tool.h"
#include "tests/services/services_fixture.h"

namespace quib {
namespace {

using testing::ElementsAre;
using Pending = std::map<PushType, int>;  // Seconds until each.
using enum PushType;

class Notifications : public ServicesTest {
 protected:
  // The file's ids are PushType values. A type found twice fails the test, because the map would
  // otherwise hide the second alarm.
  Pending Alarms() const {
    Pending pending;
    const Value alarms = Value::Parse(game.ReadPlayerFile("alarms.json"));
    for (const Value& alarm : alarms.Items()) {
      const auto type = static_cast<PushType>(alarm["id"].AsInt());
      EXPECT_TRUE(pending.emplace(type, alarm["seconds"].AsInt()).second) << "listed twice";
    }
    return pending;
  }

  // ClearAll comes first so that the result holds this round's alarms and none of an earlier
  // call's.
  Pending Schedule(int pushesSoFar = 0) {
    Model().todayPushTime.Set(pushesSoFar);
    LocalPushManager::Instance().ClearAll();
    LocalPushManager::Instance().RegistGameNotify();
    return Alarms();
  }

  // Reaches the amount by using or adding the difference: from 10 to 7 it uses 3, from 7 to 15 it
  // adds 8, and an equal amount changes nothing.
  static void SetVitality(int points) {
    CharModel& items = CharModel::inst();
    const int surplus = items.GetItemCnt(ItemType::VITALITY) - points;
    if (surplus > 0) items.UseItem(ItemType::VITALITY, surplus, "test");
    if (surplus < 0) items.AddItemCnt(ItemType::VITALITY, -surplus, "test");
  }

  static LoginRewardModel& Model() { return LoginRewardModel::inst(); }
};

// A minute before seven gives 60 seconds, but seven itself already gives the whole day until the
// next one. The later cases carry the wait over the end of a month and of a year.
TEST_F(Notifications, TheDailyGiftComesAtTheNextSevenInTheEvening) {
  for (const auto& [now, seconds] : {std::pair{DateTime{2027, 1, 15, 18, 59}, 60},
                                     {{2027, 1, 15, 19}, 24 * 3600},
                                     {{2027, 2, 28, 20}, 23 * 3600},
                                     {{2027, 12, 31, 23, 59, 59}, 19 * 3600 + 1}}) {
    game.clock->Set(static_cast<double>(now.ToSeconds()));
    EXPECT_EQ(Schedule(), (Pending{{GiftBag, seconds}, {Offline24Hours, 86400}}));
  }
}

// Two boss deaths bring the boss gift and leave no room for the vitality reminder. With one death
// and 7 of 10 vitality, 3 points at 300 seconds each make 900. Nothing extra comes when the
// reminder is off, when vitality is at or above 10, or when a push was already counted today.
TEST_F(Notifications, AtMostOneOfBossGiftAndVitalityComesAndOnlyOnTheDaysFirstRound) {
  struct Case {
    int pushes, bossDeaths, vitality;
    bool remind;
    Pending extra;
  };
  for (const Case& c :
       {Case{0, 2, 7, true, {{GiftBag_boss, 1800}}}, Case{0, 1, 7, true, {{RecoverVit, 900}}},
        Case{0, 0, 7, false, {}}, Case{0, 0, 10, true, {}}, Case{0, 0, 15, true, {}},
        Case{1, 2, 7, true, {}}}) {
    Model().todayBossDeathCount = c.bossDeaths;
    SetVitality(c.vitality);
    CharModel::inst().IsNotifyVitality.Set(c.remind);
    Pending pending = Schedule(c.pushes);
    EXPECT_EQ(Model().todayPushTime.Get(), c.pushes + std::ssize(pending));
    // These two come in every case; taking them out leaves just the extra one to compare.
    EXPECT_EQ(pending.erase(GiftBag) + pending.erase(Offline24Hours), 2u);
    EXPECT_EQ(pending, c.extra) << c.pushes << " " << c.bossDeaths << " " << c.vitality;
  }
}

// Each round adds the 2 deaths to the day's sum, hence 4 after two rounds. The 12 hours must carry
// the clock into another UTC day, where the sum starts again at 2.
TEST_F(Notifications, BossDeathsAddUpWithinOneUtcDay) {
  Model().todayBossDeathCount = 2;
  Schedule();
  Schedule();
  EXPECT_EQ(Model().lastdayBossDeathCount.Get(), 4);
  game.clock->Advance(12 * 3600);
  Schedule();
  EXPECT_EQ(Model().lastdayBossDeathCount.Get(), 2);
}

TEST_F(Notifications, QuittingSchedulesTranslatedTextsInPlaceOfWhatWasThere) {
  game.WritePlayerFile("alarms.json", "damaged");
  // Each restart quits the game, which schedules anew. The second run shows that the alarms are
  // replaced: there are still two, not four.
  for (int run = 0; run < 2; ++run) {
    game.Restart();
    Connect();
  }
  EXPECT_EQ(Alarms().size(), 2u);
  EXPECT_THAT(game.ReadPlayerFile("alarms.json"), testing::Not(testing::HasSubstr("LB_PUSH")));
  EXPECT_THROW(LocalPushManager::Instance().Register(GiftBag, "", {}, false),
               std::invalid_argument);
}

// The service is started first because events sent before that are dropped and Recorded would find
// none. The quotes in the title show that the text survives being stored as JSON and read back.
TEST_F(Notifications, StyledOnesReachThePluginAndReportBack) {
  StartService();
  Notification gift;
  gift.data.TitleText = "A \"gift\"";
  gift.Notify();
  NotificationTool::inst().Initialize();
  NotificationTool::inst().ScheduleNotificationRepeatingByDay(5, {2027, 1, 1, 9, 5},
                                                              gift.GetUserData());

  const Value stored = Value::Parse(game.ReadPlayerFile("alarms.json")).Items().at(0);
  // Hour and minute are written without leading zeros, and a daily repeat is 24 × 60 = 1440
  // minutes.
  EXPECT_EQ(stored["time"].AsText(), "9:5");
  EXPECT_EQ(stored["intervalMinutes"].AsInt(), 1440);
  EXPECT_EQ(stored["limit"].AsInt(), -1);
  EXPECT_THAT(Recorded("Notification_Schedule"), ElementsAre(R"({"source":"GiftBag"})"));

  const std::string json = stored["data"].AsText();
  PluginCallBackListener listener;
  // Several notifications arrive in one text, parted by a bar, and each is recorded as an event of
  // its own.
  listener.OnNotificationsReceived(json + "|" + json);
  listener.OnNotificationClicked(json);
  EXPECT_EQ(Recorded("Notification_Receive").size(), 2u);
  EXPECT_EQ(NotificationTool::inst().clicked->TitleText, gift.data.TitleText);
}

}  // namespace
}  // namespace quib
