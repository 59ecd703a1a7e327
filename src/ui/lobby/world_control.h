#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/engine_names.h"
#include "skins/Lobby/UIBeginner.h"
#include "skins/Lobby/UIComHero.h"
#include "skins/Lobby/UIDesert.h"
#include "skins/Lobby/UIGreenfield.h"
#include "skins/Lobby/UIHellworld.h"
#include "skins/Lobby/UISky.h"
#include "skins/Lobby/UISnowfield.h"

namespace engine {
class Button;
class Label;
class Object;
class Panel;
}  // namespace engine

namespace quib {

class LobbyWindow;
struct GameConfigLevel;
struct GameConfigWorld;
struct LevelInfo;

// The pages of a level point's `ctrlState` and `ctrlType`.
enum class LEVEL_POINT_STATE : std::uint8_t { LOCK, CURRENT, UNLOCK };
enum class LEVEL_TYPE : std::uint8_t { POINT, END_LEVEL, REWARD_BOX };

// One world's page of the map: its island, a point for each level and the hero's token. It paints
// the player's progress and turns a tap on a point into that level's entry.
class IWorldControl {
 public:
  virtual ~IWorldControl() = default;

  // Gives the theme's points these levels, in order.
  virtual void Init(const std::vector<int>& levelIndexs) = 0;
  // Puts the token on the selected level, or hides it.
  virtual void InitHero() = 0;
  // Taps a level's point after a short wait.
  virtual void ClickComPoint(int level) = 0;
  // Taps it at once, unless the token stands there.
  virtual void MoveComPoint(int level) = 0;
  // Ends the page's pending chest wiggles.
  virtual void Dispose() = 0;
};

// What every world's page does. A world names its theme, the type of its points, and how a point
// shows its state, stars, chest and boss.
template <class TTheme, class TPoint>
class WorldControlBase : public IWorldControl, public Tracked {
 public:
  // A theme that is not a TTheme leaves the page empty.
  WorldControlBase(const Ref<Panel>& themeObj, const GameConfigWorld& worldConfig);

  void Init(const std::vector<int>& levelIndexs) override;
  void InitHero() override;
  void ClickComPoint(int level) override;
  void MoveComPoint(int level) override;
  void Dispose() override;

  // The lobby's gate on taps of level points.
  bool IsActiveClick() const;
  void IsActiveClick(bool isActive);
  // Null without a theme.
  Ref<UI::Lobby::UIComHero> GetHero();

  // A tap on the token itself: the tap of its point. Nothing binds it.
  void onClickHero();

  // Set by the lobby right after the page is made.
  LobbyWindow* lobbyWindow = nullptr;

 protected:
  virtual void InitComPoint(const GameConfigLevel& config, const LevelInfo* levelInfo,
                            TPoint& point);
  virtual void InitComPointCtrlType(const GameConfigLevel& config, bool isRewardBox, TPoint& point);

  // How a world's point shows itself. The chest is placed on the point, and null when it is not
  // cached.
  virtual Ref<Object> SetRewardBox(TPoint& point, const GameConfigLevel& config) = 0;
  virtual Ref<Object> RewardsBox(TPoint& point) = 0;
  virtual LEVEL_POINT_STATE GetCtrlState(TPoint& point) = 0;
  virtual void SetCtrlState(TPoint& point, LEVEL_POINT_STATE state) = 0;
  virtual void SetCtrlStar(TPoint& point, int stars) = 0;
  virtual void SetCtrlType(TPoint& point, LEVEL_TYPE type) = 0;
  // Announces the boss, or hides the announcement.
  virtual void SetBossActive(TPoint& point, bool isShow) = 0;
  virtual Ref<Label> GetComPointText(TPoint& point) = 0;
  // Where the hero's token goes, on the map.
  virtual Vec2 GetHeroPos(TPoint& point) = 0;

  void InitComPointCtrlState(const GameConfigLevel& config, TPoint& point);
  // Puts the level's chest on the point, and wiggles it now and then.
  void InitRewardBox(TPoint& point);
  void ShowBossEffect(TPoint& point, bool isShow) { SetBossActive(point, isShow); }

  Ref<TTheme> uiTheme;
  std::vector<Ref<TPoint>> comLevelPointList;

 private:
  static const GameConfigLevel& Config(const TPoint& point);

