#include "framework/particles/scene_particle.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/widgets/stage.h"
#include "framework/defs/layer_type.h"

namespace quib {
namespace {

// Effects shrink on screens narrower than this.
constexpr float kNarrowScreenRatio = 9.0f / 16;
constexpr int kOrderWithoutLayer = 5;

}  // namespace

void SceneParticle::OnCreate() {
  particleSystems_ = GetObject().GetAllBelow<ParticleSystem>();
  renders_ = GetObject().GetAllBelow<Renderer>();
  std::erase_if(renders_, [](const Ref<Renderer>& r) { return !r->GetObject().ActiveInScene(); });
  GetObject().SetLayer(LayerType::NoneCollider);
  for (ParticleSystem* system : Systems()) {
    system->GetObject().SetLayer(LayerType::NoneCollider);
    system->autoPlay = false;
  }
  isInited_ = true;
  if (sortingLayerName_.empty()) sortingOrder_ = kOrderWithoutLayer;
  ApplySorting();
  ApplyScreenScale();
}

std::vector<ParticleSystem*> SceneParticle::Systems() const {
  std::vector<ParticleSystem*> systems;
  for (const Ref<ParticleSystem>& system : particleSystems_) {
    if (system) systems.push_back(system.Get());
  }
  return systems;
}

void SceneParticle::SetSortingLayer(bool isFore, bool isFrontTarget) {
  if (isFore) {
    SetSortingLayerName(isFrontTarget ? "ForeEffect" : "Role");
  } else {
    SetSortingLayerName("BackEffect");
  }
}

void SceneParticle::SetSortingLayerName(std::string name) {
  sortingLayerName_ = std::move(name);
  ApplySorting();
}

void SceneParticle::SetSortingOrder(int order) {
  sortingOrder_ = order;
  ApplySorting();
}

void SceneParticle::ApplySorting() {
  for (const Ref<Renderer>& renderer : renders_) {
    if (!renderer) continue;
    renderer->SetSortingLayer(sortingLayerName_);
    renderer->sortingOrder = sortingOrder_;
  }
}

void SceneParticle::ApplyScreenScale() {
  const Vec2 screen = Singleton<Stage>().Root().Size();
  stageScaleFactor_ = std::min(1.0f, screen.x / screen.y / kNarrowScreenRatio);
  SetScaleFactor(scaleFactor_);
}

void SceneParticle::SetScaleFactor(float factor) {
  scaleFactor_ = factor;
  const float scale = stageScaleFactor_ * factor;
  for (ParticleSystem* system : Systems()) system->GetObject().SetLocalScale({scale, scale});
}

float SceneParticle::Duration() const {
  float longest = 0;
  for (const ParticleSystem* system : Systems()) longest = std::max(longest, system->duration);
  return longest;
}

void SceneParticle::Play(int loopCount, Action onComplete) {
  playCallback_ = std::move(onComplete);
  PlayingState = 1;
  LoopCount = loopCount;
  if (!isInited_) return;
  ApplyScreenScale();
  for (ParticleSystem* system : Systems()) {
    system->Stop();
    system->GetObject().SetActive(true);
    system->Play();
  }
  Singleton<Stage>().timers.Add(Duration(), loopCount, {this, &SceneParticle::OnPlayComplete});
}

void SceneParticle::Stop() {
  for (ParticleSystem* system : Systems()) {
    system->Stop();
    system->GetObject().SetActive(false);
  }
  if (isInited_) Singleton<Stage>().timers.Remove({this, &SceneParticle::OnPlayComplete});
  PlayingState = 0;
}

void SceneParticle::Clear() {
  Stop();
  if (!isInited_) return;
  particleSystems_.clear();
  renders_.clear();
  GetObject().Destroy();
}

}  // namespace quib
