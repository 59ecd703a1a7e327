/*
 * Draws the share of value in maximum as the bar's width or wipe, with riders and a percent label
 * following. Changes of value, maximum or size end in Refresh, which works from the margins taken
 * in OnConstruct.
 */
#include "engine/widgets/progress_bar.h"

#include <fmt/format.h>

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace engine {

void ProgressBar::SetValue(float value) {
  // Cleared before it is called, so a SetValue from within does not end the glide twice.
  std::exchange(endGlide_, nullptr)();
  value_ = value;
  Refresh();
}

void ProgressBar::SetMax(float max) {
  max_ = max;
  Refresh();
}

void ProgressBar::AddRider(Widget& child) {
  riders_.emplace_back(child);
  Refresh();
}

void ProgressBar::OnConstruct() {
  Panel::OnConstruct();
  bar_ = FindPart("bar");
  if (bar_) {
    // A bar from x 10 to 190 in a width of 200 keeps margins of 10 and 10; at width 300 its full
    // length is 280.
    barLeft_ = bar_->Position().x;
    barRight_ = Size().x - bar_->Box().Max().x;
  }
  Refresh();
}

void ProgressBar::OnResized(Vec2 by) {
  Panel::OnResized(by);
  Refresh();
}

float ProgressBar::ValueAt(float x) const {
  return BarLength() > 0 ? Clamp01((x - barLeft_) / BarLength()) * max_ : 0;
}

void ProgressBar::Refresh() {
  const float share = max_ > 0 && value_ > 0 ? Clamp01(value_ / max_) : 0;
  const Ref<Image> image = bar_.As<Image>();
  if (image && image->wipe != Wipe::None) {
    image->fillAmount = share;
  } else if (bar_) {
    bar_->SetSize({BarLength() * share, bar_->Size().y});
    bar_->SetPosition({barLeft_, bar_->Position().y});
  }
  for (const Ref<Widget>& rider : riders_) {
    if (!rider) continue;
    rider->SetPosition({barLeft_ + BarLength() * share - rider->Size().x / 2, rider->Position().y});
  }
  if (const Ref<Label> percent = FindPart("percent").As<Label>()) {
    percent->SetText(fmt::format("{:.0f}%", share * 100));
  }
}

void Slider::OnPress(const WidgetEvent& touch) { OnDrag(touch); }

bool Slider::OnDrag(const WidgetEvent& touch) {
  const float value = ValueAt(StageToLocal(touch.position).x);
  // A finger that does not change the value raises no event, but the drag is still taken.
  if (value != GetValue()) {
    SetValue(value);
    onChanged(touch);
  }
  return true;
}

}  // namespace engine
