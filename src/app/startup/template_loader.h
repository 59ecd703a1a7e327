#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/routine.h"
#include "framework/engine_names.h"

namespace quib {

// Loads the map templates and parses them on worker threads. Progress, from 0 to 1, is reported on
// the main thread, and never after `onComplete`. A missing or damaged template counts as done.
Routine LoadMapTemplates(Delegate<float> onProgress, Action onComplete);

}  // namespace quib
