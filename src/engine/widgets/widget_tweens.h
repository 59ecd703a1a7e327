#pragma once

// Ready-made tweens of a widget. Each starts from the value it has when its delay is over.

#include "engine/animation/tween.h"
#include "engine/widgets/widget.h"

namespace engine {

class ProgressBar;

Tween TweenPosition(Widget& widget, Vec2 to, float seconds);
Tween TweenSize(Widget& widget, Vec2 to, float seconds);
Tween TweenScale(Widget& widget, Vec2 to, float seconds);
Tween TweenRotation(Widget& widget, float degrees, float seconds);
Tween TweenAlpha(Widget& widget, float to, float seconds);
// Linear. The bar's next glide or SetValue kills it.
Tween TweenBar(ProgressBar& bar, float to, float seconds);

}  // namespace engine
