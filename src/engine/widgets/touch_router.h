#pragma once

#include <map>
#include <vector>

#include "engine/widgets/widget.h"

namespace engine {

class Stage;

// Turns each finger's landing, moves and lifting into the events of the widgets under it.
class TouchRouter {
 public:
  explicit TouchRouter(Stage& stage) : stage_(&stage) {}

  void Begin(int finger, Vec2 position);
  void Move(int finger, Vec2 position);
  // A cancelled touch ends like any other, but clicks nothing.
  void End(int finger, Vec2 position, bool cancelled);

 private:
  // A widget and its ancestors, innermost first.
  using Chain = std::vector<Ref<Widget>>;

  struct Finger {
    Chain pressed;  // only the claimant, once the finger is dragging
    Chain under;
    Chain visited;
    bool dragging = false;
  };

  Chain ChainAt(Vec2 position) const;
  void OfferDrag(Finger& finger, const WidgetEvent& touch);
  static void Send(const Chain& chain, WidgetEvent touch, void (Widget::*hook)(const WidgetEvent&),
                   WidgetListeners Widget::* listeners);

  Stage* stage_;
  std::map<int, Finger> fingers_;
};

}  // namespace engine
