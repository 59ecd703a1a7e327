// Asking the player's opinion: five stars lead to the store, fewer to a letter.
#pragma once

#include "framework/window/window_extend.h"
#include "skins/Common/UIEmailFrame.h"
#include "skins/Common/UIRateFrame.h"

namespace quib {

void SendFeedbackMail();

class RateWindow : public SkinnedWindow<UI::Common::UIRateFrame> {
 public:
  RateWindow();
  void Dispose() override;

 private:
  void OnInit() override;
  void RoundStarsUp();
  void OnRateClick();
};

class EmailWindow : public SkinnedWindow<UI::Common::UIEmailFrame> {
 public:
  EmailWindow();

 private:
  void OnInit() override;
};

}  // namespace quib
