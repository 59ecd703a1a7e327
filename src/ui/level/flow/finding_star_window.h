#pragma once

#include "framework/window/window_extend.h"
#include "skins/Lobby/UIFindingStarFrame.h"

namespace quib {

// Sells the arrow that points to the next star, for gems or a video.
class FindingStarWindow : public SkinnedWindow<UI::Lobby::UIFindingStarFrame> {
 public:
  FindingStarWindow();

 protected:
  void OnInit() override;

 private:
  void Buy();
  void Activate();
};

}  // namespace quib
