#include "ui/level/guide/game_guide_window.h"

#include <algorithm>

#include "data/lang/lang_proxy.h"
#include "engine/render/canvas.h"

namespace quib {
namespace {

constexpr float kBubbleScale = 0.775f;
// Stage units kept clear between the bubble and the screen's side.
constexpr float kScreenMargin = 12;
// Skin pixels: the tail stays off the bubble's rounded ends.
constexpr float kTailFromEnd = 70;
// Stage units along the top of the screen that the HUD's buttons and counters take.
constexpr float kHudBand = 100;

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

void GameGuideWindow::OnUpdate() {
  SkinnedWindow::OnUpdate();
  if (ui_ && Parent()) KeepOnScreen(Parent()->Size().x);
}

// The window stays pinned above its sign; near a side of the screen the bubble slides inwards along
// it, and its tail slides back to keep pointing at the sign. Under the HUD's top band it comes
// down, out from under the counters.
void GameGuideWindow::KeepOnScreen(float screenWidth) {
  Group& bubble = *ui_->bubble;
  const Affine toStage = ui_->ToStage();
  const float left = toStage.Point(bubble.Box().Min()).x;
  const float right = toStage.Point(bubble.Box().Max()).x;
  const float top = toStage.Point(bubble.Box().Min()).y;
  bubble.offset.y = std::max(0.f, kHudBand - top) / LengthScale(toStage);
  float push = 0;
  if (left < kScreenMargin) {
    push = kScreenMargin - left;
  } else if (right > screenWidth - kScreenMargin) {
    push = screenWidth - kScreenMargin - right;
  }
  const float slide = push / LengthScale(toStage);
  bubble.offset.x = slide;
  if (const Ref<Widget> tail = ui_->bubbleBody->FindChild("_tail")) {
    const float reach = bubble.Size().x / 2 - kTailFromEnd;
    tail->offset.x = std::clamp(-slide, -reach, reach);
  }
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
