#pragma once

#include "engine/core/named_enum.h"

namespace engine {

// After the first two, each family comes as In, Out, InOut.
NAMED_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
           OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint,
           InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack,
           InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce);

// How far a change has come after the share `t` of its time: exactly 0 up to 0, exactly 1 from 1.
float Eased(Ease ease, float t);

}  // namespace engine
