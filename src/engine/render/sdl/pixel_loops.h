#pragma once

#include <SDL.h>

namespace engine {

// The compositor's own loops for its commonest work, eight pixels at a time, where its library
// pays about a microsecond a call before the first pixel and blends four at a time. Each gives
// the library's pixels to the bit. They need the processor's 256-bit integer instructions; on a
// processor without them the compositor leaves everything to the library.
namespace pixel_loops {

bool Available();

// Lays `count` pixels whose colours are multiplied by their opacity over those of `onto`.
void BlendRow(Uint32* onto, const Uint32* from, int count);

}  // namespace pixel_loops
}  // namespace engine
