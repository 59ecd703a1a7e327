#pragma once

namespace quib {

// Sets which collision layers meet, as at the start of the game. Core does this when it is created;
// the hero switches some of its own pairs while it plays.
void ApplyLayerRules();

}  // namespace quib
