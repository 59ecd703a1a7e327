#pragma once

#include "engine/core/named_enum.h"
#include "framework/engine_names.h"

namespace engine {
class Object;
struct Collision;
}  // namespace engine

namespace quib {

// The way a contact pushes the object that is told of it. So what is stood on reads BOTTOM, and
// what stands on it, or is butted from below, reads TOP.
NAMED_ENUM(CONTRACT_DIR, NONE, TOP, BOTTOM, LEFT, RIGHT);

namespace Physics2DHelper {

CONTRACT_DIR GetContractDir(const Collision& collision, const Object* own = nullptr);
// More generous with stomps: given the monster, any touch by a falling hero above its feet is one.
CONTRACT_DIR GetContractDirOnMonster(const Collision& collision, const Object* own = nullptr);

}  // namespace Physics2DHelper
}  // namespace quib
