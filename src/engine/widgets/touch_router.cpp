/*
 * Keeps one record per finger from Begin to End, made of widget chains found by hit testing the
 * stage. Move offers a drag to the pressed widgets or else reports roll-overs, and End takes the
 * record out and works out releases and clicks from it. Moves and lifts of a finger without a
 * record do nothing.
 */
#include "engine/widgets/touch_router.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/widgets/stage.h"

namespace engine {
namespace {

bool Holds(const std::vector<Ref<Widget>>& chain, const Ref<Widget>& widget) {
  return std::find(chain.begin(), chain.end(), widget) != chain.end();
}

}  // namespace

TouchRouter::Chain TouchRouter::ChainAt(Vec2 position) const {
  Chain chain;
  for (Widget* widget = stage_->WidgetAt(position).Get(); widget; widget = widget->Parent()) {
    chain.emplace_back(widget);
  }
  return chain;
}

// Any call may dispose of any widget, so each is asked for anew.
void TouchRouter::Send(const Chain& chain, WidgetEvent touch,
                       void (Widget::*hook)(const WidgetEvent&),
                       WidgetListeners Widget::* listeners) {
  for (const Ref<Widget>& widget : chain) {
    touch.sender = widget;
    if (hook && widget) Guarded([&] { (*widget.*hook)(touch); });
    if (listeners && widget) Guarded([&] { (*widget.*listeners)(touch); });
  }
}

void TouchRouter::Begin(int finger, Vec2 position) {
  // A finger that lands again without having lifted first ends its old touch as cancelled, so
  // those widgets are released but not clicked.
  if (fingers_.contains(finger)) End(finger, position, true);
  const Chain chain = ChainAt(position);
  fingers_[finger] = {chain, chain, chain};
  const WidgetEvent touch{nullptr, finger, position};
  Send(chain, touch, &Widget::OnPress, &Widget::onTouchBegin);
  Guarded([&] { stage_->onTouchBegin(touch); });
}

void TouchRouter::Move(int finger, Vec2 position) {
  const auto found = fingers_.find(finger);
  if (found == fingers_.end()) return;
  Finger& held = found->second;
  const WidgetEvent touch{nullptr, finger, position};
  OfferDrag(held, touch);
  if (held.dragging) return;

  const Chain before = std::exchange(held.under, ChainAt(position));
  Chain entered = held.under;
  // Sliding from button A to button B in the same panel leaves only B here, as the panel was
  // already under the finger.
  std::erase_if(entered, [&](const Ref<Widget>& widget) { return Holds(before, widget); });
  for (const Ref<Widget>& widget : entered) {
    // A widget that is left and entered again is listed once, so it gets one onTouchEnd.
    if (!Holds(held.visited, widget)) held.visited.push_back(widget);
  }
  Send(entered, touch, nullptr, &Widget::onRollOver);
}

void TouchRouter::OfferDrag(Finger& finger, const WidgetEvent& touch) {
  // Loops over a copy, because a claim replaces finger.pressed.
  for (const Ref<Widget>& widget : Chain(finger.pressed)) {
    bool claims = false;
    if (widget) Guarded([&] { claims = widget->OnDrag({widget, touch.finger, touch.position}); });
    if (!claims) continue;
    finger.dragging = true;
    // The claimant stays in pressed and is released by End; the others are released now.
    Chain others = std::exchange(finger.pressed, {widget});
    std::erase(others, widget);
    Send(others, touch, &Widget::OnRelease, nullptr);
    return;
  }
}

void TouchRouter::End(int finger, Vec2 position, bool cancelled) {
  // Taken out of the map before any handler runs, so a handler that starts or ends touches cannot
  // disturb this record.
  const auto entry = fingers_.extract(finger);
  if (!entry) return;
  const Finger& lifted = entry.mapped();
  const Chain under = cancelled || lifted.dragging ? Chain() : ChainAt(position);
  // A click needs the widget both pressed and under the lifted finger. This is settled before the
  // handlers run, since they may move widgets.
  Chain clicked = lifted.pressed;
  std::erase_if(clicked, [&](const Ref<Widget>& widget) { return !Holds(under, widget); });

  const WidgetEvent touch{nullptr, finger, position};
  Send(lifted.pressed, touch, &Widget::OnRelease, nullptr);
  Send(lifted.visited, touch, nullptr, &Widget::onTouchEnd);
  Guarded([&] { stage_->onTouchEnd(touch); });
  Send(clicked, touch, &Widget::OnTap, &Widget::onClick);
}

}  // namespace engine
