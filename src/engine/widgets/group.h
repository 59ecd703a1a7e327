#pragma once

#include <vector>

#include "engine/widgets/widget.h"

namespace engine {

// A box that some of its siblings belong to. They are anchored in it and move, hide, fade, turn
// and scale with it, but stay children of the panel, with positions in the panel's space.
class Group : public Widget {
 public:
  std::string_view Kind() const override { return "group"; }

  std::vector<Widget*> Members() const;
  Ref<Widget> FindMember(std::string_view memberName) const;

 protected:
  void OnMoved(Vec2 by) override;
  void OnResized(Vec2 by) override;
};

}  // namespace engine
