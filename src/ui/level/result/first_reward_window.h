#pragma once

#include "data/config/level_records.h"
#include "skins/Game/UIFirstRewardFrame.h"
#include "ui/level/pausing_window.h"

namespace quib {

// Pays for a level's first win, more for a video, and is followed by COMPLETE. Argument: the
// level's record.
class FirstRewardWindow : public PausingWindow<UI::Game::UIFirstRewardFrame> {
 public:
  explicit FirstRewardWindow(const Arguments& values);

 protected:
  void OnInit() override;
  void OnShown() override;
  void OnHide() override;

 private:
  void Beckon(float delay);
  void BeckonRegularly(float firstDelay);
  void ShowChoice(bool shown);
  void WatchVideo();
  void Claim(bool afterVideo);

  const GameConfigLevel* level_;
  GameConfigReward reward_;
  // COMPLETE brings an interstitial, unless a video has just been watched.
  bool isShowAd_ = false;
  bool isReward_ = false;
};

}  // namespace quib
