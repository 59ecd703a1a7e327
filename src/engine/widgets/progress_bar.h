#pragma once

#include "engine/widgets/panel.h"

namespace engine {

class Tween;

// Shows a value from 0 to a maximum by the width or the wipe of its child "bar". A label "percent"
// shows it as text. See widget_tweens.h for a value that glides.
class ProgressBar : public Panel {
 public:
  std::string_view Kind() const override { return "progress"; }

  float GetValue() const { return value_; }
  // Kept as it is given; only the picture is clamped. Ends a glide.
  void SetValue(float value);
  float Max() const { return max_; }
  void SetMax(float max);

  // The child's centre follows the end of the bar.
  void AddRider(Widget& child);

 protected:
  void OnConstruct() override;
  void OnResized(Vec2 by) override;
  // The value that belongs to this x of its own space, within the range.
  float ValueAt(float x) const;

 private:
  friend Tween TweenBar(ProgressBar& bar, float to, float seconds);

  void Refresh();
  float BarLength() const { return Size().x - barLeft_ - barRight_; }

  Ref<Widget> bar_;
  std::vector<Ref<Widget>> riders_;
  float barLeft_ = 0;  // the full bar's margins
  float barRight_ = 0;
  float value_ = 0;
  float max_ = 100;
  Action endGlide_;
};

// A bar whose value a finger sets.
class Slider : public ProgressBar {
 public:
  Slider() { solid = true; }
  std::string_view Kind() const override { return "slider"; }

  // A finger changed the value.
  WidgetListeners onChanged;

 protected:
  void OnPress(const WidgetEvent& touch) override;
  bool OnDrag(const WidgetEvent& touch) override;
};

}  // namespace engine
