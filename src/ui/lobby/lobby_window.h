#pragma once

#include <memory>

#include "data/running/game_model.h"
#include "framework/messages/msg_type.h"
#include "framework/window/window_extend.h"
#include "level/controller/game_controller.h"
#include "skins/Lobby/UILobbyFrame.h"
#include "ui/lobby/world_control.h"

namespace quib {

inline constexpr float kLobbyTipSeconds = 1;

// The screen between levels: the map of the world last chosen, the player's counters, and the way
// to every other feature.
class LobbyWindow final : public SkinnedWindow<UI::Lobby::UILobbyFrame> {
 public:
  using AUTO_ENTER = quib::AUTO_ENTER;
  using LEVEL_POINT_STATE = quib::LEVEL_POINT_STATE;
  using LEVEL_TYPE = quib::LEVEL_TYPE;

  // Takes an AUTO_ENTER and whether to show an interstitial; by default neither.
  explicit LobbyWindow(const Arguments& values);
  void Dispose() override;

  // Lets the point sparkle, then offers its level.
  void EnterGame(const Widget& point, int curLevel);

  // Whether level points take taps; false while one is being followed up.
  bool isActiveClickPoint = true;

  // The world whose page is shown; it becomes the one last chosen.
  int CurSelectWorldIndex() const { return curSelectWorldIndex_; }
  void CurSelectWorldIndex(int world);
  GameModel& GetGameModel() const { return GameModel::inst(); }

  // Slide the buttons' list out of sight and back. Nothing in the lobby binds them.
  void OnListHideClick();
  void OnListShowClick();

 private:
  void OnInit() override;
  void OnShown() override;
  void OnHide() override;
  void OnUpdate() override;

  void InitModel();
  void InitTheme(int world);
  void InitControl();
  void UpdateUI();
  void ShowCountdown();

  // Makes the first offer that is due, or else enters a level if it was asked to.
  void GotoNextPoint();
  void OfferLoginReward();

  void OnSettingClick();
  void OnAddVitalityClick();
  void OnAddGemClick();
  void OnHeroSelectClick();
  void OnAchievementClick();
  void OnReturnMapClick();
  void OnBetClick();
  void OnDailyRewardClick();
  void onGameUIAction(MsgSubType action);
  void OnUpdateItemUI() { UpdateUI(); }
  void OnAchievementComplate();
  void OnCloseUI(const Payload& payload);

  AUTO_ENTER autoEnter_;
  bool isShowAd_;
  int world_ = 0;
  int curSelectWorldIndex_ = 1;
  // Null when the world cannot be shown.
  std::unique_ptr<IWorldControl> curThemeControl_;
  Ref<Widget> entryEffect_;
  RoutineHandle bannerCore_;
};

}  // namespace quib
