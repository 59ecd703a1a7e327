#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"

namespace engine {

// Idle widgets, kept by address for reuse.
class WidgetPool {
 public:
  // An idle one, or else a new one; null for an unknown address.
  Ref<Widget> Take(const std::string& url);
  // Takes the widget out of its parent and keeps it for that address.
  void Return(Widget& widget, std::string url);
  // Disposes of the idle widgets.
  void Clear();

 private:
  std::vector<std::pair<std::string, Ref<Widget>>> idle_;
};

// A panel that lines up its showing children.
class List : public Panel {
 public:
  enum class Flow : std::uint8_t { Column, Row, Grid };

  void Dispose() override;
  std::string_view Kind() const override { return "list"; }

  // Appends an instance of `itemUrl`. A reused one is as it was left, listeners included.
  Widget& AddItemFromPool();
  void ReturnItemsToPool();
  // Takes items from the pool, or gives the last ones back.
  void SetItemCount(int count);
  // Happens by itself when the children change, and in every frame.
  void Arrange();

  std::string itemUrl;
  Flow flow = Flow::Column;
  Vec2 gap;
  // Where the items lie while they are smaller than the list.
  Align align = Align::Centre;
  Align verticalAlign = Align::Start;

 protected:
  void OnChildrenChanged() override { Arrange(); }
  void OnResized(Vec2 /*by*/) override { Arrange(); }
  void OnUpdate() override { Arrange(); }

 private:
  WidgetPool pool_;
};

}  // namespace engine
