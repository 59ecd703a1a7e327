#pragma once

#include <vector>

#include "data/config/level_records.h"
#include "skins/Lobby/UIBoxRewardFrame.h"
#include "ui/level/pausing_window.h"

namespace quib {

// A level's chest on the world map: it opens, offers its rewards once, or multiplied after a
// video, pays them, and then the level is entered. Argument: the level's record.
class BoxRewardWindow final : public PausingWindow<UI::Lobby::UIBoxRewardFrame> {
 public:
  explicit BoxRewardWindow(const Arguments& values);
  void Dispose() override;

 private:
  void OnInit() override;

  void WaitOpenBox();
  void OnBoxOpened();
  void ShowOffer();
  void ShowButtons(bool visible);
  void OnNoAdRewardClick();
  void OnAdRewardClick();
  // Pays every reward once, however often it is asked.
  void CloseSelf(bool afterVideo);
  void ShowRewardAnim(int sum);

  GameConfigLevel level_;
  bool isReward_ = false;
  Ref<Object> boxObj_;
};

}  // namespace quib
