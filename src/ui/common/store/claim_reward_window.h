#pragma once

#include <string>

#include "framework/defs/item_type.h"
#include "framework/window/window_extend.h"
#include "skins/Common/UIClaimRewardFrame.h"
#include "ui/common/pause_unless_paused.h"

namespace quib {

// Shows a reward that was just won. Opened by CLAIM_REWARD with the item type, the value, the
// source and `isDouble`. A plain reward has been granted already; one that a video may double is
// granted here.
class ClaimRewardWindow : public SkinnedWindow<UI::Common::UIClaimRewardFrame> {
 public:
  explicit ClaimRewardWindow(const Arguments& values);

 private:
  void OnInit() override;
  void OnShown() override;
  void OnHide() override;

  void OnClaimClick() { Claim(value_, source_); }
  void OnDoubleClick();
  void Claim(int value, const std::string& source);
  void ShowValue(int value);
  void FlyGems(int amount);
  void CheckHeroPieces() const;

  ItemType type_;
  int value_;
  std::string source_;
  bool isDouble_;
  bool isClaimed_ = false;
  PauseUnlessPaused pause_;
};

}  // namespace quib
