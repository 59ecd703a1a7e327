#include "ui/lobby/world_control.h"

#include <deque>

#include "data/config/cfg_managers.h"
#include "data/progress/level_manager.h"
#include "engine/scene/object.h"
#include "framework/assets/asset_cache.h"
#include "framework/core/core.h"
#include "framework/core/time_manager.h"
#include "framework/save/quality.h"
#include "framework/util/game_util.h"
#include "framework/window/win_tool.h"
#include "skins/Lobby/UIBeginner.h"
#include "skins/Lobby/UIComHero.h"
#include "skins/Lobby/UIDesert.h"
#include "skins/Lobby/UIGreenfield.h"
#include "skins/Lobby/UIHellworld.h"
#include "skins/Lobby/UISky.h"
#include "skins/Lobby/UISnowfield.h"
#include "ui/lobby/chest.h"
#include "ui/lobby/level_point.h"
#include "ui/lobby/lobby_window.h"

namespace quib {
namespace {

using WORLD = GameConfigWorld::WORLD;

// Seconds.
constexpr float kAutoClickWait = 0.5f;
constexpr float kEarliestWiggle = 1;
constexpr float kLatestWiggle = 3;

class WorldControlBase final : public IWorldControl, public Tracked {
 public:
  WorldControlBase(Ref<Panel> theme, WORLD worldType, LobbyWindow& lobbyWindow)
      : lobbyWindow_(lobbyWindow),
        worldType_(worldType),
        uiTheme_(std::move(theme)),
        comHero_(GameUtil::GetPublicField<UI::Lobby::UIComHero>(uiTheme_, "comHero")) {}

  void Init(const std::vector<int>& levelIndexs) override;
  void InitHero() override;
  void ClickComPoint(int level) override;
  void MoveComPoint(int level) override;

 private:
  void InitComPoint(const LevelPoint& point);
  void InitComPointCtrlType(const LevelPoint& point, bool isRewardBoxTaken);
  void InitRewardBox(const LevelPoint& point);

  void Press(int level);
  void LevelPointClick(const LevelPoint& point);
  void HopTo(const LevelPoint& point);
  // Tells `complete` whether there was a chest to open.
  void CheckPlayRewardBox(const LevelPoint& point, const Delegate<bool>& complete);
  void CheckEnter(const LevelPoint& point, bool isRewardBox);
  void BobHero() const { comHero_->aniFade->Play(Transition::kForever, 0); }

