#pragma once

#include "engine/scene/object.h"
#include "framework/engine_names.h"

namespace engine {
class Renderer;
}

namespace quib {

// The thread from this object down to a spider. It goes when the spider does.
class spiderLine final : public Component {
 public:
  static void Describe(Fields<spiderLine>& fields);

  void OnCreate() override;

  Ref<Object> spider;

 private:
  void OnFrame() override;

  Ref<Renderer> renderer_;
};

}  // namespace quib
