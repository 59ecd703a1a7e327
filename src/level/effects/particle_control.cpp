/*
 * Gathers the particle systems at and below its object once, at creation, and sends each later
 * show or hide through one method that works on that list and the layer noted with it.
 */
#include "level/effects/particle_control.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/fields.h"

namespace quib {

void ParticleControl::Describe(Fields<ParticleControl>& fields) {
  fields.Add("ShowOnAwake", &ParticleControl::ShowOnAwake);
}
REGISTER_COMPONENT(ParticleControl);

void ParticleControl::OnCreate() {
  particles_ = GetObject().GetAllBelow<ParticleSystem>();
  orgineLayer_ = GetObject().GetLayer();
  ShowHideParticle(ShowOnAwake);
}

void ParticleControl::ShowHideParticle(bool isShow) {
  for (const Ref<ParticleSystem>& system : particles_) {
    if (!system) continue;
    for (Object* object : system->GetObject().Subtree()) {
      // What hangs below a system takes the layer this object had at creation; the system's own
      // object keeps its layer.
      if (object != &system->GetObject()) object->SetLayer(orgineLayer_);
    }
    system->Stop();
    if (isShow) system->Play();
  }
}

void ParticleControl::ShowEffect(const Action& /*complete*/, const EffectArgs& /*args*/) {
  ShowHideParticle(true);
}

void ParticleControl::HideEffect(const Action& /*complete*/, const EffectArgs& /*args*/) {
  ShowHideParticle(false);
}

}  // namespace quib
