// The reward chests, as the world map and the chest window show them. Their animator has the
// triggers "show" (a wiggle), "fade" (opens and vanishes) and "1" to "3" (rattles and opens).
#pragma once

#include <string>

#include "engine/core/delegate.h"
#include "framework/engine_names.h"

namespace engine {
class Graph;
class Object;
}  // namespace engine

namespace quib {

struct GameConfigLevel;

// Centres the level's chest, 160 pixels wide at scale 1, on the graph. Null when it is not cached.
Ref<Object> PlaceChest(const GameConfigLevel& level, Graph& graph, float scale);

void PlayChest(Object& chest, const std::string& trigger, Action onComplete = {});
// With light and stars. Without a chest it completes at once.
void OpenChest(const Ref<Object>& chest, const std::string& trigger, Action onComplete);

}  // namespace quib
