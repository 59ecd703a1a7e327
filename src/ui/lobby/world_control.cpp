/*
 * Runs a world's map page: it binds level ids to the theme's points, paints state, stars, chest
 * and boss, and walks the hero's token to a tapped point before entering its level. Init must come
 * first, as it fills the point list and each point's config; InitHero then places the token. Every
 * tap ends in LevelPointClick, which closes the lobby's click gate, and CheckEnter opens it again
 * after the walk and the chest. The base class holds this flow, while the beginner and island
 * classes only say how a point's parts are reached.
 */
#include "ui/lobby/world_control.h"

#include <algorithm>
#include <any>

#include "data/config/cfg_managers.h"
#include "data/config/level_records.h"
#include "data/progress/level_info.h"
#include "data/progress/level_manager.h"
#include "engine/scene/object.h"
#include "framework/assets/asset_cache.h"
#include "framework/core/core.h"
#include "framework/core/time_manager.h"
#include "framework/save/quality.h"
#include "framework/util/game_util.h"
#include "framework/window/win_tool.h"
#include "ui/lobby/chest.h"
#include "ui/lobby/lobby_window.h"

namespace quib {
namespace {

using WORLD = GameConfigWorld::WORLD;

// Seconds.
constexpr float kAutoClickWait = 0.5f;
// Each chest draws its own delay from this range, so several chests on a page need not wiggle
// together.
constexpr float kEarliestWiggle = 1;
constexpr float kLatestWiggle = 3;

constexpr float kChestScale = 0.6f;

}  // namespace

// Only the address of worldConfig is kept, so the config must outlive the page.
template <class TTheme, class TPoint>
WorldControlBase<TTheme, TPoint>::WorldControlBase(const Ref<Panel>& themeObj,
                                                   const GameConfigWorld& worldConfig)
    : uiTheme(themeObj.As<TTheme>()), worldConfig(&worldConfig) {}

// Works only on a point that InitComPoint has prepared. The cast needs exactly the stored pointer
// type, const included; anything else throws std::bad_any_cast.
template <class TTheme, class TPoint>
const GameConfigLevel& WorldControlBase<TTheme, TPoint>::Config(const TPoint& point) {
  return *std::any_cast<const GameConfigLevel*>(point.data);
}

template <class TTheme, class TPoint>
bool WorldControlBase<TTheme, TPoint>::IsActiveClick() const {
  // Needs lobbyWindow, which the constructor does not set; CreateWorld does so before it hands the
  // page out.
  return lobbyWindow->isActiveClickPoint;
}

template <class TTheme, class TPoint>
void WorldControlBase<TTheme, TPoint>::IsActiveClick(bool isActive) {
  lobbyWindow->isActiveClickPoint = isActive;
}

// Found on the first call and kept. While the result is null, each call looks again.
template <class TTheme, class TPoint>
Ref<UI::Lobby::UIComHero> WorldControlBase<TTheme, TPoint>::GetHero() {
  if (!_comHero && uiTheme) {
    _comHero = GameUtil::GetPublicField<UI::Lobby::UIComHero>(uiTheme, "comHero");
  }
  return _comHero;
}

// Pairs the i-th level id with the theme's part ComPoint<i>: for ids {101, 102}, ComPoint0 is
// named "101" and ComPoint1 "102". Without a theme only the ids are stored and the point list
// stays empty, so the later loops over it do nothing.
template <class TTheme, class TPoint>
void WorldControlBase<TTheme, TPoint>::Init(const std::vector<int>& levelIndexs) {
  this->levelIndexs = levelIndexs;
  if (!uiTheme) return;
  for (std::size_t i = 0; i < levelIndexs.size(); ++i) {
    const auto point = GameUtil::GetPublicField<TPoint>(uiTheme, "ComPoint" + std::to_string(i));
    // A skipped id leaves no gap in the list, so a point's place there can be lower than its
    // number in the theme.
    if (!point || LevelCfgManager::inst().GetLevelConfig(levelIndexs[i]) == nullptr) continue;
    // The name carries the level id to InitView, which parses it back with std::stoi.
    point->name = std::to_string(levelIndexs[i]);
    comLevelPointList.push_back(point);
  }
  const std::string island = GameConfig::GetWorldResPath(static_cast<int>(worldConfig->World)) +
                             (Quality::ShowsEffects() ? "map" : "map_Low");
  AssetCache::inst().CreateObjToUI(island, *uiTheme->island);
  InitView();
}

template <class TTheme, class TPoint>
void WorldControlBase<TTheme, TPoint>::InitView() {
  for (const Ref<TPoint>& point : comLevelPointList) {
    const GameConfigLevel* config = LevelCfgManager::inst().GetLevelConfig(std::stoi(point->name));
    InitComPoint(*config, LevelManager::inst().GetLevelInfo(config->nId), *point);
    point->onClick.Add({this, [this, point] { OnLevelPointClick(point); }});
  }
}

template <class TTheme, class TPoint>
void WorldControlBase<TTheme, TPoint>::InitComPoint(const GameConfigLevel& config,
                                                    const LevelInfo* levelInfo, TPoint& point) {
  // Must come first: InitComPointCtrlType can reach InitRewardBox, which reads the config back
  // from the point.
  point.data = &config;
  InitComPointCtrlState(config, point);
  InitComPointCtrlType(config, LevelManager::inst().IsLevelRewardsBox(config.nId), point);
  // Without a record of the level, the star page stays as the skin has it.
  if (levelInfo != nullptr) SetCtrlStar(point, levelInfo->m_starsCnt);
  GetComPointText(point)->SetText(std::to_string(config.nWorldLevel));
}

// A completed level shows UNLOCK, an open but uncompleted one CURRENT, and the rest LOCK. InitHero
// later marks the selected level CURRENT as well, even if it is completed.
template <class TTheme, class TPoint>
void WorldControlBase<TTheme, TPoint>::InitComPointCtrlState(const GameConfigLevel& config,
                                                             TPoint& point) {
  const LevelManager& progress = LevelManager::inst();
  if (progress.IsLevelComplete(config.nId)) {
    SetCtrlState(point, LEVEL_POINT_STATE::UNLOCK);
  } else {
    SetCtrlState(point, progress.IsLevelUnlock(config.nId) ? LEVEL_POINT_STATE::CURRENT
                                                           : LEVEL_POINT_STATE::LOCK);
  }
}

// Chooses the point's look in order of priority: a chest still to be opened, then the boss of the
// last level, then a plain number. isRewardBox means that the chest has already been taken. A last
// level with a chest therefore shows its boss only when this runs again after the chest is opened.
template <class TTheme, class TPoint>
void WorldControlBase<TTheme, TPoint>::InitComPointCtrlType(const GameConfigLevel& config,
                                                            bool isRewardBox, TPoint& point) {
  if (config.rewardsBoxId > 0 && !isRewardBox) {
    SetCtrlType(point, LEVEL_TYPE::REWARD_BOX);
    InitRewardBox(point);
    return;
  }
  // The last level is the one whose number in the world equals the count of bound points: with 10
  // points, level 10.
  const bool hasBoss = config.nWorldLevel == std::ssize(comLevelPointList);
  SetCtrlType(point, hasBoss ? LEVEL_TYPE::END_LEVEL : LEVEL_TYPE::POINT);
  if (!hasBoss) return;

  LevelManager& progress = LevelManager::inst();
  const bool isUnlocked = progress.IsLevelUnlock(config.nId);
  if (isUnlocked) GameUtil::Log(std::to_string(config.nId));
  // The announcement plays once per level. A locked boss is hidden without being recorded, so it
  // is still news when the level opens.
  const bool isNews = isUnlocked && !progress.GetLevelBossEffectShown(config.nId);
  ShowBossEffect(point, isNews);
  if (isNews) progress.SetLevelBossEffectShown(config.nId);
}

template <class TTheme, class TPoint>
void WorldControlBase<TTheme, TPoint>::InitRewardBox(TPoint& point) {
  const Ref<Object> chest = SetRewardBox(point, Config(point));
  // With no chest on the point there is nothing to wiggle, so no timer is added.
  if (!chest) return;
  const auto wiggle = [this, chest] {
    // Checked when the timer fires, not when it is added: a wiggle must not cut into the opening
    // animation of any chest on this page.
    if (chest && !isPlayBoxAnim) PlayChest(*chest, "show");
  };
  // The page is the timer's owner, which lets Dispose remove it by passing this.
  TimeManager::Add(CosmeticRandom().Float(kEarliestWiggle, kLatestWiggle), {this, wiggle}, false);
}

// Looks for the point of the selected level in the last selected world. If it is locked or not on
// this page, _curCom keeps its value, and a null one hides the token.
template <class TTheme, class TPoint>
void WorldControlBase<TTheme, TPoint>::InitHero() {
  const Ref<UI::Lobby::UIComHero> hero = GetHero();
  if (!hero) return;
  const LevelManager& progress = LevelManager::inst();
  const int selected = progress.GetSelectLevelId(progress.m_lastSelectWorld);
  for (const Ref<TPoint>& point : comLevelPointList) {
    if (Config(*point).nId != selected || GetCtrlState(*point) == LEVEL_POINT_STATE::LOCK) continue;
    SetCtrlState(*point, LEVEL_POINT_STATE::CURRENT);
    InitHero(point);
  }
  // The token stands over its point and must not take the taps meant for it.
  hero->touchable = false;
  hero->visible = static_cast<bool>(_curCom);
}

template <class TTheme, class TPoint>
void WorldControlBase<TTheme, TPoint>::InitHero(const Ref<TPoint>& point) {
  // Both start on the same point, so a first tap there enters without a walk.
  _curCom = _upCom = point;
  GetHero()->SetPosition(GetHeroPos(*point));
  BobHero();
}

// Repeats forever, so whoever zooms the token has to stop it first and call this again afterwards.
template <class TTheme, class TPoint>
void WorldControlBase<TTheme, TPoint>::BobHero() {
  GetHero()->aniFade->Play(Transition::kForever, 0);
}

template <class TTheme, class TPoint>
void WorldControlBase<TTheme, TPoint>::ClickComPoint(int level) {
  WaitClickComPoint(level);
}

// The lobby's own taps wait for its window to have settled; meanwhile the player's are refused.
template <class TTheme, class TPoint>
void WorldControlBase<TTheme, TPoint>::WaitClickComPoint(int level) {
  if (!IsActiveClick()) return;
  IsActiveClick(false);
  Core::inst().Wait(kAutoClickWait, {this, [this, level] {
                                       // Reopened before the press, because LevelPointClick
                                       // refuses every tap while the gate is closed.
                                       IsActiveClick(true);
                                       Press(level);
                                     }});
}

template <class TTheme, class TPoint>
void WorldControlBase<TTheme, TPoint>::MoveComPoint(int level) {
  // The null test comes first since Config needs a point; with no token placed, the level is
  // pressed.
  if (!_upCom || Config(*_upCom).nId != level) Press(level);
}

// A level that is not on this page does nothing. The pressed look shows even if LevelPointClick
// then refuses the tap.
template <class TTheme, class TPoint>
void WorldControlBase<TTheme, TPoint>::Press(int level) {
  for (const Ref<TPoint>& point : comLevelPointList) {
    if (Config(*point).nId != level) continue;
    point->ShowPress();
    LevelPointClick(point);
  }
}

template <class TTheme, class TPoint>
void WorldControlBase<TTheme, TPoint>::Dispose() {
  TimeManager::Remove(this);
}

// Before a token is placed _curCom is null, which LevelPointClick ignores.
template <class TTheme, class TPoint>
void WorldControlBase<TTheme, TPoint>::onClickHero() {
  LevelPointClick(_curCom);
}

template <class TTheme, class TPoint>
void WorldControlBase<TTheme, TPoint>::OnLevelPointClick(const Ref<TPoint>& point) {
  LevelPointClick(point);
}

// Takes a tap through to entry. A locked level only shows a tip and leaves the gate open.
// Otherwise the gate closes, the level becomes the selected one, and one of two paths follows:
// with the token already there, chest then entry; if not, zoom out, jump, chest, zoom in, entry.
// Both paths end in CheckEnter, so a new path must reach it too, or the map stops taking taps.
template <class TTheme, class TPoint>
void WorldControlBase<TTheme, TPoint>::LevelPointClick(const Ref<TPoint>& point) {
  if (!point || !IsActiveClick()) return;
  if (GetCtrlState(*point) == LEVEL_POINT_STATE::LOCK) {
    WinTool::ShowTips(GameDefine::CONFIG_CONSTANT().TXT_LB_Level_Not_Unlock, kLobbyTipSeconds);
    return;
  }
  // Closed before the track is rebuilt: _trackPos is read again only when the zoom-out ends, and
  // another tap in between would clear it.
  IsActiveClick(false);
  _trackPos.clear();
  const int endIndex = GetComPointTrackPos(point, _trackPos);
  LevelManager& progress = LevelManager::inst();
  progress.SetSelectLevel(progress.m_lastSelectWorld, Config(*point).nId, true);
  // An empty track is the sign that the token already stands on the point.
  if (_trackPos.empty()) {
    CheckPlayRewardBox(point, {this, [this, point](bool opened) { CheckEnter(point, opened); }});
    return;
  }
  // The token shrinks away, hops, and grows again on the point once any chest there has made room.
  const Ref<UI::Lobby::UIComHero> hero = GetHero();
  hero->aniFade->Stop();
  // Runs once the chest is dealt with, and passes on whether one was opened, so that CheckEnter
  // can tell the two cases apart.
  const auto land = [this, point](bool opened) {
    GetHero()->aniZoomIn->Play({this, [this, point, opened] {
                                  BobHero();
                                  CheckEnter(point, opened);
                                }});
  };
  const auto walked = [this, point, land] {
    GetHero()->visible = true;
    CheckPlayRewardBox(point, {this, land});
  };
  hero->aniZoomOut->Play({this, [this, endIndex, walked] {
                            PlayHeroWalk(GetTrackList(_trackPos, endIndex), {this, walked});
                          }});
}

// Fills the track with the token's place on every point of the page, in list order, so the
// returned list index also fits the track. For the third of five points it returns 2 with five
// positions. The point has to be in the list: otherwise the index equals the list's size, and the
// bounds check in GetTrackList throws.
template <class TTheme, class TPoint>
int WorldControlBase<TTheme, TPoint>::GetComPointTrackPos(const Ref<TPoint>& point,
                                                          std::vector<Vec2>& track) {
  const auto found = std::ranges::find(comLevelPointList, point);
  const int index = static_cast<int>(found - comLevelPointList.begin());
  if (_upCom == point) return index;
  for (const Ref<TPoint>& each : comLevelPointList) track.push_back(GetHeroPos(*each));
  return index;
}

template <class TTheme, class TPoint>
std::vector<Vec2> WorldControlBase<TTheme, TPoint>::GetTrackList(const std::vector<Vec2>& track,
                                                                 int endIndex) const {
  // Only the destination is kept, so the walk is a single jump whatever the distance.
  return {track.at(endIndex)};
}

// The token jumps from place to place, unseen between its two zooms.
template <class TTheme, class TPoint>
void WorldControlBase<TTheme, TPoint>::PlayHeroWalk(std::vector<Vec2> track,
                                                    const Action& complete) {
  // The last position wins; an empty track leaves the token in place, and the completion still
  // runs.
  for (const Vec2 position : track) GetHero()->SetPosition(position);
  complete();
}

// With no chest, or one already taken, complete runs at once with false. Otherwise it runs with
// true after the opening animation, so callers must not count on either timing.
template <class TTheme, class TPoint>
void WorldControlBase<TTheme, TPoint>::CheckPlayRewardBox(const Ref<TPoint>& point,
                                                          const Delegate<bool>& complete) {
  const GameConfigLevel& config = Config(*point);
  if (config.rewardsBoxId <= 0 || LevelManager::inst().IsLevelRewardsBox(config.nId)) {
    complete(false);
    return;
  }
  GameUtil::Log("领取奖励");
  // The reward window opens first, then the point is painted anew, and only then does the caller
  // go on. The true passed for isRewardBox drops the chest's look without asking the saved
  // progress.
  const auto opened = [this, point, complete] {
    isPlayBoxAnim = false;
    WinTool::OpenWindow(WindowId::ENTER_LEVEL_REWARD_BOX, {&Config(*point)});
    InitComPointCtrlType(Config(*point), true, *point);
    complete(true);
  };
  // Set before the animation starts, so a wiggle timer that fires meanwhile is ignored.
  isPlayBoxAnim = true;
  OpenChest(RewardsBox(*point), "fade", {this, opened});
}

template <class TTheme, class TPoint>
void WorldControlBase<TTheme, TPoint>::CheckEnter(const Ref<TPoint>& point, bool isRewardBox) {
  // The order matters when both are the same point: UNLOCK is overwritten by CURRENT, which is the
  // page it should keep.
  if (_upCom) SetCtrlState(*_upCom, LEVEL_POINT_STATE::UNLOCK);
  SetCtrlState(*point, LEVEL_POINT_STATE::CURRENT);
  IsActiveClick(true);
  // The chest's window goes on by itself.
  if (isRewardBox) return;
  _upCom = _curCom = point;
  lobbyWindow->EnterGame(*point, Config(*point).nId);
}

// The beginner island.

void WorldBeginnerControl::InitComPointCtrlType(const GameConfigLevel& config, bool isRewardBox,
                                                Button& point) {
  // A taken chest counts as none, so the point falls back to its number.
  const bool hasChest = config.rewardsBoxId > 0 && !isRewardBox;
  SetCtrlType(point, hasChest ? LEVEL_TYPE::REWARD_BOX : LEVEL_TYPE::POINT);
  if (hasChest) InitRewardBox(point);
}

Ref<Object> WorldBeginnerControl::SetRewardBox(Button& point, const GameConfigLevel& config) {
  return PlaceChest(config, *point.FindChild("rewardBoxPoint").As<Graph>(), kChestScale);
}

// Reads back what hangs on the same part that SetRewardBox gives to PlaceChest.
Ref<Object> WorldBeginnerControl::RewardsBox(Button& point) {
  return point.FindChild("rewardBoxPoint").As<Graph>()->Hosted();
}

LEVEL_POINT_STATE WorldBeginnerControl::GetCtrlState(Button& point) {
  // The enum's values are the controller's page numbers, LOCK being page 0, so the enum and the
  // skin's pages must keep the same order.
  return static_cast<LEVEL_POINT_STATE>(point.FindController("ctrlState")->SelectedIndex());
}

void WorldBeginnerControl::SetCtrlState(Button& point, LEVEL_POINT_STATE state) {
  point.FindController("ctrlState")->Select(static_cast<int>(state));
}

void WorldBeginnerControl::SetCtrlStar(Button& point, int stars) {
  // Keeps the page in range: -1 selects page 0, and a count above kStarsPerLevel selects the page
  // of that number.
  point.FindController("ctrlStarPro")->Select(std::clamp(stars, 0, kStarsPerLevel));
}

void WorldBeginnerControl::SetCtrlType(Button& point, LEVEL_TYPE type) {
  point.FindController("ctrlType")->Select(static_cast<int>(type));
  // The level's number shows on plain points only; a chest takes its place.
  GetComPointText(point)->visible = type == LEVEL_TYPE::POINT;
}

// Empty because this island's points never take the boss path, yet the base class requires an
// override.
void WorldBeginnerControl::SetBossActive(Button& /*point*/, bool /*isShow*/) {}

Ref<Label> WorldBeginnerControl::GetComPointText(Button& point) {
  return point.FindChild("txtIndex").As<Label>();
}

// The part's position is relative to its point, so the two are added: a point at (200, 100) with
// its part at (30, 40) puts the token at (230, 140).
Vec2 WorldBeginnerControl::GetHeroPos(Button& point) {
  return point.Position() + point.FindChild("point")->Position();
}

// The five islands.

template <class TTheme, class TPoint>
Ref<Object> WorldIslandControl<TTheme, TPoint>::SetRewardBox(TPoint& point,
                                                             const GameConfigLevel& config) {
  return PlaceChest(config, *point.rewardBoxPoint, kChestScale);
}

template <class TTheme, class TPoint>
Ref<Object> WorldIslandControl<TTheme, TPoint>::RewardsBox(TPoint& point) {
  return point.rewardBoxPoint->Hosted();
}

template <class TTheme, class TPoint>
LEVEL_POINT_STATE WorldIslandControl<TTheme, TPoint>::GetCtrlState(TPoint& point) {
  return static_cast<LEVEL_POINT_STATE>(point.ctrlState->SelectedIndex());
}

template <class TTheme, class TPoint>
void WorldIslandControl<TTheme, TPoint>::SetCtrlState(TPoint& point, LEVEL_POINT_STATE state) {
  point.ctrlState->Select(static_cast<int>(state));
}

template <class TTheme, class TPoint>
void WorldIslandControl<TTheme, TPoint>::SetCtrlStar(TPoint& point, int stars) {
  point.ctrlStarPro->Select(std::clamp(stars, 0, kStarsPerLevel));
}

template <class TTheme, class TPoint>
void WorldIslandControl<TTheme, TPoint>::SetCtrlType(TPoint& point, LEVEL_TYPE type) {
  point.ctrlType->Select(static_cast<int>(type));
  // Both the chest page and the last level's page hide the number.
  point.txtIndex->visible = type == LEVEL_TYPE::POINT;
}

// The two cases touch different parts: showing plays the effect and leaves the group's visibility
// alone, while hiding only turns the group off.
template <class TTheme, class TPoint>
void WorldIslandControl<TTheme, TPoint>::SetBossActive(TPoint& point, bool isShow) {
  if (isShow) {
    point.bossEffect->Play();
  } else {
    point.bossGroup->visible = false;
  }
}

template <class TTheme, class TPoint>
Ref<Label> WorldIslandControl<TTheme, TPoint>::GetComPointText(TPoint& point) {
  return point.txtIndex;
}

template <class TTheme, class TPoint>
Vec2 WorldIslandControl<TTheme, TPoint>::GetHeroPos(TPoint& point) {
  return point.Position() + point.point->Position();
}

// The template bodies are in this source file, so each pair of theme and point is instantiated
// here for use elsewhere. A further island needs a line in both groups and a case in CreateWorld;
// the beginner island derives straight from the base and needs only this one.
template class WorldControlBase<UI::Lobby::UIBeginner, Button>;
template class WorldControlBase<UI::Lobby::UIGreenfield,
                                UI::Lobby::UIComThemeLevelPoint_Greenfield>;
template class WorldControlBase<UI::Lobby::UIDesert, UI::Lobby::UIComThemeLevelPoint_Desert>;
template class WorldControlBase<UI::Lobby::UISnowfield, UI::Lobby::UIComThemeLevelPoint_Snowfield>;
template class WorldControlBase<UI::Lobby::UIHellworld, UI::Lobby::UIComThemeLevelPoint_Hellworld>;
template class WorldControlBase<UI::Lobby::UISky, UI::Lobby::UIComThemeLevelPoint_Sky>;
template class WorldIslandControl<UI::Lobby::UIGreenfield,
                                  UI::Lobby::UIComThemeLevelPoint_Greenfield>;
template class WorldIslandControl<UI::Lobby::UIDesert, UI::Lobby::UIComThemeLevelPoint_Desert>;
template class WorldIslandControl<UI::Lobby::UISnowfield,
                                  UI::Lobby::UIComThemeLevelPoint_Snowfield>;
template class WorldIslandControl<UI::Lobby::UIHellworld,
                                  UI::Lobby::UIComThemeLevelPoint_Hellworld>;
template class WorldIslandControl<UI::Lobby::UISky, UI::Lobby::UIComThemeLevelPoint_Sky>;

std::unique_ptr<IWorldControl> CreateWorld(const Ref<Panel>& themeObj,
                                           const GameConfigWorld& worldConfig,
                                           LobbyWindow& lobbyWindow) {
  // Sets the lobby while the concrete type is still known, since IWorldControl has no such field,
  // and then gives the page out as the interface.
  const auto page = [&]<class TControl>(std::unique_ptr<TControl> control) {
    control->lobbyWindow = &lobbyWindow;
    return std::unique_ptr<IWorldControl>(std::move(control));
  };
  switch (worldConfig.World) {
    case WORLD::BEGINNER:
      return page(std::make_unique<WorldBeginnerControl>(themeObj, worldConfig));
    case WORLD::GREENFIELD:
      return page(std::make_unique<WorldGreenfieldControl>(themeObj, worldConfig));
    case WORLD::DESERT: return page(std::make_unique<WorldDesertControl>(themeObj, worldConfig));
    case WORLD::SNOWFIELD:
      return page(std::make_unique<WorldSnowfieldControl>(themeObj, worldConfig));
    case WORLD::HELLWORLD:
      return page(std::make_unique<WorldHellworldControl>(themeObj, worldConfig));
    case WORLD::SKY: return page(std::make_unique<WorldSkyControl>(themeObj, worldConfig));
  }
  // Reached by a World value outside the cases above, so callers have to check for null.
  return nullptr;
}

}  // namespace quib