  void InitView();
  void OnLevelPointClick(const Ref<TPoint>& point);
  void LevelPointClick(const Ref<TPoint>& point);
  // Tells `complete` whether there was a chest to open.
  void CheckPlayRewardBox(const Ref<TPoint>& point, const Delegate<bool>& complete);
  void CheckEnter(const Ref<TPoint>& point, bool isRewardBox);
  void WaitClickComPoint(int level);
  void Press(int level);
  // The token's positions on its way from `_upCom` to the point, and the point's index among them;
  // none when the token already stands there.
  int GetComPointTrackPos(const Ref<TPoint>& point, std::vector<Vec2>& track);
  std::vector<Vec2> GetTrackList(const std::vector<Vec2>& track, int endIndex) const;
  void PlayHeroWalk(std::vector<Vec2> track, const Action& complete);
  void InitHero(const Ref<TPoint>& point);
  void BobHero();

  bool isPlayBoxAnim = false;
  const GameConfigWorld* worldConfig;
  std::vector<int> levelIndexs;
  Ref<UI::Lobby::UIComHero> _comHero;
  std::vector<Vec2> _trackPos;
  // The point the token stands on, and the point its next move starts from.
  Ref<TPoint> _curCom;
  Ref<TPoint> _upCom;
};

// The beginner island's points are each styled after a later world, so they are reached by the
// names of their parts. It has no boss, and so no last level's page.
class WorldBeginnerControl final : public WorldControlBase<UI::Lobby::UIBeginner, Button> {
 public:
  using WorldControlBase::WorldControlBase;

 protected:
  void InitComPointCtrlType(const GameConfigLevel& config, bool isRewardBox,
                            Button& point) override;
  Ref<Object> SetRewardBox(Button& point, const GameConfigLevel& config) override;
  Ref<Object> RewardsBox(Button& point) override;
  LEVEL_POINT_STATE GetCtrlState(Button& point) override;
  void SetCtrlState(Button& point, LEVEL_POINT_STATE state) override;
  void SetCtrlStar(Button& point, int stars) override;
  void SetCtrlType(Button& point, LEVEL_TYPE type) override;
  void SetBossActive(Button& point, bool isShow) override;
  Ref<Label> GetComPointText(Button& point) override;
  Vec2 GetHeroPos(Button& point) override;
};

// The five islands' points share their parts' names and types.
template <class TTheme, class TPoint>
class WorldIslandControl : public WorldControlBase<TTheme, TPoint> {
 public:
  using WorldControlBase<TTheme, TPoint>::WorldControlBase;

 protected:
  Ref<Object> SetRewardBox(TPoint& point, const GameConfigLevel& config) override;
  Ref<Object> RewardsBox(TPoint& point) override;
  LEVEL_POINT_STATE GetCtrlState(TPoint& point) override;
  void SetCtrlState(TPoint& point, LEVEL_POINT_STATE state) override;
  void SetCtrlStar(TPoint& point, int stars) override;
  void SetCtrlType(TPoint& point, LEVEL_TYPE type) override;
  void SetBossActive(TPoint& point, bool isShow) override;
  Ref<Label> GetComPointText(TPoint& point) override;
  Vec2 GetHeroPos(TPoint& point) override;
};

class WorldGreenfieldControl final
    : public WorldIslandControl<UI::Lobby::UIGreenfield,
                                UI::Lobby::UIComThemeLevelPoint_Greenfield> {
 public:
  using WorldIslandControl::WorldIslandControl;
};

class WorldDesertControl final
    : public WorldIslandControl<UI::Lobby::UIDesert, UI::Lobby::UIComThemeLevelPoint_Desert> {
 public:
  using WorldIslandControl::WorldIslandControl;
};

class WorldSnowfieldControl final
    : public WorldIslandControl<UI::Lobby::UISnowfield, UI::Lobby::UIComThemeLevelPoint_Snowfield> {
 public:
  using WorldIslandControl::WorldIslandControl;
};

class WorldHellworldControl final
    : public WorldIslandControl<UI::Lobby::UIHellworld, UI::Lobby::UIComThemeLevelPoint_Hellworld> {
 public:
  using WorldIslandControl::WorldIslandControl;
};

class WorldSkyControl final
    : public WorldIslandControl<UI::Lobby::UISky, UI::Lobby::UIComThemeLevelPoint_Sky> {
 public:
  using WorldIslandControl::WorldIslandControl;
};

// Null for an unknown world. On a theme that is not that world's, the page stays empty.
std::unique_ptr<IWorldControl> CreateWorld(const Ref<Panel>& themeObj,
                                           const GameConfigWorld& worldConfig,
                                           LobbyWindow& lobbyWindow);

}  // namespace quib
