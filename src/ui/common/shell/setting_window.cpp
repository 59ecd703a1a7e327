/*
 * Shows and changes the music, the sound and the frame rate, and offers the feedback mail. The
 * mute states are copied from the sound tool when the window is set up, and from then on a click
 * flips the copy, the button's page and the tool together. The frame rate has no copy here: the
 * buttons are drawn from Quality after each change.
 */
#include "ui/common/shell/setting_window.h"

#include <array>

#include "data/config/game_config.h"
#include "data/lang/lang_proxy.h"
#include "data/player/rate_model.h"
#include "engine/host/settings.h"
#include "framework/analytics/analytics_tool.h"
#include "framework/audio/sound_tool.h"
#include "framework/save/quality.h"
#include "ui/common/common_url.h"
#include "ui/common/shell/feedback_windows.h"
#include "ui/common/shell/window_ads.h"

namespace quib {
namespace {

using GameDefine::FrameRate;

// Clicks are attached and pages are set by walking this list, so a rate missing from it would have
// a button that does nothing here.
constexpr std::array kFrameRates = {FrameRate::Low, FrameRate::Medium, FrameRate::High};

}  // namespace

SettingWindow::SettingWindow() {
  modal = fadeWhenShow = fadeWhenHide = true;
  fitType = FitScreen::FullScreen;
}

void SettingWindow::OnInit() {
  SkinnedWindow::OnInit();
  musicState_ = SoundTool::inst().IsMusicMute();
  soundState_ = SoundTool::inst().IsSoundMute();
  ui_->btnLanguage->SetIcon(CommonUrl(LangueModel::inst().langueCode));
  // It only shows the language, so it takes no touch, but keeps its flag's colours.
  ui_->btnLanguage->touchable = false;
  ui_->verTxt->SetText(LangProxy::inst().getText(GameDefine::CONFIG_CONSTANT().TXT_LB_Version, "s",
                                                 Singleton<Settings>().version));
  // Page 1 is the muted look.
  ui_->btnMusic->ctrlState->Select(musicState_ ? 1 : 0);
  ui_->btnSound->ctrlState->Select(soundState_ ? 1 : 0);
  ShowFrameRate();

  ui_->btnReturn->onClick.Add({this, &SettingWindow::Close});
  ui_->btnMusic->onClick.Add({this, &SettingWindow::OnMusicClick});
  ui_->btnSound->onClick.Add({this, &SettingWindow::OnSoundClick});
  ui_->btnContect->onClick.Add(&SendFeedbackMail);
  for (const FrameRate rate : kFrameRates) {
    ButtonOf(rate).onClick.Add({this, [this, rate] { SwitchFrameRate(rate); }});
  }
}

UI::Common::UIBtnFPS& SettingWindow::ButtonOf(FrameRate rate) const {
  const std::array buttons = {ui_->btnFpsLow, ui_->btnFpsMedium, ui_->btnFpsHigh};
  // The value of the rate is the index, so the buttons above must stand in the order of the enum's
  // values. at() throws for a value beyond 2.
  return *buttons.at(static_cast<std::size_t>(rate));
}

void SettingWindow::SwitchFrameRate(FrameRate rate) {
  // Sent before the new rate is set, while Quality::Get() still gives the old one; afterwards both
  // entries would name the same rate.
  AnalyticsTool::EventBuild("Frame_Rate_Switch",
                            {{"current_frame_rate", EnumName(Quality::Get())},
                             {"target_frame_rate", GameDefine::FrameRateDic(rate)}});
  Quality::Set(rate);
  ShowFrameRate();
}

void SettingWindow::ShowFrameRate() const {
  // Goes over each button, so that the one chosen before also returns to its other page.
  for (const FrameRate rate : kFrameRates) {
    ButtonOf(rate).ctrlState->Select(rate == Quality::Get() ? "chosen" : "other");
  }
}

void SettingWindow::OnShown() {
  SkinnedWindow::OnShown();
  ShowWindowAds(windowId());
}

void SettingWindow::OnHide() {
  HideWindowAds(windowId());
  SkinnedWindow::OnHide();
}

void SettingWindow::OnRateClick() const { RateModel::inst().GotoRate(EnumName(windowId())); }

void SettingWindow::OnSoundClick() {
  soundState_ = !soundState_;
  ui_->btnSound->ctrlState->Select(soundState_ ? 1 : 0);
  // The switch takes no value, so the flag and the tool agree only because they started equal and
  // each click flips both once.
  SoundTool::inst().SwitchSoundMute();
}

void SettingWindow::OnMusicClick() {
  musicState_ = !musicState_;
  ui_->btnMusic->ctrlState->Select(musicState_ ? 1 : 0);
  SoundTool::inst().SwitchMusicMute();
}

}  // namespace quib
