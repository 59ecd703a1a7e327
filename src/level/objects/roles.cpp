/*
 * Registers two empty marker components, which matter by their presence alone.
 */
#include "level/objects/roles.h"

#include "engine/scene/fields.h"

namespace quib {

REGISTER_COMPONENT(ICanHitByBullet);
REGISTER_COMPONENT(IgnoreHitByBullet);

}  // namespace quib
