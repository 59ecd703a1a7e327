#pragma once

#include <string>
#include <vector>

#include "engine/host/display.h"

namespace preview {

struct ComponentStaging {
  // The screen that a component of the design's size is stretched over.
  engine::PixelSize screen;
  // How long transitions have run.
  float seconds = 0;
  float zoom = 1;
  int width = 0;
  engine::Color background;
};

// A subject is "Package/Component", or "Package/*" for all that have a class. After a ":" come,
// separated by commas, pages to select ("state=1", "child/state=on") and transitions to play
// ("show", "child/show"). Throws for anything unknown.
engine::Snapshot DrawComponents(const std::vector<std::string>& subjects,
                                const ComponentStaging& staging);

}  // namespace preview
