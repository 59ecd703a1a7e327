// Emission and motion. particle_drawing.cpp has the look.
#include "engine/particles/particle_system.h"

#include "engine/animation/phase_roster.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// For each system. Births beyond this are dropped, not put off: Emit counts them as paid.
constexpr std::size_t kMostParticles = 1000;
constexpr float kWarmUpStep = 0.1f;

float Drawn(Spread spread) { return CosmeticRandom().Float(spread.x, spread.y); }

std::size_t AnyIndex(std::size_t count) {
  return static_cast<std::size_t>(CosmeticRandom().Int(0, static_cast<int>(count)));
}

}  // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
  fields.Inherit<Renderer>().Inherit<ParticleSettings>();
}
REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::OnCreate() {
  Singleton<PhaseRoster<ParticleSystem, Phase::Particles>>().Join(*this);
}

void ParticleSystem::OnEnable() {
  if (autoPlay) Start();
}

// The clock and the due flags may stay as they are, because Start sets them afresh.
void ParticleSystem::OnDisable() {
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::Play() {
  for (const auto& system : GetObject().GetAllBelow<ParticleSystem>()) {
    // Start does not check this itself, and a disabled system would be left marked as emitting.
    if (system->Enabled() && system->GetObject().ActiveInScene()) system->Start();
  }
}

void ParticleSystem::Stop() {
  for (const auto& system : GetObject().GetAllBelow<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::Clear() {
  for (const auto& system : GetObject().GetAllBelow<ParticleSystem>()) system->particles_.clear();
}

// Sets up a run that Emit then carries out. The clock begins below 0 by the delay and emission
// waits until it reaches 0. Particles left from an earlier run stay.
void ParticleSystem::Start() {
  if (std::exchange(emitting_, true)) return;
  everPlayed_ = true;
  clock_ = -delay;
  owed_ = 0;
  burstDue_ = true;
  warmUpDue_ = prewarm;
}

void ParticleSystem::Advance(float seconds) {
  if (IsPlaying()) {
    // Not in Start: whoever made the object may not have placed it by then.
    if (std::exchange(warmUpDue_, false)) {
      // Long enough for the longest lifetime: 2.5 seconds make 25 steps. Particles are born at the
      // end of a step with age 0, so a single long step would give them all the same age. The
      // delay, if there is one, uses up part of this time.
      const auto steps = static_cast<int>(lifetime.y / kWarmUpStep);
      for (int step = 0; step < steps; ++step) Simulate(kWarmUpStep);
    }
    Simulate(seconds);
    Survey();
  }
  // Outside the block above, since this system may end before those below it and must go on
  // checking. `everPlayed_` spares an object whose system has not started yet.
  if (destroyWhenDone && everPlayed_ && AllOver()) GetObject().Destroy();
}

bool ParticleSystem::AllOver() const {
  if (IsPlaying()) return false;
  const auto systems = GetObject().GetAllBelow<ParticleSystem>();
  return std::none_of(systems.begin(), systems.end(), [](const auto& s) { return s->IsPlaying(); });
}

// The square root of the change in area, so uneven scales are averaged: 2 by 8 gives 4. `abs`
// allows for mirrored objects. In the object's own space the scale is applied when drawing, hence
// 1.
float ParticleSystem::UnitScale() const {
  return worldSpace ? std::sqrt(std::abs(GetObject().World().Determinant())) : 1;
}

// Moves, then removes, then emits, so newborn particles are neither moved nor aged until the next
// step.
void ParticleSystem::Simulate(float seconds) {
  const float fall = gravity * UnitScale() * seconds;
  // Exponential, so the loss does not depend on the frame rate: two steps of half a second keep as
  // much speed as one of a second.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    const Vec2 before = particle.velocity;
    particle.velocity = before * kept + kDown * fall;
    // Uses the mean of the old and new velocity, which is exact under gravity alone. From rest, a
    // gain of 10 over one second moves a particle by 5.
    particle.position += (before + particle.velocity) * (seconds / 2);
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (emitting_) Emit(seconds);
}

void ParticleSystem::Emit(float seconds) {
  // Time within the delay earns nothing. From a clock of -0.25, a step of 0.5 counts as 0.25, so a
  // rate of 8 adds 2 to `owed_` and not 4.
  const float from = std::max(clock_, 0.0f);
  clock_ += seconds;
  if (clock_ < 0) return;
  owed_ += rate * ((loop ? clock_ : std::min(clock_, duration)) - from);
  if (loop && clock_ >= duration) {
    // Keeps the time past the end, so cycles do not drift. The rate was counted before this wrap,
    // so that time is already paid for.
    clock_ = std::fmod(clock_, duration);
    burstDue_ = true;
  }
  // Without a loop or a rate, one step past the delay is enough: the burst below is still emitted,
  // then the system only waits for its particles to die.
  emitting_ = loop || (rate > 0 && clock_ < duration);

  const auto add = [&](float fan) {
    // With `emits` off the clock and the cycles still run, but nothing is born.
    if (emits && particles_.size() < kMostParticles) particles_.push_back(Born(fan));
  };
  const int burstNow = std::exchange(burstDue_, false) ? burst : 0;
  for (int i = 0; i < burstNow; ++i) {
    // Each particle gets its own slice of the fan and lands at random in its middle part. In a
    // burst of 4, the one with i = 1 falls between 0.3 and 0.45.
    add((static_cast<float>(i) + Drawn({0.2f, 0.8f})) / static_cast<float>(burstNow));
  }
  // What is left over waits for the next step: 2.5 gives two particles and leaves 0.5.
  for (; owed_ >= 1; --owed_) add(CosmeticRandom().Fraction());
}

Particle ParticleSystem::Born(float fan) const {
  const Vec2 heading = kRight.Rotated(Lerp(direction.x, direction.y, fan));
  const Vec2 inArea{Drawn({-0.5f, 0.5f}), Drawn({-0.5f, 0.5f})};
  // Braced initialisers run in order, so the order of these members fixes which random number each
  // one gets.
  Particle particle{.position = area * inArea + heading * Drawn(radius),
                    .velocity = heading * Drawn(speed),
                    .lifetime = Drawn(lifetime),
                    .size = Drawn(size) * UnitScale(),
                    .angle = Drawn(angle),
                    .spin = Drawn(spin),
                    .phase = CosmeticRandom().Fraction(),
                    .sprite = AnyIndex(sprites.size())};
  if (!colors.empty()) particle.color = colors[AnyIndex(colors.size())];
  // From here on the particle no longer follows the object. The velocity is turned and scaled but
  // not shifted; the size already has its scale from UnitScale.
  if (worldSpace) {
    const Affine world = GetObject().DrawnWorld();
    particle.position = world.Point(particle.position);
    particle.velocity = world.Vector(particle.velocity);
  }
  return particle;
}

void ParticleSystem::CheckContent() const {
  Renderer::CheckContent();
  // Emit wraps its clock by the duration, and `fmod` by 0 gives NaN.
  if (duration <= 0) throw std::runtime_error("the duration must be above 0");
  // Advance relies on `lifetime.y` being the longest when it warms up.
  if (lifetime.x > lifetime.y) throw std::runtime_error("the shorter lifetime comes first");
  if (sprites.empty() && (rate > 0 || burst > 0)) throw std::runtime_error("there are no sprites");
  if (fillsView && (area.x <= 0 || area.y <= 0))
    throw std::runtime_error("fillsView needs an area");
}

}  // namespace engine
