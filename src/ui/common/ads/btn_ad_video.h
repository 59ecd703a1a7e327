#pragma once

#include "skins/Common/UIBtnAdVideo.h"

namespace UI::Common {

// Gives gems for a video, wherever a layout places it.
class UIBtnAdVideo : public UIBtnAdVideoBase {
 public:
  void Dispose() override;

 private:
  void OnPlaced() override;
  void OnAdsStateChange();
};

}  // namespace UI::Common
