#include "services/notifications/local_push_manager.h"

#include <stdexcept>

#include "data/config/game_config.h"
#include "data/lang/lang_proxy.h"
#include "data/player/char_model.h"
#include "data/player/login_reward_model.h"
#include "data/player/user_controller.h"
#include "engine/core/log.h"
#include "engine/host/settings.h"
#include "services/notifications/android_notification.h"
#include "varnok/text_util.h"
#include "varnok/time_util.h"

namespace quib {
namespace {

using varnok::TextUtil::Format;
namespace TimeUtil = varnok::TimeUtil;

constexpr int kDailyGiftHour = 19;
constexpr float kBossGiftSeconds = 1800;
constexpr float kComeBackSeconds = 86400;
constexpr int kBossGiftDeaths = 2;
// The boss gift and the vitality reminder are left out once the day has more than this many.
constexpr int kQuietPushCount = 1;

// Indexes of the texts in the language table.
constexpr int kComeBackText = 0;
constexpr int kGiftText = 1;

float SecondsUntilDailyGift() {
  const DateTime now = TimeUtil::LocalNow();
  const int day = now.hour < kDailyGiftHour ? now.day : now.day + 1;
  return static_cast<float>(DateTime{now.year, now.month, day, kDailyGiftHour}.ToSeconds() -
                            now.ToSeconds());
}

// For the lobby's reward check in the next run.
void CarryOverBossDeaths(LoginRewardModel& model) {
  const bool sameDay = model.pushRewardDate_boss.Get() == model.GetTime();
  model.lastdayBossDeathCount.Set(model.todayBossDeathCount +
                                  (sameDay ? model.lastdayBossDeathCount.Get() : 0));
  model.pushRewardDate_boss.Set(model.GetTime());
}

}  // namespace

LocalPushManager& LocalPushManager::Instance() { return Singleton<LocalPushManager>(); }

LocalPushManager::LocalPushManager() : notification_(CreateObj()) {}

std::unique_ptr<INotification> LocalPushManager::CreateObj() {
  return std::make_unique<AndroidNotification>();
}

void LocalPushManager::RegistGameNotify() {
  LoginRewardModel& model = LoginRewardModel::inst();
  const auto schedule = [&](float seconds, PushType type, int textIndex) {
    Register(seconds, type, textIndex);
    model.todayPushTime.Set(model.todayPushTime.Get() + 1);
  };

  schedule(SecondsUntilDailyGift(), PushType::GiftBag, kGiftText);

  if (model.todayBossDeathCount >= kBossGiftDeaths &&
      model.todayPushTime.Get() <= kQuietPushCount) {
    schedule(kBossGiftSeconds, PushType::GiftBag_boss, kGiftText);
    CarryOverBossDeaths(model);
  }

  // Vitality may be above its cap, and then nothing is missing.
  const int missing = UserController::inst().GetRecoverVit();
  if (CharModel::inst().IsNotifyVitality.Get() && missing > 0 &&
      model.todayPushTime.Get() <= kQuietPushCount) {
    const int secondsEach = GameDefine::CONFIG_CONSTANT().RECOVER_VITALITY_TIME;
    schedule(static_cast<float>(secondsEach * missing), PushType::RecoverVit, kComeBackText);
  }

  schedule(kComeBackSeconds, PushType::Offline24Hours, kComeBackText);
}

void LocalPushManager::Register(int id, const std::string& content, const DateTime& trigger,
                                bool repeat, const std::string& title) {
  const Settings& application = Singleton<Settings>();
  const std::string& heading = title.empty() ? application.productName : title;
  if (content.empty()) throw std::invalid_argument("content");
  if (heading.empty()) throw std::invalid_argument("title");
  notification_->Register(id, application.identifier, heading, content, trigger, repeat);
  LogInfo(Format("local push, id: {0}, title: {1},  content: {2},  Time: {3}  repeat: {4}", id,
                 heading, content, TimeUtil::FormatDateTime(trigger), repeat));
}

void LocalPushManager::Register(PushType type, const std::string& content, const DateTime& trigger,
                                bool repeat, const std::string& title) {
  Register(static_cast<int>(type), content, trigger, repeat, title);
}

void LocalPushManager::Register(float seconds, PushType type, int textIndex) {
  Unregister(type);
  const LangProxy& texts = LangProxy::inst();
  Register(type, texts.getText(Format("LB_PUSH_{0}_CONTENT", textIndex)),
           DateTime::FromSeconds(WallClock().LocalSeconds() + static_cast<std::int64_t>(seconds)),
           false, texts.getText(Format("LB_PUSH_{0}_TITLE", textIndex)));
}

}  // namespace quib
