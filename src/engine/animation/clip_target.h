#pragma once

#include <bitset>
#include <span>
#include <string>

#include "engine/animation/animation.h"
#include "engine/scene/object.h"

namespace engine {

class Renderer;

// An object that clips animate. It remembers how the object was, to put back what a clip changed
// once no track holds it any longer.
class ClipTarget {
 public:
  using Tracks = std::span<const AnimationTrack* const>;

  explicit ClipTarget(Object& object);

  // Shows the tracks, all of which are this object's, as they are at `time`. `previousTime` is
  // negative the first time a clip is shown.
  void Show(Tracks tracks, float time, float previousTime);
  // Throws ContentError unless the track can drive the object.
  static void Check(const AnimationTrack& track, const Object& object);

 private:
  using Channels = std::bitset<static_cast<std::size_t>(Channel::field) + 1>;

  // A number that the game may also change while a clip has it.
  struct Shared {
    float Add(float current, float offset);
    float Multiply(float current, float factor);

    float rest = 0;
    float written = 0;
  };

  void Place(const Pose& pose);
  void Dress(const Pose& pose, Channels held, Channels touched);

  Ref<Object> object_;
  Ref<Renderer> renderer_;
  Channels held_;
  Shared x_, y_, angle_, scaleX_, scaleY_;
  Color restColor_;
  Asset<Sprite> restSprite_;
  bool restActive_;
};

}  // namespace engine
