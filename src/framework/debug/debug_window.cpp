/*
 * Draws a window made of controls and turns touches and wheel movement into presses, scrolling and
 * dragging. Place sets the area and hooks up drawing and input; the handlers then ask Controls()
 * for a new list, so a scroll offset has to live behind the pointer that the derived class
 * supplies. Layout is in debug pixels: kToScreen scales it when drawing, and incoming positions
 * are divided by kScale.
 */
#include "framework/debug/debug_window.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/render/canvas.h"
#include "engine/render/compositor.h"
#include "engine/render/fonts.h"

namespace quib {
namespace {

using Kind = DebugControl::Kind;

constexpr float kScale = DebugWindow::kDesignPixelsPerDebugPixel;
constexpr Affine kToScreen{{kScale, 0}, {0, kScale}, {}};
constexpr float kDragThreshold = 16;
constexpr float kWheelNotch = 120;
constexpr float kCornerRadius = 10;
constexpr float kTextInset = 16;
constexpr float kFrameWidth = 3;
constexpr float kTickSize = 28;

constexpr Color kWindowColor = Color::FromRgb(0x1c1826, 0.94f);
constexpr Color kWellColor = Color::FromRgb(0x0d0b13);
constexpr Color kButtonColor = Color::FromRgb(0x453d5c);

void Fill(Canvas& canvas, const Rect& area, Color color) {
  canvas.FillRoundedRect(area, kCornerRadius, kToScreen, {color});
}

void DrawScrollBar(Canvas& canvas, const DebugControl& box) {
  const Rect& view = box.area;
  // Content that fits gets no bar, which also keeps the divisor below above zero.
  if (!box.scroll || box.contentHeight <= view.height) return;
  const float width = DebugWindow::kScrollBarWidth;
  // The thumb is to the view as the view is to the content, but at least as long as it is wide. A
  // view of 400 over content of 1600 gives a length of 100, and an offset of 600 out of 1200 puts
  // it halfway along its 300 of travel.
  const float length = std::max(width, view.height * view.height / box.contentHeight);
  const float travel = Clamp01(*box.scroll / (box.contentHeight - view.height));
  const Rect thumb{view.Max().x - width, view.y + (view.height - length) * travel, width, length};
  Fill(canvas, thumb.Grown(-kCornerRadius), kButtonColor);
}

void DrawControl(Canvas& canvas, const DebugControl& control) {
  const Rect& area = control.area;
  const TextStyle style{.size = control.fontSize, .color = control.color};
  const float centred = area.Centre().x - Singleton<Fonts>().Width(control.text, style) / 2;
  float textX = area.x + kTextInset;
  switch (control.kind) {
    case Kind::Box:
    case Kind::Field:
      Fill(canvas, area, kWellColor);
      DrawScrollBar(canvas, control);
      break;
    case Kind::Button:
      // Equal channels mean a grey title, and their shared value serves as brightness: 0.5 halves
      // the button's colour, while WithAlpha keeps it opaque.
      if (control.color.r == control.color.g && control.color.g == control.color.b) {
        // A dimmed title dims its button too.
        Fill(canvas, area, (kButtonColor * control.color.r).WithAlpha(1));
      } else {
        // A coloured title, a warning, reads best on the dark of a well, inside a rim of its
        // colour.
        Fill(canvas, area, control.color);
        Fill(canvas, area.Grown(-kFrameWidth), kWellColor);
      }
      [[fallthrough]];
    case Kind::CentredLabel: textX = centred; break;
    case Kind::Toggle:
      Fill(canvas, Rect::Around({textX + kTickSize / 2, area.Centre().y}, {kTickSize, kTickSize}),
           control.checked ? control.color : kButtonColor);
      textX += kTickSize + kTextInset;
      break;
    case Kind::Label: break;
  }
  constexpr float kHalfCapitalHeight = 0.38f;  // In ems.
  canvas.DrawText(control.text, {textX, area.Centre().y + style.size * kHalfCapitalHeight}, style,
                  kToScreen, {});
}

}  // namespace

Vec2 DebugWindow::ScreenSize() { return Singleton<Screen>().Size() / kScale; }

void DebugWindow::Place(const Rect& area, bool modal) {
  area_ = area;
  modal_ = modal;
  Singleton<Compositor>().Overlay(OverlayPass::Console).Add({this, &DebugWindow::Draw});
  Singleton<Input>().Capture(*this,
                             {.onTouch = {this, &DebugWindow::OnTouch},
                              .onKey = {},
                              .area = modal ? std::nullopt : std::optional(kToScreen.Bounds(area)),
                              .onWheel = {this, &DebugWindow::OnWheel},
                              .onText = {this, &DebugWindow::OnText}});
}

void DebugWindow::OnTouch(const Touch& touch) {
  const Vec2 point = touch.position / kScale;
  if (touch.phase == TouchPhase::Began) {
    touchedAt_ = lastTouch_ = point;
    dragging_ = false;
  }
  // Once past the threshold, a touch stays a drag until the next one begins, so returning to the
  // start does not make it a press.
  dragging_ |= Distance(point, touchedAt_) > kDragThreshold;

  if (dragging_) {
    // lastTouch_ advances only during a drag, so the first step includes the distance covered
    // below the threshold.
    const Vec2 moved = point - std::exchange(lastTouch_, point);
    // The box is looked up where the touch began, so a drag that leaves it goes on scrolling it.
    // The offset moves against the finger: dragging up by 20 adds 20. A window moves only if no
    // box took the drag.
    if (Scroll(touchedAt_, -moved.y) || !allowDrag || modal_) return;
    const Vec2 room = ScreenSize() - area_.Size();
    Place({Clamp(area_.x + moved.x, 0.0f, room.x), Clamp(area_.y + moved.y, 0.0f, room.y),
           area_.width, area_.height});
  } else if (touch.phase == TouchPhase::Ended) {
    // The list needs a name of its own, because the iterator and the handler it leads to live in
    // it. The point of release decides which control is pressed.
    const std::vector<DebugControl> controls = Controls();
    const auto pressed = std::ranges::find_if(controls, [&](const DebugControl& control) {
      return control.onPress && control.area.Contains(point) &&
             control.clip.value_or(control.area).Contains(point);
    });
    if (pressed != controls.end()) pressed->onPress();
  }
}

void DebugWindow::OnWheel(Vec2 position, float notches) {
  // One positive notch lowers the offset by 120 debug pixels, towards the top of the content.
  Scroll(position / kScale, -notches * kWheelNotch);
}

// The offset stays between 0 and the height that does not fit: content of 900 in a box of 400
// stops at 500, and shorter content stays at 0. A box already at its limit still counts as
// scrolled.
bool DebugWindow::Scroll(Vec2 point, float by) {
  for (const DebugControl& box : Controls()) {
    if (!box.scroll || !box.area.Contains(point)) continue;
    *box.scroll =
        Clamp(*box.scroll + by, 0.0f, std::max(0.0f, box.contentHeight - box.area.height));
    return true;
  }
  return false;
}

void DebugWindow::Draw(Canvas& canvas) {
  if (modal_) {
    canvas.FillRect(area_, kToScreen, {kWindowColor});
  } else {
    Fill(canvas, area_, frameColor);
    // Opaque, because the frame's colour fills the whole area beneath and would otherwise show
    // through; only the rim of 3 is left visible.
    Fill(canvas, area_.Grown(-kFrameWidth), kWindowColor.WithAlpha(1));
  }
  for (const DebugControl& control : Controls()) {
    canvas.PushClip(control.clip.value_or(control.area), kToScreen);
    DrawControl(canvas, control);
    canvas.PopClip();
  }
}

}  // namespace quib
