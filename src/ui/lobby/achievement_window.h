#pragma once

#include <vector>

#include "framework/window/window_extend.h"
#include "skins/Lobby/UIAchievementFrame.h"
#include "skins/Lobby/UIAchievementItem.h"

namespace quib {

// Every achievement with its progress and reward, earned ones first, each paid once when its
// collect button is tapped.
class AchievementWindow : public SkinnedWindow<UI::Lobby::UIAchievementFrame> {
 public:
  AchievementWindow();
  void Dispose() override;

 private:
  void OnInit() override;
  void OnShown() override;
  void InitModel();
  void InitControl();
  void RepaintUI();
  void Paint(UI::Lobby::UIAchievementItem& item, int key) const;
  void PaintTotals() const;

  void OnBtnCloseClick();
  void OnBtnCollectClick(int position);

  std::vector<Ref<UI::Lobby::UIAchievementItem>> items_;
};

}  // namespace quib
