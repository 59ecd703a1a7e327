/*
 * Declares a toast that can be refilled while open: the constructor and ReShow both pass id, text
 * and seconds through Init.
 */
#pragma once

#include <string>

#include "framework/window/tips_manager.h"
#include "framework/window/window_extend.h"
#include "skins/Common/UITipsFrame.h"

namespace quib {

// A toast. TipsManager opens it and tells it when to leave.
class TipsWindow : public SkinnedWindow<UI::Common::UITipsFrame>, public Toast {
 public:
  explicit TipsWindow(const Arguments& values);

  void Init(int id, std::string content, float duration);
  void ReShow(const Arguments& values) override;
  void PlayHide(Action begin, Action complete) override;

  int Id = 0;

 private:
  void Init(const Arguments& values);
  void OnShown() override;
  void OnUpdate() override;
  void OnHide() override;
  void OnGone();

  std::string content_;
  float duration_ = 0;
  // Engine time of the last Init, from which duration_ is counted.
  double showTime_ = 0;
  // Set by PlayHide and cleared when the exit starts; until it is set, the toast stays even after
  // its duration has passed.
  bool isHide_ = false;
  Action beginHide_;
  Action hideComplete_;
};

}  // namespace quib
