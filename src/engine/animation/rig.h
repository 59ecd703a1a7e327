#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/resources/resources.h"

namespace engine {

// A cut-out figure and its animations. content/anim/README.md has the format.
struct Rig {
  static constexpr std::string_view kExtension = ".rig";

  // A bone, or a part that hangs on one. Its set-up placement is relative to its parent.
  struct Node {
    std::string name;
    std::size_t parent = 0;
    Vec2 position;
    float angle = 0;
    Vec2 scale{1, 1};
    Asset<Sprite> sprite;
    Color color;
  };

  struct Motion {
    Animation animation;
    // The node that each track drives.
    std::vector<std::size_t> nodes;
  };

  // Throws ContentError.
  explicit Rig(const Value& source);
  static Asset<Rig> Load(const std::string& path);

  // Null when there is none of that name.
  const Motion* Find(std::string_view name) const;
  // One pose a node; without a motion, the set-up pose.
  std::vector<Pose> PoseAt(const Motion* motion, float time) const;
  // From each node's space to the figure's.
  std::vector<Affine> Place(const std::vector<Pose>& poses) const;

  // The root, the other bones with parents first, then the parts from back to front.
  std::vector<Node> nodes;
  std::size_t firstPart = 0;
  std::vector<Motion> motions;
  float mixSeconds = 0.1f;
  // Around the set-up pose, in world units.
  Rect bounds;
};

}  // namespace engine
