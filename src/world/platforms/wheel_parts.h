#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "framework/engine_names.h"

// What the turning platforms share.
namespace quib {

// The first object of that name at or below `root`, at any depth; or null.
inline Ref<Object> FindPart(Object& root, std::string_view name) {
  for (Object* object : root.Subtree()) {
    if (object->name == name) return object;
  }
  return nullptr;
}

// Degrees. The step from arm to arm is a whole number, so seven arms leave a wider last gap.
inline float ArmAngle(int arm, int armCount) {
  const int step = 360 / armCount;
  return static_cast<float>(arm * step);
}

}  // namespace quib
