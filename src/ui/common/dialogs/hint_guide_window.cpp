#include "ui/common/dialogs/hint_guide_window.h"

#include <algorithm>

#include "data/lang/lang_proxy.h"
#include "engine/widgets/widget_tweens.h"

namespace quib {
namespace {

// In front of the skin's background, behind its hand.
constexpr int kButtonIndex = 1;
constexpr float kHandSeconds = 1;
// Design pixels kept between the hint's words and the button that it points at.
constexpr float kTextGap = 16;
// Where the finger's tip is in the hand's skin, and how far inside the button's lower right corner
// it lands.
constexpr Vec2 kFingerTip{40, 40};
constexpr Vec2 kTipInset{16, 16};

}  // namespace

HintGuideWindow::HintGuideWindow(const Arguments& values)
    : hintBtn_(values.Get<Ref<Button>>(0)),
      hintTxt_(values.Get<std::string>(1)),
      isPlayHandAni_(values.Get<bool>(2)),
      isOnlyHand_(values.Get<bool>(3)),
      originParent_(hintBtn_->Parent()),
      originIndex_(originParent_->IndexOf(*hintBtn_)),
      originPosition_(hintBtn_->Position()) {
  modal = !isOnlyHand_;
  fitType = FitScreen::FullScreen;
}

void HintGuideWindow::OnInit() {
  SkinnedWindow::OnInit();
  const Vec2 corner = ui_->StageToLocal(originParent_->LocalToStage(originPosition_));
  if (!isOnlyHand_) {
    ui_->AddChildAt(*hintBtn_, kButtonIndex);
    hintBtn_->SetPosition(corner);
  }
  hintBtn_->onClick.Add({this, &HintGuideWindow::OnHintClick});
  ui_->hintText->SetText(LangProxy::inst().getText(hintTxt_));
  const Rect button{corner.x, corner.y, hintBtn_->Size().x, hintBtn_->Size().y};
  KeepTextClearOf(button);
  const Vec2 landing = HandLanding(button);
  ui_->comHand->SetPosition(isPlayHandAni_ ? ui_->hintGroup->Position() : landing);
  if (isPlayHandAni_) TweenPosition(*ui_->comHand, landing, kHandSeconds).SetLoops(kLoopForever);
}

// The finger touches the button by its lower right corner, so that the hand hides none of what the
// button shows; where the hand would leave the screen there, it lands on the upper left corner.
Vec2 HintGuideWindow::HandLanding(const Rect& button) const {
  const Vec2 byLowerRight = button.Max() - kTipInset - kFingerTip;
  const Vec2 handEnd = byLowerRight + ui_->comHand->Size();
  if (handEnd.x <= ui_->Size().x && handEnd.y <= ui_->Size().y) return byLowerRight;
  return button.Min();
}

// The words move aside, or else below the button, rather than lie over it.
void HintGuideWindow::KeepTextClearOf(const Rect& button) {
  Label& text = *ui_->hintText;
  const Rect words =
      Rect::Around(text.Position() + text.Size() / 2, text.TextSize()).Grown(kTextGap);
  if (!words.Overlaps(button)) return;
  const float toRight = button.Max().x - words.x;
  const float toLeft = button.x - words.Max().x;
  Vec2 by{0, button.Max().y - words.y};
  if (words.Max().x + toRight <= ui_->Size().x) {
    by = {toRight, 0};
  } else if (words.x + toLeft >= 0) {
    by = {toLeft, 0};
  }
  text.SetPosition(text.Position() + by);
}

// Nothing else could end a hint whose button has lost its window.
void HintGuideWindow::OnUpdate() {
  SkinnedWindow::OnUpdate();
  if (!hintBtn_ || !originParent_) Close();
}

void HintGuideWindow::OnHintClick() {
  ReturnButton();
  Close();
}

void HintGuideWindow::ReturnButton() {
  if (!hintBtn_ || !originParent_ || originParent_ == hintBtn_->Parent()) return;
  originParent_->AddChildAt(*hintBtn_, std::min(originIndex_, originParent_->ChildCount()));
  hintBtn_->SetPosition(originPosition_);
}

void HintGuideWindow::Dispose() {
  ReturnButton();
  SkinnedWindow::Dispose();
}

}  // namespace quib
