#include "framework/particles/ui_particle.h"

#include "engine/particles/particle_system.h"
#include "engine/widgets/graph.h"
#include "framework/particles/particle_system_tool.h"

namespace quib {

void UIParticleMonitor::OnFirstFrame() {
  if (!autoPlay) Stop();
  duration = ParticleSystemTool::GetParticleSystemTime(GetObject());
  if (duration >= 0) CallAfter(duration, {this, &UIParticleMonitor::OnPlayComplete});
}

void UIParticleMonitor::Play() {
  for (const auto& system : GetObject().GetAllBelow<ParticleSystem>()) system->Play();
}

void UIParticleMonitor::Stop() {
  for (const auto& system : GetObject().GetAllBelow<ParticleSystem>()) system->Stop();
}

UIParticle::UIParticle(Ref<Object> effect, bool autoScale, Vec2 autoSetScale, bool autoPlay)
    : prefabs_(std::move(effect)),
      particleScale_(autoScale ? autoSetScale : Vec2{1, 1}),
      autoPlay_(autoPlay) {
  if (!prefabs_) throw MissingObject("the effect of a UIParticle");
  touchable = false;
  // It has no shape, and so draws nothing but the effect.
  holder_ = NewWidget<Graph>();
  holder_->SetSize({1, 1});
  AddChild(*holder_);
  if (autoPlay_) Play();
}

void UIParticle::SetUp() {
  particle_ = prefabs_;
  particle_->SetLocalScale(particleScale_);
  monitor_ = particle_->Add<UIParticleMonitor>();
  monitor_->autoPlay = autoPlay_;
  monitor_->onPlayComplete = {this, [this] { onPlayComplete(); }};
  holder_->Host(particle_);
}

void UIParticle::Play() {
  if (!monitor_) SetUp();
  monitor_->Play();
}

void UIParticle::Stop() {
  if (monitor_) monitor_->Stop();
}

void UIParticle::SetAutoPlay(bool autoPlay) {
  if (std::exchange(autoPlay_, autoPlay) != autoPlay) autoPlay ? Play() : Stop();
}

void UIParticle::SetScaleLength(float length) {
  if (!particle_) return;
  if (const auto system = particle_->GetBelow<ParticleSystem>()) system->lengthScale = length;
}

void UIParticle::Dispose() {
  onPlayComplete.Clear();
  Panel::Dispose();
}

}  // namespace quib
