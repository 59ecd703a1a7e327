#pragma once

#include <span>
#include <vector>

#include "tools/content/art/bitmap.h"

namespace content {

// Where the sprites of one file lie in its atlas pages, in design pixels.
struct AtlasLayout {
  struct Slot {
    int page = 0;
    int x = 0;
    int y = 0;
  };
  std::vector<Slot> slots;  // in the order of the sizes given
  std::vector<PixelBox> pages;
};

// Packs on shelves, with a transparent gap around every sprite. A large sprite gets a page of its
// own, so that it takes memory only while it is shown.
AtlasLayout LayOutAtlas(std::span<const PixelBox> sizes);

}  // namespace content
