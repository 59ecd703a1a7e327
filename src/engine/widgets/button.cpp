/*
 * Fingers and shown presses share one path: a finger count and a countdown, which ShowPressedPage
 * turns into the page of "pressed" and a depth. OnUpdate lets the countdown and the depth run out,
 * and DrawSelf turns the depth into a smaller, darker and lower picture. Taps, real or from Press,
 * end in OnTap, which changes the selection as the mode allows.
 */
#include "engine/widgets/button.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/host/input.h"
#include "engine/render/canvas.h"
#include "engine/widgets/controller.h"
#include "engine/widgets/stage.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kPressedShade = 0.9f;
constexpr float kRiseSeconds = 0.09f;
constexpr float kShownPressSeconds = 0.15f;

}  // namespace

Button::Button()
    : pressed_(&AddController("pressed", "no yes")),
      selected_(&AddController("selected", "no yes")) {
  solid = true;
}

bool Button::Selected() const { return selected_->SelectedIndex() == 1; }

void Button::SetSelected(bool selected) {
  selected_->Select(selected ? 1 : 0);
  if (!selectedIcon_.empty()) ShowIcon();
}

void Button::SetSelectedIcon(std::string url) {
  selectedIcon_ = std::move(url);
  ShowIcon();
}

// The selected icon stands in only when there is one; otherwise the plain icon stays in both
// states.
void Button::ShowIcon() {
  ShowIconAt(Selected() && !selectedIcon_.empty() ? selectedIcon_ : Icon());
}

void Button::ShowPress() {
  shownPressSeconds_ = kShownPressSeconds;
  ShowPressedPage();
}

void Button::Press() {
  ShowPress();
  const WidgetEvent touch{*this, Touch::kMouse, LocalToStage(Size() / 2)};
  OnTap(touch);
  onClick(touch);
}

// Going down is immediate, as the depth jumps to 1; only coming up takes time, in OnUpdate.
void Button::ShowPressedPage() {
  const bool down = fingers_ > 0 || shownPressSeconds_ > 0;
  if (down) depth_ = 1;
  pressed_->Select(down ? 1 : 0);
}

void Button::OnUpdate() {
  shownPressSeconds_ = std::max(0.0f, shownPressSeconds_ - Time().delta);
  // This must come before ShowPressedPage, which puts the depth back to 1 while the button is
  // held. Once let go, it loses a third in a frame of 0.03 seconds.
  depth_ = std::max(0.0f, depth_ - Time().delta / kRiseSeconds);
  ShowPressedPage();
}

void Button::OnPress(const WidgetEvent& touch) {
  Panel::OnPress(touch);
  ++fingers_;
  ShowPressedPage();
}

void Button::OnRelease(const WidgetEvent& touch) {
  Panel::OnRelease(touch);
  --fingers_;
  ShowPressedPage();
}

void Button::OnTap(const WidgetEvent& touch) {
  Singleton<Stage>().onButtonTap();
  // A selected radio button stays selected, and onChanged is not raised.
  if (mode == Mode::Push || (mode == Mode::Radio && Selected())) return;
  SetSelected(!Selected());
  onChanged(touch);
}

// Only the picture sinks: the touch area stays where the finger found it.
void Button::DrawSelf(Canvas& canvas, const Affine& place, const Paint& paint) const {
  if (depth_ == 0 || sink == 0) {
    Panel::DrawSelf(canvas, place, paint);
    return;
  }
  const float size = Lerp(1.0f, kPressedScale, depth_);
  const float shade = Lerp(1.0f, kPressedShade, depth_);
  Paint shaded = paint;
  shaded.tint = paint.tint * Color{shade, shade, shade, 1};
  // Half of the lost size goes on each side, so the picture shrinks about its centre: fully down,
  // 100 by 40 with a sink of 4 starts at (2.5, 5).
  const Vec2 corner = Size() * ((1 - size) / 2) + Vec2{0, sink * depth_};
  Panel::DrawSelf(canvas, place * Affine::Place(corner, 0, {size, size}), shaded);
}

}  // namespace engine
