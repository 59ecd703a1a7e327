#pragma once

#include "engine/core/named_enum.h"

namespace quib {

// Why something died; every kill message carries one.
NAMED_ENUM(DeathType, none, monster, fall, timeOut, trap, hero, bullet);

}  // namespace quib
