#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"

namespace engine {

template <class T>
class Fields;

// Each particle draws its value between x and y. In content, one number stands for both.
using Spread = Vec2;

// What a particle system emits. Lengths are the object's units, angles degrees, times seconds.
// content/objects/EFFECTS.md has an example.
struct ParticleSettings {
  static void Describe(Fields<ParticleSettings>& fields);

  // --- When ---

  // Starts whenever the system is enabled.
  bool autoPlay = true;
  bool emits = true;
  float delay = 0;
  // The length of one cycle of emission.
  float duration = 1;
  bool loop = false;
  // Starts as if it had been running for a lifetime.
  bool prewarm = false;
  // Particles a second, and at the start of each cycle.
  float rate = 0;
  int burst = 0;
  // The object is destroyed once this system and all below it are over.
  bool destroyWhenDone = false;

  // --- Where ---

  // Particles start anywhere in this box, and then `radius` along their direction.
  Vec2 area;
  Spread radius;
  // A burst fans out evenly over this.
  Spread direction{0, 360};
  // Particles stay where they were emitted when the object moves on.
  bool worldSpace = false;
  // For weather: `area` repeats over the whole world, wherever the object is.
  bool fillsView = false;

  // --- Motion ---

  Spread lifetime{1, 1};
  Spread speed;
  // Downward acceleration.
  float gravity = 0;
  // The share of its speed that a particle loses a second, compounded.
  float drag = 0;
  // How far particles drift from side to side.
  float sway = 0;
  Spread angle;
  Spread spin;
  // Turns a second about the particle's long axis, like falling paper.
  float tumble = 0;
  // The sprite's x axis points along the flight, and is scaled by `lengthScale`.
  bool faceMotion = false;
  float lengthScale = 1;

  // --- Look ---

  // Each particle takes one of the sprites and one of the colours.
  std::vector<Asset<Sprite>> sprites;
  std::vector<Color> colors;
  // 1 is the sprite's own size.
  Spread size{1, 1};
  // Factors at even steps from birth to death.
  std::vector<float> sizeOverLife;
  std::vector<float> alphaOverLife;
};

}  // namespace engine
