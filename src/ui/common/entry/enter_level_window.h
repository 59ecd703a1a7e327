#pragma once

#include <vector>

#include "data/config/level_records.h"
#include "data/progress/level_info.h"
#include "framework/window/window_extend.h"
#include "skins/Common/UIEnterLevelFrame.h"
#include "ui/common/entry/boost_rows.h"

namespace quib {

// The door to every level: it takes the vitality and changes to the loading window. Opened with the
// level's LevelInfo and whether an interstitial is due at the start.
class EnterLevelWindow : public SkinnedWindow<UI::Common::UIEnterLevelFrame> {
 public:
  explicit EnterLevelWindow(const Arguments& values);
  void Dispose() override;

 private:
  void OnInit() override;
  void OnUpdate() override;
  void InitButtons();
  void InitView();
  bool IsPlayAllowed() const;
  static bool IsPlayFree();
  void ShowCountdown();
  void OnPlay();
  void BurstVitality();
  void LeaveForLevel();
  void OnUserClose();

  LevelInfo level_;
  const GameConfigLevel& levelConfig_;
  bool isShowLevelStartAd_;
  // The short layout, without boosts, which every level gets.
  bool isBeginner_ = true;
  BoostRows boosts_;
  std::vector<ItemCollectInfo> autoUseItems_;
};

}  // namespace quib
