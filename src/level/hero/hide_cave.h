#pragma once

#include "engine/scene/object.h"
#include "framework/engine_names.h"

namespace quib {

// Fades in ("show") or out ("hide") the animator of each cover brick's first child.
void ShowCaveCover(const Object& group, bool show);

// On the hero: fades a hidden cave's cover while the hero is inside. A cave is a group of cover
// bricks; its trigger areas have "hideCave" in their name and lie three levels below the group.
class hideCave final : public Component {
 public:
  // Covers the cave again, as if the hero had left it.
  void resetAll() { SetCount(0); }

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void SetCount(int count);

  // The cave that the hero is in, and how many of its areas the hero touches.
  Ref<Object> grandpa_;
  int count_ = 0;
};

}  // namespace quib
