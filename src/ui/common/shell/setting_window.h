/*
 * Declares the settings window, which keeps its own copies of the two mute states for drawing its
 * buttons.
 */
#pragma once

#include "framework/defs/game_define.h"
#include "framework/window/window_extend.h"
#include "skins/Common/UISettingFrame.h"

namespace quib {

class SettingWindow : public SkinnedWindow<UI::Common::UISettingFrame> {
 public:
  SettingWindow();

  // No button leads to this one yet.
  void OnRateClick() const;
  void OnSoundClick();
  void OnMusicClick();

 private:
  void OnInit() override;
  void OnShown() override;
  void OnHide() override;

  // Takes only a rate that has a button, which the three in the .cpp file's list do.
  UI::Common::UIBtnFPS& ButtonOf(GameDefine::FrameRate rate) const;
  void SwitchFrameRate(GameDefine::FrameRate rate);
  void ShowFrameRate() const;

  // True while muted.
  bool musicState_ = true;
  // Both flags hold true only until OnInit overwrites them with the sound tool's states.
  bool soundState_ = true;
};

}  // namespace quib
