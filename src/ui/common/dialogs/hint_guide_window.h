#pragma once

#include <string>

#include "engine/widgets/button.h"
#include "framework/window/window_extend.h"
#include "skins/Common/UIHintGuideFrame.h"

namespace quib {

// A hand that points at one button until it is tapped; see WinTool::GuideWindowBtn. Unless only
// the hand is asked for, the screen dims and the button is borrowed to stand in front.
class HintGuideWindow : public SkinnedWindow<UI::Common::UIHintGuideFrame> {
 public:
  explicit HintGuideWindow(const Arguments& values);
  void Dispose() override;

 private:
  void OnInit() override;
  void OnUpdate() override;
  void OnHintClick();
  void ReturnButton();
  void KeepTextClearOf(const Rect& button);
  Vec2 HandLanding(const Rect& button) const;

  Ref<Button> hintBtn_;
  std::string hintTxt_;
  bool isPlayHandAni_;
  bool isOnlyHand_;
  Ref<Panel> originParent_;
  int originIndex_;
  Vec2 originPosition_;
};

}  // namespace quib
