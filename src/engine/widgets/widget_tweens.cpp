/*
 * Makes tweens from a getter and a setter on the widget. Position and size use the widget's own
 * setters, so its layout hooks run, while scale, rotation and alpha are written straight to their
 * fields.
 */
#include "engine/widgets/widget_tweens.h"

#include "engine/widgets/progress_bar.h"

namespace engine {
namespace {

template <class T>
Tween TweenField(Widget& widget, T Widget::* field, T to, float seconds) {
  // Both lambdas hold the widget by reference, so they must not run after it is freed.
  return TweenProperty(
      widget, [&widget, field] { return widget.*field; },
      [&widget, field](T value) { widget.*field = value; }, to, seconds);
}

}  // namespace

Tween TweenPosition(Widget& widget, Vec2 to, float seconds) {
  return TweenProperty(
      widget, [&widget] { return widget.Position(); },
      [&widget](Vec2 position) { widget.SetPosition(position); }, to, seconds);
}

Tween TweenSize(Widget& widget, Vec2 to, float seconds) {
  // SetSize also marks the size as given and keeps the anchor point in place at each step.
  return TweenProperty(
      widget, [&widget] { return widget.Size(); }, [&widget](Vec2 size) { widget.SetSize(size); },
      to, seconds);
}

Tween TweenScale(Widget& widget, Vec2 to, float seconds) {
  return TweenField(widget, &Widget::scale, to, seconds);
}

Tween TweenRotation(Widget& widget, float degrees, float seconds) {
  return TweenField(widget, &Widget::rotation, degrees, seconds);
}

Tween TweenAlpha(Widget& widget, float to, float seconds) {
  return TweenField(widget, &Widget::alpha, to, seconds);
}

Tween TweenBar(ProgressBar& bar, float to, float seconds) {
  // Setting the value it already has ends a glide in progress where it stands.
  bar.SetValue(bar.GetValue());
  const Tween tween = TweenValue(bar, bar.GetValue(), to, seconds, [&bar](float value) {
    // Written directly, because SetValue would kill this very tween.
    bar.value_ = value;
    bar.Refresh();
  });
  bar.endGlide_ = Unowned([tween] { tween.Kill(); });
  return tween.SetEase(Ease::Linear);
}

}  // namespace engine
