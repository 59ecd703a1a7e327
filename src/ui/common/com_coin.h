#pragma once

#include <deque>

#include "engine/animation/tween.h"
#include "skins/Common/UIComCoin.h"

namespace UI::Common {

// The coin counter. It reads the inventory when it first comes on stage.
class UIComCoin : public UIComCoinBase {
 public:
  // The newest counter alive, or null.
  static engine::Ref<UIComCoin> inst();
  // For every counter but the newest.
  static void UpdateCoinWithoutTopCom(int coin);

  void Dispose() override;

  void UpdateCoin(int coin);
  void AddCoin(int coin) { UpdateCoin(coin_ + coin); }
  void UseCoin(int coin) { UpdateCoin(coin_ - coin); }
  // Shows the stored count; the argument is there for callers that pass one.
  void UpdateCoinText(int coin = 0);
  void InitView();
  // The counter's button sells nothing by itself; a window that wants it to binds its own.
  void InitControl();
  void OnAddClick() {}

  // Holds a tween back until its turn, which CheckTweenQuene gives to one after the other. After
  // the last, the count is read again and COIN_FLY_END is sent.
  void QueueTween(const engine::Tween& tween);
  void CheckTweenQuene();
  // Kills the queued tweens.
  void ReleaseTween();

 private:
  void OnBuilt() override;
  void OnAddedToStage();
  void OnTweenComplete();

  int coin_ = 0;
  bool inTween_ = false;
  std::deque<engine::Tween> lstTweenQuene_;
};

}  // namespace UI::Common
