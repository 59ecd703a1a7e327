#pragma once

#include "framework/window/window_extend.h"
#include "skins/Preload/UIPreloadFrame.h"

namespace quib {

// The loading screen: asset cache, logo, map templates, the Common package and the scene "Main",
// each step started by the end of the one before; then the home window.
class PreloadWindow final : public SkinnedWindow<UI::Preload::UIPreloadFrame> {
 public:
  PreloadWindow() { fitType = FitScreen::FullScreen; }

 private:
  static constexpr float TWEEN_DURATION = 0.01f;

  void OnInit() override;
  void OnShown() override;

  void SetProgressBar(float progress, bool isAnim, const Action& onComplete = {});
  // Brings the bar up to date with the two halves of the work.
  void CheckProgress(bool isAnim, const Action& onComplete = {});

  void PreloadCache();
  void OnPreloadCache();
  void PreloadLogo();
  void PreloadTemplate();
  void OnTemplateLoadComplete();
  void PreLoadCommonPackage();
  void LoadUIResComplete();
  void LoadScence();
  static Routine WaitForMainScene(Ref<PreloadWindow> window);
  void EnterGame();

  float sceneProgress_ = 0;
  float resProgress_ = 0;
  bool isLoadingFinish_ = false;
  bool isStartingGame_ = false;
};

}  // namespace quib
