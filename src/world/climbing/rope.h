#pragma once

#include <optional>
#include <string>

#include "engine/render/material.h"
#include "engine/tilemap/map_object.h"
#include "framework/messages/msg_type.h"
#include "level/items/item_base.h"

namespace engine {
class HingeJoint;
class Renderer;
class SpriteRenderer;
}  // namespace engine

namespace quib {

class Hero;

// Hangs from its origin. The hero grabs it by touch, swings it with the direction keys, and jumps
// off.
class ItemRope final : public ItemBase, public ICustomActor {
 public:
  // What the map says of the rope. Its length is `height` all the same.
  struct Info {
    const std::string& Height() const { return height; }

    std::string height;
  };

  static void Describe(Fields<ItemRope>& fields);

  void Init(TmxObject& mapObject, const MapProperties& props) override;
  void MoveOut(float /*height*/) override {}
  // Fits the sprite and the collider to `height`.
  void Resize();
  void OnCreate() override;

  Material material;
  Ref<Renderer> renderer;
  // Its object carries the body and the hinge.
  Ref<SpriteRenderer> ropeRoot;
  int height = 5;           // tiles
  float rotateSpeed = 150;  // degrees a second
  float MaxAngel = 60;      // degrees at which the push would be spent
  Info info;

 private:
  void Init() override;
  void CustomUpdate() override;
  void HandleTriggerEnter(Collider& other) override;
  void HandGamePadDown(std::optional<MsgSubType> key);
  void SetHeroLeaving() { isHeroLeaving_ = false; }
  void UpdateRope();
  void LetHeroGo();
  void SwingToRest();

  Ref<HingeJoint> hs_;
  Ref<HingeJoint> heroHs_;
  Ref<Body> rg_;
  Ref<Hero> hingeHero_;
  bool isHeroLeaving_ = false;
  // The player's push still has an effect.
  bool enableMove_ = true;
};

}  // namespace quib
