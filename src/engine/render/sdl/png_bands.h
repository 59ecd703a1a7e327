#pragma once

#include <SDL.h>

#include <functional>
#include <string>

namespace engine {

enum class BandsRead { Whole, NotThisWay, Broken };

// Reads a PNG file a band of rows at a time, in SDL_PIXELFORMAT_ARGB8888, so that a large picture
// need not be held whole beside what it is read into. `begin` has the picture's size before the
// first band, `take` each band, top down, with the index of its first row. Interlaced pictures are
// not read this way, nor what is not a PNG: both give `NotThisWay` before `begin`. `Broken` is a
// picture that fails part way.
BandsRead ReadPngBands(const std::string& file, int bandRows,
                       const std::function<void(int width, int height)>& begin,
                       const std::function<void(SDL_Surface& band, int top)>& take);

}  // namespace engine
