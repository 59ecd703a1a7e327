/*
 * Lists the particle settings by name, so that they can be read as the fields of a component.
 */
#include "engine/particles/particle_settings.h"

#include "engine/scene/fields.h"

namespace engine {

// ParticleSystem::Describe takes this whole list over through Inherit, so a setting added here
// needs no second entry there. The strings are the names by which the fields are known, apart from
// the C++ members: renaming a member leaves them as they are, while changing a string affects
// content that uses it. The order follows the header's groups: when, where, motion, look.
void ParticleSettings::Describe(Fields<ParticleSettings>& fields) {
  fields.Add("autoPlay", &ParticleSettings::autoPlay)
      .Add("emits", &ParticleSettings::emits)
      .Add("delay", &ParticleSettings::delay)
      .Add("duration", &ParticleSettings::duration)
      .Add("loop", &ParticleSettings::loop)
      .Add("prewarm", &ParticleSettings::prewarm)
      .Add("rate", &ParticleSettings::rate)
      .Add("burst", &ParticleSettings::burst)
      .Add("destroyWhenDone", &ParticleSettings::destroyWhenDone)
      .Add("area", &ParticleSettings::area)
      .Add("radius", &ParticleSettings::radius)
      .Add("direction", &ParticleSettings::direction)
      .Add("worldSpace", &ParticleSettings::worldSpace)
      .Add("fillsView", &ParticleSettings::fillsView)
      .Add("lifetime", &ParticleSettings::lifetime)
      .Add("speed", &ParticleSettings::speed)
      .Add("gravity", &ParticleSettings::gravity)
      .Add("drag", &ParticleSettings::drag)
      .Add("sway", &ParticleSettings::sway)
      .Add("angle", &ParticleSettings::angle)
      .Add("spin", &ParticleSettings::spin)
      .Add("tumble", &ParticleSettings::tumble)
      .Add("faceMotion", &ParticleSettings::faceMotion)
      .Add("lengthScale", &ParticleSettings::lengthScale)
      .Add("sprites", &ParticleSettings::sprites)
      .Add("colors", &ParticleSettings::colors)
      .Add("size", &ParticleSettings::size)
      .Add("sizeOverLife", &ParticleSettings::sizeOverLife)
      .Add("alphaOverLife", &ParticleSettings::alphaOverLife);
}

}  // namespace engine
