#pragma once

// What rigs and clips have in common: named animations whose tracks each drive one channel of one
// target. content/anim/README.md has the file format.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/animation/timeline.h"
#include "engine/core/value.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"

namespace engine {

// The placement channels come first. All but `field` are written by these names.
NAMED_ENUM(Channel, x, y, angle, sx, sy, scale, alpha, color, sprite, active, field);

constexpr bool IsPlacement(Channel channel) { return channel <= Channel::scale; }

// How one target differs from its set-up. Lengths are world units.
struct Pose {
  Vec2 offset;
  float turn = 0;
  Vec2 scale{1, 1};
  Color tint;
  // Null leaves the set-up's sprite; otherwise it points into a track, maybe at "no sprite".
  const Asset<Sprite>* sprite = nullptr;
};

struct AnimationTrack {
  // Adds this track's share to a pose; `active` and `field` have none.
  void AddTo(Pose& pose, float time) const;

  std::string target;
  Channel channel = Channel::x;
  std::variant<Track<float>, Track<Color>, Track<Asset<Sprite>>, Track<Value>> keys;
  // For Channel::field.
  std::string className;
  std::string fieldName;
  Origin where;
};

struct Animation {
  std::string name;
  Timeline timeline;
  std::vector<AnimationTrack> tracks;
  Origin where;
};

// Reads an "animations" table; sprite names without a folder are in the file `art`.
std::vector<Animation> ReadAnimations(const Value& table, std::string_view art);
// Null for the empty name; an unknown one fails.
Asset<Sprite> ReadSpriteName(const Value& name, std::string_view art);

}  // namespace engine
