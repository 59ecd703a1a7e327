#pragma once

#include <string>

#include "framework/window/window_extend.h"
#include "skins/Common/UIStarLackDialogFrame.h"

namespace quib {

// Offers a level that needs more stars for a video or for gems. Opened with the level's LevelInfo,
// the translated message, and the action that lets the player in.
class StarLackDialogWindow : public SkinnedWindow<UI::Common::UIStarLackDialogFrame> {
 public:
  explicit StarLackDialogWindow(const Arguments& values);

 private:
  void OnInit() override;
  void OnShown() override;
  void OnAdClick();
  void OnGemClick();
  void LetIn();

  int levelId_;
  std::string content_;
  Action onAdCallback_;
};

}  // namespace quib
