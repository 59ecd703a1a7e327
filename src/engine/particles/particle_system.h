#pragma once

#include <span>
#include <vector>

#include "engine/particles/particle_settings.h"
#include "engine/render/renderer.h"

namespace engine {

// In the object's space, or the world's when the settings say so.
struct Particle {
  Vec2 position;
  Vec2 velocity;
  float age = 0;
  float lifetime = 0;
  float size = 1;
  float angle = 0;
  float spin = 0;
  // Sets swaying and tumbling particles apart, in turns.
  float phase = 0;
  std::size_t sprite = 0;
  Color color;
};

// Emits, moves and draws particles, on the cosmetic random stream. Play, Stop and Clear also reach
// the systems below its object. Disabling it stops and clears it.
class ParticleSystem final : public Renderer, public ParticleSettings {
 public:
  static void Describe(Fields<ParticleSystem>& fields);

  // Starts emitting from the beginning, unless it is emitting already.
  void Play();
  // Stops emitting; the particles live on.
  void Stop();
  void Clear();
  // Emitting, or with particles left.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }

  std::span<const Particle> Particles() const { return particles_; }
  void SetParticles(std::vector<Particle> particles) { particles_ = std::move(particles); }

  // Called every frame while the component is live.
  void Advance(float seconds);

  Rect WorldBounds() const override;
  void Draw(const View& view) const override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void CheckContent() const override;

 private:
  bool InWorldSpace() const { return worldSpace || fillsView; }
  // World units to one of the settings' units, where particles do not share the object's space.
  float UnitScale() const;
  void Start();
  void Simulate(float seconds);
  void Emit(float seconds);
  // `fan` is the particle's place in the spread of directions, from 0 to 1.
  Particle Born(float fan) const;
  // Measures `extent_`.
  void Survey();
  bool AllOver() const;

  std::vector<Particle> particles_;
  Rect extent_;
  // Seconds into the cycle; negative during the delay.
  float clock_ = 0;
  // The fraction of a particle that the rate has built up.
  float owed_ = 0;
  bool emitting_ = false;
  bool burstDue_ = false;
  bool warmUpDue_ = false;
  bool everPlayed_ = false;
};

}  // namespace engine
