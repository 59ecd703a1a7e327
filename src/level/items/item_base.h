#pragma once

#include <string_view>

#include "framework/defs/item_type.h"
#include "level/objects/custom_object.h"

namespace engine {
class Animator;
}

namespace quib {

class AnimateEvent;

// Something the hero picks up or takes hold of, lying in the map or hidden in a brick.
class ItemBase : public CustomPhysics2DObject {
 public:
  static constexpr char ANIM_TRIGGER_OUT[] = "out";
  static constexpr char ANIM_TRIGGER_HIT[] = "hit";
  static constexpr char ANIM_TRIGGER_MOVE[] = "move";

  static void Describe(Fields<ItemBase>& fields);

  // Only an active item reacts to contacts; its collider follows.
  bool IsActived() const { return isActived_; }
  void SetIsActived(bool actived);

  // Sets an animator trigger. The callbacks replace those of the animation before.
  void PlayAnim(std::string_view animName, Action onFinish = {}, Action onSpecial = {});
  // Comes out of the brick that has just activated it.
  virtual void MoveOut(float height) = 0;

  ItemType itemType = ItemType::NONE;
  int starIndex = 0;

 protected:
  void Init() override;

  Ref<AnimateEvent> animEvent;
  Ref<Animator> animator;

 private:
  bool isActived_ = false;
};

}  // namespace quib
