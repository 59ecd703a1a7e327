/*
 * Measures and draws the particles that the simulation moves. Survey stores their extent after a
 * step, WorldBounds answers from it, and Draw works out each particle's look from its age without
 * changing the particle. Survey and Draw share the sway and scale settings, so a change to how far
 * a particle is drawn from its position concerns both.
 */
#include <algorithm>

#include "engine/particles/particle_system.h"

namespace engine {
namespace {

constexpr float kSwaysPerSecond = 0.45f;
constexpr float kEverywhere = 1e6f;

// Blends between the two nearest factors. With {0, 1, 0} a life of 0.25 lies at position 0.5 and
// gives 0.5. At a life of 1 the index is already the last, so the next one is held there. An empty
// list changes nothing.
float OverLife(const std::vector<float>& factors, float life) {
  if (factors.empty()) return 1;
  const float position = Clamp01(life) * static_cast<float>(factors.size() - 1);
  const auto index = static_cast<std::size_t>(position);
  return Lerp(factors[index], factors[std::min(index + 1, factors.size() - 1)],
              position - static_cast<float>(index));
}

// From -1 to 1. `phase` counts in turns, so at age 0 a phase of 0.25 gives 1.
float Swing(const Particle& particle, float turnsPerSecond) {
  return std::sin((particle.age * turnsPerSecond + particle.phase) * 2 * kPi);
}

// Of the copies of a point that lie `period` apart, the one nearest to `centre`.
Vec2 NearestCopy(Vec2 point, Vec2 period, Vec2 centre) {
  // `remainder` rounds to the nearest multiple, so the result is within half a period of the
  // centre: 130 with a period of 100 around 0 becomes 30. A period of 0 would give NaN;
  // CheckContent rules that out for `fillsView`.
  const Vec2 away = point - centre;
  return centre + Vec2{std::remainder(away.x, period.x), std::remainder(away.y, period.y)};
}

}  // namespace

void ParticleSystem::Survey() {
  if (particles_.empty()) return;
  float largest = 0;
  // Begins at a real particle, since an empty rectangle at the origin would stretch the extent to
  // there.
  extent_ = Rect::Around(particles_.front().position, {});
  for (const Particle& particle : particles_) {
    extent_ = extent_.Joined(Rect::Around(particle.position, {}));
    largest = std::max(largest, particle.size);
  }
  float reach = 0;
  for (const Asset<Sprite>& sprite : sprites) {
    if (sprite) reach = std::max(reach, sprite->UnitFrame().Size().Length());
  }
  // A sprite's diagonal is used because particles turn. A `lengthScale` below 1 does not shrink
  // the margin, as it leaves the sprite's height alone.
  extent_ = extent_.Grown(reach * largest * std::max(lengthScale, 1.0f) + sway * UnitScale());
}

Rect ParticleSystem::WorldBounds() const {
  if (particles_.empty()) return Rect::Around(GetObject().Position(), {});
  if (fillsView) return Rect{}.Grown(kEverywhere);
  return worldSpace ? extent_ : GetObject().World().Bounds(extent_);
}

void ParticleSystem::Draw(const View& view) const {
  if (sprites.empty()) return;
  const Affine space = InWorldSpace() ? Affine{} : GetObject().DrawnWorld();
  const Paint whole = PaintIn(view);
  const float swayReach = sway * UnitScale();
  for (const Particle& particle : particles_) {
    // The remainder keeps the index valid even if the list of sprites has become shorter since the
    // particle was born.
    const Asset<Sprite>& sprite = sprites[particle.sprite % sprites.size()];
    // A particle whose age and lifetime are both 0 is skipped here too, before the division by its
    // lifetime.
    if (!sprite || particle.age >= particle.lifetime) continue;
    const float life = particle.age / particle.lifetime;

    Vec2 position = particle.position + kRight * (swayReach * Swing(particle, kSwaysPerSecond));
    if (fillsView) position = NearestCopy(position, area, view.worldArea.Centre());
    const float turn = particle.angle + (faceMotion ? particle.velocity.Angle() : 0);
    // Tumbling scales the height between 1 and -1, so the sprite narrows to a line, then shows
    // mirrored.
    const Vec2 shape{faceMotion ? lengthScale : 1, tumble > 0 ? Swing(particle, tumble) : 1};
    const Affine place =
        Affine::Place(position, turn, shape * particle.size * OverLife(sizeOverLife, life));

    Paint paint = whole;
    paint.tint = whole.tint * particle.color;
    paint.tint.a *= OverLife(alphaOverLife, life);
    view.canvas.DrawSprite(*sprite, view.Place(space * place), paint);
  }
}

}  // namespace engine
