#pragma once

#include <optional>
#include <vector>

#include "framework/core/time_manager.h"
#include "framework/defs/item_type.h"
#include "framework/window/window_extend.h"
#include "skins/Game/UIGameFrame.h"
#include "ui/level/hud/boss_bar.h"
#include "ui/level/hud/keyboard_pad.h"
#include "ui/level/hud/touch_pad.h"
#include "ui/level/level_aids.h"

namespace quib {

// The HUD. Opening it starts the level; it then keeps the level's clock and counters, and carries
// all of the player's input.
class GameWindow : public SkinnedWindow<UI::Game::UIGameFrame> {
 public:
  GameWindow();
  void Dispose() override;

 protected:
  void OnInit() override;
  void OnUpdate() override;

 private:
  void InitView();
  void InitControl();
  void RemoveController();

  // --- The clock ---
  void StartGameCountDown();
  void StopGameCountDown();
  void OnGamePlayStateChange(bool playing);
  void GameCountDown();
  void RefreshTime();

  // --- Pauses and announcements ---
  void OnAppResume();
  void HandleGamePadStatus(std::optional<MsgSubType> action);
  void PlayReadyAnim();
  void CheckPointRecord();

  // --- Items and counters (game_window_items.cpp) ---
  void OnCollectItem(const ItemCollectInfo& item);
  void AddItem(ItemType type, int count, int starIndex);
  void AddStar(int count, int starIndex);
  void OnUseItem(const ItemCollectInfo& item);
  void OnItemClick(LevelAids::ItemButton& button);
  void OnBtnCheckPointClick();
  void FindingStar();
  void OfferFindingStar(bool enabled);
  void UpDataUI(std::optional<ItemType> changed);
  void ExchangeCoins();
  void FlyGemFromCoins();
  void FlyGemToCounter();

  float time_ = 300;  // seconds left
  std::optional<TimeManager::TimerId> gameCountDownId_;
  std::vector<Ref<LevelAids::ItemButton>> itemList_;
  // Coins have just become a gem, whose flight is still owed.
  bool isExchangeGemSuccess_ = false;
  // The gem counter waits for that gem.
  bool isAnimPlaying_ = false;

  // Their listeners and timers end with them.
  std::optional<TouchPad> touchPad_;
  std::optional<KeyboardPad> keyboardPad_;
  std::optional<BossBar> bossBar_;
};

}  // namespace quib
