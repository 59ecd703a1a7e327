/*
 * Draws the index behind the header's random list helpers from the engine's game generator.
 */
#include "varnok/collections_extension.h"

#include "engine/core/engine.h"

namespace varnok::CollectionsExtension {

int RandomIndex(std::size_t count) { return engine::GameRandom().Int(0, static_cast<int>(count)); }

}  // namespace varnok::CollectionsExtension
