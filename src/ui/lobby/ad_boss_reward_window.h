#pragma once

#include <array>

#include "framework/window/window_extend.h"
#include "skins/Lobby/UIADBossRewardFrame.h"
#include "ui/lobby/bet_item_info.h"
#include "world/bricks/trigger_block.h"

namespace quib {

// The ad brick's roulette, over a paused level: after a video a light runs over four prizes for
// three seconds, and the one it stops on goes to the level. Arguments: whether the brick is a
// boss's, and the brick.
class ADBossRewardWindow final : public SkinnedWindow<UI::Lobby::UIADBossRewardFrame> {
 public:
  static constexpr float animTime = 3;  // seconds
  // The steps of the light before it reaches slot 0; slot i takes i more.
  static constexpr int kBaseSteps = 20;
  static constexpr int kSlotCount = 4;

  explicit ADBossRewardWindow(const Arguments& values);

 private:
  void OnInit() override;

  void OnAdClick();
  void OnCloseClick();
  void OnAdsStateChange();
  void Bet();

  // Both outlive the window: the light runs on and the prize is given after it has closed.
  struct Draw {
    int animIndex = 0;
    int animIndexTotal = 0;
    float animFrameTime = 0;
  };
  static void Anim(const Ref<ADBossRewardWindow>& window, Draw draw);
  static void Reward(const Ref<TriggerBlock>& block, BetItemInfo prize);

  std::array<BetItemInfo, kSlotCount> betItemInfoList_{};
  bool isBoss_;
  Ref<TriggerBlock> block_;
  float totalWeight_ = 0;
  int randIndex_ = 0;
  bool isDrawn_ = false;
};

}  // namespace quib
