#include "ui/level/guide/game_guide_window.h"

#include "data/lang/lang_proxy.h"

namespace quib {
namespace {

constexpr float kBubbleScale = 0.775f;

}  // namespace

GameGuideWindow::GameGuideWindow(const Arguments& values)
    : parame_(values.Get<GameGuideParame>(0)) {
  fitType = FitScreen::FullScreen;
  touchable = false;
  worldPoint = parame_.uiPos;
  // It is a part of the level, so every other window covers it.
  SetSortingOrder(-1);
}

void GameGuideWindow::OnInit() {
  SkinnedWindow::OnInit();
  if (parame_.popupId == static_cast<int>(GuideId::MSG)) {
    ui_->txtContent->SetText(LangProxy::inst().getText(parame_.content));
  }
  ui_->ctrlGameGuide->Select(parame_.popupId);
}

void GameGuideWindow::DoShowAnimation() {
  ui_->scale = {kBubbleScale, kBubbleScale};
  ui_->fadeIn->Play();
  OnShown();
}

void GameGuideWindow::DoHideAnimation() {
  ui_->fadeIn->Stop();
  ui_->fadeout->Play({this, &GameGuideWindow::HideImmediately});
}

}  // namespace quib
