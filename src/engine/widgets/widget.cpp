/*
 * Holds what widgets have in common: ownership, layout, placement, hit testing and drawing.
 * AdoptWidget enters a widget in a table of owners, and Dispose moves it from there to the engine.
 * HitTest and Draw both build on ToParent, so touches land where the widget is drawn.
 */
#include "engine/widgets/widget.h"

#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/canvas.h"
#include "engine/widgets/group.h"
#include "engine/widgets/stage.h"

namespace engine {
namespace {

struct LiveWidgets {
  std::unordered_map<const Widget*, std::shared_ptr<Widget>> all;
};

Vec2 ParentSize(const Widget& widget) {
  return widget.Parent() ? widget.Parent()->Size() : Singleton<Stage>().Root().Size();
}

}  // namespace

Widget& AdoptWidget(Widget* made) {
  // The second argument becomes the owning shared_ptr, so the widget must come from new and be
  // adopted once.
  Singleton<LiveWidgets>().all.emplace(made, made);
  return *made;
}

void Widget::Dispose() {
  // The flag is set before anything else, so a Dispose made from within this one returns here.
  if (std::exchange(disposing_, true)) return;
  RemoveFromParent();
  MarkDestroyed();
  if (auto entry = Singleton<LiveWidgets>().all.extract(this)) {
    Engine::Current().FreeLater(std::move(entry.mapped()));
  }
}

void Widget::RemoveFromParent() {
  if (parent_) parent_->RemoveChild(*this);
}

void Widget::SetSortingOrder(int order) {
  sortingOrder_ = order;
  if (parent_) parent_->AddChild(*this);
}

void Widget::SetPosition(Vec2 position) {
  const Vec2 by = position - position_;
  position_ = position;
  if (by != Vec2{}) OnMoved(by);
}

void Widget::SetSize(Vec2 size) {
  sizeWasGiven_ = true;
  Resize(size);
}

void Widget::Resize(Vec2 size) {
  const Vec2 by = size - size_;
  if (by == Vec2{}) return;
  size_ = size;
  // Keeps the anchor point still: growing from 100 to 140 wide with anchor 0.5 moves the left edge
  // 20 to the left.
  SetPosition(position_ - by * anchor);
  OnResized(by);
}

void Widget::FollowFrame(Vec2 growth) {
  // With anchor 0.5 and stretch 1, growth of 200 moves the box right by 100, then Resize moves it
  // back by 100 and widens it by 200, so the left edge stays put.
  SetPosition(position_ + growth * anchor);
  Resize(size_ + growth * stretch);
}

Rect Widget::Frame() const { return group_ ? group_->Box() : Rect::Between({}, ParentSize(*this)); }

void Widget::FillParent() {
  stretch = {1, 1};
  SetSize(ParentSize(*this));
  // Comes last, because resizing moves the box by its anchor.
  SetPosition({});
}

void Widget::CentreInParent() {
  anchor = {0.5f, 0.5f};
  SetPosition((ParentSize(*this) - size_) / 2);
}

Affine Widget::Pose() const {
  const Vec2 centre = position_ + size_ * pivot;
  // Read from the right: the pivot goes to the origin, is scaled and turned there, and returns
  // with the offset added.
  const Affine own = Affine::Place(centre + offset, rotation, scale) * Affine::Place(-centre);
  return group_ ? group_->Pose() * own : own;
}

Affine Widget::ToParent() const { return Pose() * Affine::Place(position_); }

Affine Widget::ToStage() const {
  if (!parent_) return ToParent();
  // The scroll is taken off in the parent's own space, before the parent's placement applies.
  return parent_->ToStage() * Affine::Place(-parent_->ScrollPosition()) * ToParent();
}

bool Widget::Showing() const {
  return visible && hidingControllers_ == 0 && (!group_ || group_->Showing());
}

void Widget::SetEnabled(bool enabled) {
  greyed = !enabled;
  touchable = enabled;
}

void Widget::SetOnStage(bool onStage) {
  onStage_ = onStage;
  if (onStage) Guarded([&] { onAddedToStage(); });
}

Widget* Widget::HitTest(Vec2 point) {
  if (!Showing()) return nullptr;
  // One untouchable group, at whatever depth, is enough to refuse the touch.
  for (const Widget* holder = this; holder; holder = holder->group_.Get()) {
    if (!holder->touchable) return nullptr;
  }
  const Affine place = ToParent();
  // A scale of zero gives a place that cannot be inverted.
  return place.Determinant() == 0 ? nullptr : HitSelf(place.Inverse().Point(point));
}

Widget* Widget::HitSelf(Vec2 point) {
  const bool takesTouches = solid || !onClick.Empty() || !onTouchBegin.Empty() ||
                            !onTouchEnd.Empty() || !onRollOver.Empty();
  return takesTouches && Rect::Between({}, size_).Contains(point) ? this : nullptr;
}

void Widget::Draw(Canvas& canvas, const Affine& parentPlace, const Paint& parentPaint) const {
  if (!Showing()) return;
  Paint paint = parentPaint;
  for (const Widget* holder = this; holder; holder = holder->group_.Get()) {
    // Groups multiply: alpha 0.5 in a group of 0.5 draws at 0.25 of the parent's tint.
    paint.tint.a *= Clamp01(holder->alpha);
    paint.greyed = paint.greyed || holder->greyed;
  }
  const Affine place = parentPlace * ToParent();
  if (paint.tint.a > 0 && place.Determinant() != 0) DrawSelf(canvas, place, paint);
}

}  // namespace engine
