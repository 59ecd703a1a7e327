#pragma once

#include "framework/defs/item_type.h"
#include "level/controller/game_controller.h"
#include "skins/Game/UIGameRewardFrame.h"
#include "ui/level/pausing_window.h"

namespace quib {

// A gift box: for a video at a level's start when the player has no boosts, or free in the lobby
// after a notification. Argument: the GameRewardType.
class GameRewardWindow : public PausingWindow<UI::Game::UIGameRewardFrame> {
 public:
  explicit GameRewardWindow(const Arguments& values);

 protected:
  void OnInit() override;
  void OnShown() override;

 private:
  bool IsPushReward() const { return rewardType_ != GameRewardType::lackOfItem; }
  ItemCollectInfo DrawReward() const;
  void Beckon();
  void OpenBox();
  void OnBoxOpened();
  // Hands the opened box's content to the running level; works after the window has gone.
  Action Start() const;

  GameRewardType rewardType_;
  ItemCollectInfo rewardItem_;
  bool isUse_ = false;
};

}  // namespace quib
