#pragma once

#include <array>

#include "engine/animation/tween.h"
#include "framework/window/window_extend.h"
#include "skins/Lobby/UIBetFrame.h"
#include "ui/lobby/bet_item_info.h"

namespace quib {

// The lucky wheel of the lobby: a spin a day costs 1 gem, and each further spin twice as much.
// A spin's prize is paid when the wheel stops, also when the window has been closed meanwhile; the
// next opening then shows it.
class BetWindow final : public SkinnedWindow<UI::Lobby::UIBetFrame> {
 public:
  static constexpr float rotateTime = 3;       // seconds
  static constexpr float baseRotation = 1080;  // degrees: three turns
  static constexpr int kSlotCount = 8;

  explicit BetWindow(const Arguments& values);
  void Dispose() override;

  // 2 to the power of the spins paid today, at most the largest count.
  static int SpinCost();
  // Offers the gem shop, as for a spin that cannot be paid. No button is bound to it.
  void OnFailed();

 private:
  struct Prize {
    int itemType = 0;
    int count = 0;
  };

  void OnInit() override;
  void OnShown() override;
  void OnHide() override;

  void UpdateBetItemInfoList();
  void RepaintUI();
  void ClaimStoredPrize();

  void OnBetClick();
  void OnCloseClick();
  void OnAddGemClick();
  static bool IsRotating();
  void BetRotation();

  // Once closing starts, prizes are no longer this window's to show.
  void Forget();

  // The wheel has stopped: takes the price and gives the prize, through the wheel's window if one
  // is up. `spun` is null once the window that turned has gone.
  static void delyShow(const Ref<BetWindow>& spun, Prize prize);
  static void OnBetSucceed(const Ref<BetWindow>& window);
  void AfterBetSucceed();

  std::array<BetItemInfo, kSlotCount> betItemInfoList_{};
  float totalWeight_ = 0;
  int randIndex_ = 0;
  // How the prize of a spin is paid: shown and granted while the window is up, stored once closed.
  bool isShowRewardUI_ = false;
  bool isGetItem_ = false;
  int curBetCount_ = 0;
  Tween gt_;
};

// What outlives the wheel's windows: Singleton<BetWheel>().
struct BetWheel {
  // The window that is up.
  Ref<BetWindow> shown;
  // A spin has not yet been paid, perhaps of a window closed meanwhile.
  bool isTurning = false;
};

}  // namespace quib
