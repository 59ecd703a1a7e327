#pragma once

#include <deque>
#include <optional>

#include "framework/window/window_extend.h"
#include "skins/Common/UIAchievementTipsFrame.h"

namespace quib {

// Stays over every window and announces each achievement as it is earned, one after another.
class AchievementTipsWindow : public SkinnedWindow<UI::Common::UIAchievementTipsFrame> {
 public:
  AchievementTipsWindow();

 private:
  void OnInit() override;
  // The earned achievement's key; a collection sends none.
  void OnAchievementComplate(std::optional<int> key);
  void ShowTips();
  void RepaintUI();

  // The front one is on screen.
  std::deque<int> idQueue_;
};

}  // namespace quib
