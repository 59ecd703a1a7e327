#pragma once

#include "engine/scene/object_template.h"
#include "framework/engine_names.h"

namespace quib {

class AnimControllor;
class EffectControllor;

// A flag. From its first touch on, the hero comes back here. Its Renderer is on the same object.
class MapItemRecordPoint final : public Component {
 public:
  static void Describe(Fields<MapItemRecordPoint>& fields);

  void OnTriggerEnter(Collider& other) override;
  void CheckContent() const override;

  Ref<EffectControllor> effectControllor;
  Ref<AnimControllor> anim;
  Asset<ObjectTemplate> effect;
  // It has been touched.
  bool isActive = false;

 private:
  void Play(const std::string& animation, const Action& complete) const;
};

}  // namespace quib
