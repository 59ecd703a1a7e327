#pragma once

#include "engine/scene/component.h"
#include "framework/engine_names.h"

namespace quib {

// Tells others whether its object's renderer is on screen.
class ObjectBecame final : public Component {
 public:
  static void Describe(Fields<ObjectBecame>& fields);

  void OnCreate() override;
  void OnBecameVisible() override { Report(true); }
  void OnBecameInvisible() override { Report(false); }

  bool active = false;
  Delegate<bool> ActiveChange;
  bool isActiveOnAwake = false;

 private:
  void Report(bool visible);
};

}  // namespace quib
