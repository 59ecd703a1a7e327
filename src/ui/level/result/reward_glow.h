// The light of the windows that hand out a reward in a level.
#pragma once

#include "framework/engine_names.h"

namespace engine {
class Widget;
}

namespace quib {

// Turning rays at the marker, behind all of its siblings.
void PlayRewardRays(const Widget& marker);
// Confetti at the marker, in front of them.
void PlayRewardBurst(const Widget& marker);

}  // namespace quib
