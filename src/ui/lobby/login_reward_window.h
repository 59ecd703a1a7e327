#pragma once

#include <array>

#include "framework/window/window_extend.h"
#include "skins/Lobby/UILoginRewardFrame.h"

namespace quib {

// Seven days of gifts, one to take each day: a first week whose pieces make hero 1, and another
// ladder that every later week repeats.
class LoginRewardWindow final : public SkinnedWindow<UI::Lobby::UILoginRewardFrame> {
 public:
  static constexpr int kDays = 7;

  explicit LoginRewardWindow(const Arguments& values);
  void Dispose() override;

 private:
  void OnInit() override;
  void OnUpdate() override;

  void RepaintWindow();
  void SetTodayItem(const Ref<UI::Lobby::UIGameRewardItem>& item);
  void OnRewardClick();
  void OnCloseClick();

  // The days of the first week's list and of the later weeks', found once: a hint that points at
  // a day holds its button elsewhere meanwhile.
  using Days = std::array<Ref<UI::Lobby::UIGameRewardItem>, kDays>;
  std::array<Days, 2> days_;
  int dayIndex_ = 0;
  // The gift that a tap takes now; null once today's is taken.
  Ref<UI::Lobby::UIGameRewardItem> todayItem_;
};

}  // namespace quib
