#pragma once

#include "level/objects/custom_object.h"

namespace quib {

class MoveController;
class RotateController;

// A plank that spins on an axle, which travels along a post.
class TrapRotationBridge final : public CustomObject {
 public:
  NAMED_MEMBER_ENUM(Type, SHORT, LONG);

  static void Describe(Fields<TrapRotationBridge>& fields);

  // Finds the parts below this object.
  void Reset();

  // Which of the two planks spins.
  Type type = Type::SHORT;
  Ref<RotateController> rotateController;

 private:
  void Init() override;

  Ref<Object> platformShort_;
  Ref<Object> platformLong_;
  Ref<MoveController> moveController_;
};

}  // namespace quib
