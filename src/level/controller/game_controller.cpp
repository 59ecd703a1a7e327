// A level's road from its entry to its result.
#include "level/controller/game_controller.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/config/cfg_managers.h"
#include "data/config/sounds.h"
#include "data/lang/lang_proxy.h"
#include "data/player/char_model.h"
#include "data/player/rate_model.h"
#include "data/progress/level_manager.h"
#include "data/running/game_model.h"
#include "data/running/level_window_models.h"
#include "engine/core/engine.h"
#include "engine/scene/scene.h"
#include "framework/core/core.h"
#include "framework/core/time_manager.h"
#include "framework/defs/analytics_place.h"
#include "framework/defs/game_define.h"
#include "framework/messages/message.h"
#include "framework/res/res.h"
#include "framework/window/win_tool.h"
#include "level/hero/hero_data.h"
#include "level/hero/hero_die.h"
#include "services/ads/ad_tool.h"

namespace quib {
namespace {

// Play time between a level's start and its offer and boosts.
constexpr float kStartDelay = 0.1f;
// Revivals at one point that can be paid for, after the first.
constexpr int kPaidRevivals = 2;

// Also true when the list of entry items is empty.
bool IsGameItemCntNull() {
  const auto& items = GameDefine::EnterLevelItems;
  return std::none_of(items.begin(), items.end(),
                      [](ItemType item) { return CharModel::inst().GetItemCnt(item) > 0; });
}

}  // namespace

const GameConfigLevel& GameController::LevelConfig() const {
  const GameConfigLevel* level = LevelCfgManager::inst().GetLevelConfig(levelId_);
  if (!level) throw MissingObject(fmt::format("the record of level {}", levelId_));
  return *level;
}

void GameController::EnterLevel(int levelId, bool isShowLevelStartAd) {
  const LevelInfo* info = LevelManager::inst().GetLevelInfo(levelId);
  if (!info) throw MissingObject(fmt::format("the progress of level {}", levelId));
  // The window may open much later, after the player has answered the star dialog. The callback
  // holds a pointer to the progress record, which must live that long.
  CheckStar(*info, levelId, {this, [info, isShowLevelStartAd] {
                               WinTool::OpenWindow(WindowId::ENTER_LEVEL,
                                                   {info, isShowLevelStartAd});
                             }});
}

// Stars are asked for only at an unlocked, uncompleted level whose stars have not been waived and
// that has a record. With 30 needed, 30 pass and 27 open the dialog.
void GameController::CheckStar(const LevelInfo& info, int levelId, const Action& onSucceed) {
  const GameConfigLevel* level = LevelCfgManager::inst().GetLevelConfig(levelId);
  const bool needsStars = level && info.m_isUnlock && !info.m_isComplete && !info.m_isAdUnload;
  const int have = LevelManager::inst().GetAllWorldStarCount();
  if (!needsStars || have >= level->unlockStar) {
    onSucceed();
    return;
  }
  const std::string text = LangProxy::inst().getText(
      GameDefine::CONFIG_CONSTANT().TXT_LB_COLLECT_STAR_UNLOAD,
      {{"cur", std::to_string(have)}, {"need", std::to_string(level->unlockStar)}});
  // Copies the action and the id, because the dialog is answered after this call's parameters may
  // be gone.
  const Action waive{this, [onSucceed, levelId] {
                       onSucceed();
                       LevelManager::inst().SetLevelAdUnload(levelId);
                     }};
  WinTool::OpenWindow(WindowId::StarLackDialog, {&info, text, waive});
}

// Clears what the last level left behind before the loading scene starts. The new level takes over
// its state here, so a field that must not outlive a level has to be reset in this method.
void GameController::PreloadLevel(int worldId, int levelInWorld, bool isShowLevelStartAd,
                                  std::vector<ItemCollectInfo> autoUseItems) {
  LevelManager& progress = LevelManager::inst();
  progress.SetSelectLevel(worldId, worldId * GameDefine::LEVEL_ID_MASK + levelInWorld, true);
  progress.m_lastSelectWorld = worldId;
  Res::GetSingleton().DestroyEntityGroup(Res::GROUP_GAME);
  GameModel::inst().LevelModelInit(worldId, levelInWorld, std::move(autoUseItems),
                                   isShowLevelStartAd);
  checkpoint.reset();
  // Read after LevelModelInit, which sets up the model for the new level.
  levelId_ = GameModel::inst().CurLevel();
  // A level left in the middle of a pipe never reaches the end of its transfer.
  isLevelStart = isLoadMap = isTransfer = hasWon_ = isLeaving_ = false;
  gameResult = GameResult::NONE;
  revivePointCounts_.clear();
  Singleton<Scene>().Load("LoadGame");
}

void GameController::CheckGameStart() {
  AdTool& ads = AdTool::inst();
  // A video is fetched during this level, to be ready when winning it unlocks them.
  if (levelId_ == GameDefine::APP_AD_SHOW_REWARD_UNLOCK_LEVEL && !ads.IsRewardUnlock()) {
    ads.UnlockRewardAd();
    // Unlocking was only meant to begin the fetch; the flag goes back so that the real unlock
    // waits for GameWin.
    ads.SetIsRewardUnlock(false);
  }
  ads.RequestDefault(EnumName(AnalyticsPlace::LevelStart));
  if (GameModel::inst().IsShowLevelStartAd()) ads.ShowIntAd(EnumName(AnalyticsPlace::LevelReStart));
  CharModel::inst().SaveItemData();
  GameRun();
}

void GameController::GameRun() {
  // `isLevelStart` is still false while the listeners of these two messages run.
  Message::Send(MsgType::GAME_INITIALIZED);
  Message::Send(MsgType::LEVEL_INITIALIZED);
  // However long the loading took and whatever the lobby drew, the level plays the same.
  Engine::Current().StartAfresh(static_cast<std::uint64_t>(levelId_));
  isLevelStart = true;
  PlayWorldMusic(LevelCfgManager::inst().GetWorldId(levelId_));
  const auto afterStart = [this] {
    // The offer looks at the items held, so it comes before the chosen ones are spent. A player
    // who brings a last boost still counts as having one; the other way round, the count would be
    // 0 and the offer could open.
    CheckGameReward(levelId_);
    CheckAutoUsedItems();
  };
  TimeManager::Add(kStartDelay, {this, afterStart}, false, &GetObject());
}

void GameController::CheckGameReward(int level) const {
  LogInfo(fmt::format("GameDefine.IS_BEGINNER_FIRST_REWARD  {}",
                      GameDefine::IS_BEGINNER_FIRST_REWARD ? "True" : "False"));
  // The window opens only with a reward video at hand, as there would be nothing to watch for the
  // reward.
  if (level > GameDefine::GAME_REWARD_LEVEL && GameDefine::IS_BEGINNER_FIRST_REWARD &&
      IsGameItemCntNull() && AdTool::inst().IsRewardAvaiable()) {
    WinTool::OpenWindow(WindowId::GAME_REWARD, {GameRewardType::lackOfItem});
  }
}

void GameController::CheckAutoUsedItems() const {
  for (const ItemCollectInfo& item : GameModel::inst().CurAutoUseItem()) {
    // Takes the item from the player's stock first, then announces it like one collected in the
    // level, which is what makes ItemCollectBuff act on it.
    CharModel::inst().UseItem(item.itemType, 1, EnumName(AnalyticsPlace::LevelItemAutoUse), true);
    Message::Send(MsgType::ITEM_COLLECT, item);
  }
}

// Buffs ask this in every step, so they stand still from the moment a result is set or the way to
// the lobby begins.
bool GameController::isGameRunning() const {
  return Core::inst().IsPlayState() && gameResult == GameResult::NONE && !isLeaving_;
}

// Not a mere question: a true answer has cost a life. With one life left it returns true and
// leaves 0; the next call returns false and changes nothing.
bool GameController::CanPlaceResurrect() {
  GameModel& model = GameModel::inst();
  if (model.CurCharLife() <= 0) return false;
  model.SetCurCharLife(model.CurCharLife() - 1);
  return true;
}

// Call it once for each death, since it spends a life and overwrites `gameResult`.
bool GameController::IsGameOver() {
  gameResult = CanPlaceResurrect() ? GameResult::NONE : GameResult::FAILD;
  return gameResult == GameResult::FAILD;
}

int GameController::GetReviveCounts() const {
  int sum = 0;
  for (const auto& [point, count] : revivePointCounts_) sum += count;
  return sum;
}

bool GameController::MayOfferRevival() {
  // The price follows the revivals counted at all points together: one at the first and two at the
  // second ask for the cost of 3.
  const int cost = ReviveModel::inst().GetReviveCost(GetReviveCounts());
  const auto canPay = [cost] {
    return CharModel::inst().GetItemCnt(ItemType::GEM) >= cost || AdTool::inst().IsRewardAvaiable();
  };
  int& count = revivePointCounts_[LastActivateRevivePoint];
  // The first offer at a point is made without asking for means. The second and third, at counts 1
  // and 2, need enough gems or a video. From count 3 on, only a free revival is left, and that one
  // is not counted.
  if (count > 0 && (count > kPaidRevivals || !canPay()))
    return CharModel::inst().IsFreeRevive.Get();
  ++count;
  return true;
}

void GameController::GameFail() {
  bool offer = MayOfferRevival();
  HeroData& hero = *HeroData::This();
  if (hero.heroRevivalInfo.deathType() == DeathType::timeOut) {
    // A time-out has its own rule in place of the one above: the exchange returns false the first
    // time, which makes the offer, and true afterwards.
    offer = !std::exchange(hero.hasTimeOutRevive, true);
  }
  // Ids are world * mask + level, so only levels of world 0 stay at or below the mask. They get
  // the revive window whatever the offer says.
  const bool isBeginner = GameModel::inst().CurLevel() <= GameDefine::LEVEL_ID_MASK;
  WinTool::OpenWindow(offer || isBeginner ? WindowId::REVIVE : WindowId::FAILED);
}

void GameController::Revival() {
  CharModel::inst().SaveItemData();
  // Cleared before the hero returns, as play does not count as running while a result stands.
  gameResult = GameResult::NONE;
  HeroDie::This()->Revive(DeathType::fall);
}

void GameController::GameWin() {
  // `gameResult` can't serve as this guard, because SetGameWin has already set it to WIN at the
  // door.
  if (std::exchange(hasWon_, true)) return;
  if (levelId_ == GameDefine::APP_AD_SHOW_UNLOCK_LEVEL) AdTool::inst().UnlockAd();
  if (levelId_ == GameDefine::APP_AD_SHOW_REWARD_UNLOCK_LEVEL) AdTool::inst().UnlockRewardAd();
  gameResult = GameResult::WIN;
  PlayJingle(SOUNDID::SOUND_GAME_WIN);
  Message::Send(MsgType::PASS_NORMAL_LEVEL);
  RateModel::inst().UnlockRate(GameModel::inst().CurLevel());
  // Saved at the door, before the first reward can be paid: the complete window, which records it
  // again, may never be reached.
  const bool firstRewardGot = LevelManager::inst().IsLevelFirstRewardGot(levelId_);
  LevelManager::inst().SetLevelComplete(GameModel::inst().CurLevel());
  GameModel::inst().SaveLevelModel();
  // Decided by the answer read before SetLevelComplete, so storing this win can't alter which
  // window opens.
  if (firstRewardGot) {
    WinTool::OpenWindow(WindowId::COMPLETE, {true});
  } else {
    WinTool::OpenWindow(WindowId::FIRST_REWARD, {&LevelConfig()});
  }
}

void GameController::ToLobby(bool isNext) {
  // Set first, so that play stops while the windows change; PreloadLevel clears it.
  isLeaving_ = true;
  // The level's theme fades out under the clouds, for the lobby's to fade in.
  StopMusic();
  AdTool::inst().RequestDefault("GameToLobby");
  CharModel::inst().SaveItemData();
  // Handed over to run during the window change. The entities go before the resources of their
  // group, which they may still be using.
  const auto leaveLevel = [] {
    Res::GetSingleton().DestroyEntityGroup(Res::GROUP_GAME);
    Res::GetSingleton().DestroyGroup(Res::GROUP_GAME);
    Singleton<Scene>().Load("Main");
  };
  WinTool::ChangeWindow(WindowId::NONE, WindowId::LOBBY, leaveLevel,
                        {isNext ? AUTO_ENTER::NEXT : AUTO_ENTER::NONE, !isNext});
}

}  // namespace quib
