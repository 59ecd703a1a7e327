#pragma once

#include <vector>

#include "level/items/item_base.h"

namespace engine {
class BoxCollider;
class SpriteRenderer;
}  // namespace engine

namespace quib {

// A vine that grows out of a brick, whose centre is its origin, and lifts the hero to its top.
class ItemRattan final : public ItemBase {
 public:
  static void Describe(Fields<ItemRattan>& fields);

  // A vine without height stays hidden.
  void MoveOut(float height) override;

  Ref<SpriteRenderer> RattanHead;
  // Copied for every segment below the head.
  Ref<SpriteRenderer> RattanBody;
  // Stops the climbing hero.
  Ref<BoxCollider> headerBox;
  float growTime = 1;

 private:
  struct RattanMoveInfo {
    Ref<SpriteRenderer> sprite;
    float targetHeight = 0;
  };

  void Init() override;
  void CustomUpdate() override;
  void HandleTriggerEnter(Collider& other) override;
  void HandleCollisionEnter(const Collision& collision, CONTRACT_DIR side) override;
  Routine WaitForGrowUp();
  void PlaceSegments(float grownShare);
  void FitTrigger();

  // The head first.
  std::vector<RattanMoveInfo> RattanDir_;
  float growLength_ = 0;
  float growSpeed_ = 0;
  bool hasHero_ = false;
};

// Grows the vine on its object when the level starts, where there is no brick to do it.
class PlantedVine final : public CustomObject {
 public:
  static void Describe(Fields<PlantedVine>& fields);

  // Of the whole vine, the segment at the origin included.
  float height = 0;

 private:
  void Init() override;
};

}  // namespace quib
