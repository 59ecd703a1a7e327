#pragma once

#include "engine/tilemap/map_object.h"
#include "level/objects/custom_object.h"
#include "level/objects/roles.h"

namespace engine {
class SpriteRenderer;
}

namespace quib {

// A strip down a rock face, from its origin. A hero who jumps at it clings, and can jump again.
class TriggerWall final : public CustomPhysics2DObject, public ICustomActor, public IReplaceObj {
 public:
  static void Describe(Fields<TriggerWall>& fields);

  // The open air is on its right.
  bool isFaceRight() const { return GetObject().LocalScale().x > 0; }
  // Fits the collider and the sprites to `height`.
  void Resize() const;

  void Init(TmxObject& /*mapObject*/, const MapProperties& /*props*/) override {}
  void ReplaceObj(Object& replaced, Object& replacement) override;

  // Tiles.
  int height = 5;
  Ref<SpriteRenderer> headerSprite;
  Ref<SpriteRenderer> bodySprite;
  Ref<SpriteRenderer> tailSprite;

 private:
  void Init() override {}
  void HandleTriggerEnter(Collider& other) override;
  void HandleTriggerStay(Collider& other) override;
  void HandleTriggerExit(Collider& other) override;
  bool IsFacedBy(const Collider& other) const;
};

}  // namespace quib
