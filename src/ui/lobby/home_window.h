#pragma once

#include "framework/defs/game_define.h"
#include "framework/window/window_extend.h"
#include "skins/Home/UIHomeFrame.h"

namespace quib {

// The title screen. Play leads to the story the first time, and to the lobby ever after.
class HomeWindow final : public SkinnedWindow<UI::Home::UIHomeFrame> {
 public:
  // The line in the log once Play takes taps.
  static constexpr char kReadyToPlay[] = "Ready to play";

  HomeWindow() { fitType = FitScreen::FullScreen; }

 private:
  void OnInit() override;
  void InitView();
  void InitControl();
  // One crossing of the screen by the hero and the boar; its end starts the next.
  void Ani(bool isTowardRight);
  void AddClickLinstener();
  void OnPlayClick();

  // The frame rate that suits this device.
  static GameDefine::FrameRate GetFPS();
  static void SendAnalytics(GameDefine::FrameRate frameRate);

  bool leaving_ = false;
};

}  // namespace quib
