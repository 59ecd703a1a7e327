/*
 * Joins the player's data to the framework by filling in its hooks. ConnectDataToFramework only
 * registers the functions above it; they run later, at the Core's first frame, quit and
 * destruction, before the preferences are saved, or when the framework asks for paths, sounds or a
 * text. Config and model values are therefore read at the time of the call, not while wiring.
 */
#include "data/links.h"

#include "data/config/game_config.h"
#include "data/lang/lang_proxy.h"
#include "data/player/achievement_manager.h"
#include "data/player/char_model.h"
#include "data/player/date_text.h"
#include "data/player/login_reward_model.h"
#include "engine/core/log.h"
#include "engine/widgets/stage.h"
#include "framework/wiring.h"

namespace quib {
namespace {

// The count is valid only while the stored date equals GetTime. The date itself is left unchanged
// here.
void ResetDailyPushCount() {
  LoginRewardModel& model = LoginRewardModel::inst();
  if (model.pushRewardDate_daily.Get() != LoginRewardModel::GetTime()) model.todayPushTime.Set(0);
}

// The rewards of achievements reach the file with every write, so their states must too.
void StoreWhatLivesInMemory() {
  CharModel::inst().SavePlayTime();
  AchievementManager::WriteAchievementJson();
}

void StoreInventory() { CharModel::inst().SaveItemData(); }

// Without a loaded config only the notifications are skipped; inventory, achievements and the time
// of quitting are stored all the same.
void PrepareToQuit() {
  if (GameConfig::IsLoaded()) Guarded(DataLinks::Get().registGameNotify);
  StoreInventory();
  AchievementManager::WriteAchievementJson();
  LoginRewardModel::inst().lastQuiteDate.Set(LocalNowText());
}

std::vector<std::string> WorldRootPaths() {
  std::vector<std::string> paths;
  for (const GameConfigWorld& world : GameConfig::getConfig().worlds) {
    paths.push_back(world.worldResRootPath);
  }
  return paths;
}

std::vector<SoundRecord> Sounds() {
  std::vector<SoundRecord> sounds;
  for (const GameConfigSound& sound : GameConfig::getConfig().sounds) {
    sounds.push_back({static_cast<int>(sound.SoundID), sound.resPath,
                      sound.soundType == GameConfigSound::SOUNDTYPE::MUSIC, sound.volume});
  }
  return sounds;
}

}  // namespace

void ConnectDataToFramework() {
  FrameworkWiring& wiring = FrameworkWiring::Get();
  wiring.onCoreFirstFrame.Add(&ResetDailyPushCount);
  wiring.onCoreQuit.Add(&PrepareToQuit);
  wiring.onCoreDestroy.Add(&StoreInventory);
  PrefsManager::inst().beforeSave.Add(&StoreWhatLivesInMemory);
  wiring.worldRootPaths = WorldRootPaths;
  wiring.sounds = Sounds;
  Singleton<Stage>().translate = [](const std::string& key) {
    return LangProxy::inst().getText(key);
  };
}

}  // namespace quib
