#pragma once

#include <string_view>

namespace engine {
class Widget;
}

namespace quib {

// Plays a cached effect at the marker's centre, among its siblings; by default in front of them.
void PlayEffectAt(std::string_view effect, const engine::Widget& marker, bool autoScale,
                  int childIndex = -1);

}  // namespace quib
