#pragma once

#include "framework/window/window_extend.h"
#include "skins/Game/UIGameGuideFrame.h"
#include "world/triggers/guide_zone.h"

namespace quib {

// The bubble over a sign in the level. Argument: a GameGuideParame. The sign closes it.
class GameGuideWindow : public SkinnedWindow<UI::Game::UIGameGuideFrame> {
 public:
  explicit GameGuideWindow(const Arguments& values);

 protected:
  void OnInit() override;
  void DoShowAnimation() override;
  void DoHideAnimation() override;
  void OnUpdate() override;

 private:
  void KeepOnScreen(float screenWidth);

  GameGuideParame parame_;
};

}  // namespace quib