  LobbyWindow& lobbyWindow_;
  WORLD worldType_;
  Ref<Panel> uiTheme_;
  Ref<UI::Lobby::UIComHero> comHero_;
  std::deque<LevelPoint> comLevelPointList_;
  // Where the token's next move starts.
  const LevelPoint* upCom_ = nullptr;
  bool isPlayBoxAnim_ = false;
};

void WorldControlBase::Init(const std::vector<int>& levelIndexs) {
  if (!uiTheme_) return;
  for (std::size_t i = 0; i < levelIndexs.size(); ++i) {
    const auto button = GameUtil::GetPublicField<Button>(uiTheme_, "ComPoint" + std::to_string(i));
    const GameConfigLevel* config = LevelCfgManager::inst().GetLevelConfig(levelIndexs[i]);
    if (button && config != nullptr) comLevelPointList_.emplace_back(button, *config);
  }
  const std::string island = GameConfig::GetWorldResPath(static_cast<int>(worldType_)) +
                             (Quality::ShowsEffects() ? "map" : "map_Low");
  AssetCache::inst().CreateObjToUI(island, *GameUtil::GetPublicField<Graph>(uiTheme_, "island"));
  for (const LevelPoint& point : comLevelPointList_) InitComPoint(point);
}

void WorldControlBase::InitComPoint(const LevelPoint& point) {
  const LevelManager& progress = LevelManager::inst();
  const int id = point.Config().nId;
  if (progress.IsLevelComplete(id)) {
    point.SetCtrlState(LEVEL_POINT_STATE::UNLOCK);
  } else {
    point.SetCtrlState(progress.IsLevelUnlock(id) ? LEVEL_POINT_STATE::CURRENT
                                                  : LEVEL_POINT_STATE::LOCK);
  }
  InitComPointCtrlType(point, progress.IsLevelRewardsBox(id));
  if (const LevelInfo* info = progress.GetLevelInfo(id)) point.SetCtrlStar(info->m_starsCnt);
  point.GetButton().onClick.Add({this, [this, &point] { LevelPointClick(point); }});
}

void WorldControlBase::InitComPointCtrlType(const LevelPoint& point, bool isRewardBoxTaken) {
  const GameConfigLevel& config = point.Config();
  if (config.rewardsBoxId > 0 && !isRewardBoxTaken) {
    point.SetCtrlType(LEVEL_TYPE::REWARD_BOX);
    InitRewardBox(point);
    return;
  }
  const bool hasBoss =
      worldType_ != WORLD::BEGINNER && config.nWorldLevel == std::ssize(comLevelPointList_);
  point.SetCtrlType(hasBoss ? LEVEL_TYPE::END_LEVEL : LEVEL_TYPE::POINT);
  if (!hasBoss) return;

  LevelManager& progress = LevelManager::inst();
  const bool isUnlocked = progress.IsLevelUnlock(config.nId);
  if (isUnlocked) GameUtil::Log(std::to_string(config.nId));
  const bool isNews = isUnlocked && !progress.GetLevelBossEffectShown(config.nId);
  point.SetBossActive(isNews);
  if (isNews) progress.SetLevelBossEffectShown(config.nId);
}

void WorldControlBase::InitRewardBox(const LevelPoint& point) {
  const Ref<Object> chest = point.SetRewardBox();
  if (!chest) return;
  const auto wiggle = [this, chest] {
    if (chest && !isPlayBoxAnim_) PlayChest(*chest, "show");
  };
  TimeManager::Add(CosmeticRandom().Float(kEarliestWiggle, kLatestWiggle), {this, wiggle}, false);
}

void WorldControlBase::InitHero() {
  if (!comHero_) return;
  const LevelManager& progress = LevelManager::inst();
  const int selected = progress.GetSelectLevelId(progress.m_lastSelectWorld);
  for (const LevelPoint& point : comLevelPointList_) {
    if (point.Config().nId != selected || point.GetCtrlState() == LEVEL_POINT_STATE::LOCK) continue;
    point.SetCtrlState(LEVEL_POINT_STATE::CURRENT);
    upCom_ = &point;
    comHero_->SetPosition(point.GetHeroPos());
    BobHero();
  }
  comHero_->touchable = false;
  comHero_->visible = upCom_ != nullptr;
}

void WorldControlBase::ClickComPoint(int level) {
  if (!std::exchange(lobbyWindow_.isActiveClickPoint, false)) return;
  Core::inst().Wait(kAutoClickWait, {this, [this, level] {
                                       lobbyWindow_.isActiveClickPoint = true;
                                       Press(level);
                                     }});
}

void WorldControlBase::MoveComPoint(int level) {
  if (upCom_ == nullptr || upCom_->Config().nId != level) Press(level);
}

void WorldControlBase::Press(int level) {
  for (const LevelPoint& point : comLevelPointList_) {
    if (point.Config().nId != level) continue;
    point.GetButton().ShowPress();
    LevelPointClick(point);
  }
}

void WorldControlBase::LevelPointClick(const LevelPoint& point) {
  if (!lobbyWindow_.isActiveClickPoint) return;
  if (point.GetCtrlState() == LEVEL_POINT_STATE::LOCK) {
    WinTool::ShowTips(GameDefine::CONFIG_CONSTANT().TXT_LB_Level_Not_Unlock, kLobbyTipSeconds);
    return;
  }
  lobbyWindow_.isActiveClickPoint = false;
  LevelManager& progress = LevelManager::inst();
  progress.SetSelectLevel(progress.m_lastSelectWorld, point.Config().nId, true);
  if (&point == upCom_) {
    CheckPlayRewardBox(point, {this, [this, &point](bool opened) { CheckEnter(point, opened); }});
    return;
  }
  comHero_->aniFade->Stop();
  comHero_->aniZoomOut->Play({this, [this, &point] { HopTo(point); }});
}

// The token has shrunk away. It grows again on the point once any chest there has made room.
void WorldControlBase::HopTo(const LevelPoint& point) {
  comHero_->SetPosition(point.GetHeroPos());
  comHero_->visible = true;
  const auto land = [this, &point](bool opened) {
    comHero_->aniZoomIn->Play({this, [this, &point, opened] {
                                 BobHero();
                                 CheckEnter(point, opened);
                               }});
  };
  CheckPlayRewardBox(point, {this, land});
}

void WorldControlBase::CheckPlayRewardBox(const LevelPoint& point, const Delegate<bool>& complete) {
  const GameConfigLevel& config = point.Config();
  if (config.rewardsBoxId <= 0 || LevelManager::inst().IsLevelRewardsBox(config.nId)) {
    complete(false);
    return;
  }
  GameUtil::Log("领取奖励");
  const auto opened = [this, &point, complete] {
    isPlayBoxAnim_ = false;
    WinTool::OpenWindow(WindowId::ENTER_LEVEL_REWARD_BOX, {&point.Config()});
    InitComPointCtrlType(point, true);
    complete(true);
  };
  isPlayBoxAnim_ = true;
  OpenChest(point.RewardsBox(), "fade", {this, opened});
}

void WorldControlBase::CheckEnter(const LevelPoint& point, bool isRewardBox) {
  if (upCom_ != nullptr) upCom_->SetCtrlState(LEVEL_POINT_STATE::UNLOCK);
  point.SetCtrlState(LEVEL_POINT_STATE::CURRENT);
  lobbyWindow_.isActiveClickPoint = true;
  // The chest's window goes on by itself.
  if (isRewardBox) return;
  upCom_ = &point;
  lobbyWindow_.EnterGame(point.GetButton(), point.Config().nId);
}

}  // namespace

std::unique_ptr<IWorldControl> CreateWorld(const Ref<Panel>& themeObj,
                                           const GameConfigWorld& worldConfig,
                                           LobbyWindow& lobbyWindow) {
  const auto page = [&](const Ref<Panel>& theme) {
    return std::make_unique<WorldControlBase>(theme, worldConfig.World, lobbyWindow);
  };
  switch (worldConfig.World) {
    case WORLD::BEGINNER: return page(themeObj.As<UI::Lobby::UIBeginner>());
    case WORLD::GREENFIELD: return page(themeObj.As<UI::Lobby::UIGreenfield>());
    case WORLD::DESERT: return page(themeObj.As<UI::Lobby::UIDesert>());
    case WORLD::SNOWFIELD: return page(themeObj.As<UI::Lobby::UISnowfield>());
    case WORLD::HELLWORLD: return page(themeObj.As<UI::Lobby::UIHellworld>());
    case WORLD::SKY: return page(themeObj.As<UI::Lobby::UISky>());
  }
  return nullptr;
}

}  // namespace quib
