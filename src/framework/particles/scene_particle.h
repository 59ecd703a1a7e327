#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "framework/engine_names.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace quib {

// Added to a particle object in the level: sorts it, scales it, and plays it with a completion.
class SceneParticle : public Component {
 public:
  void SetSortingLayer(bool isFore, bool isFrontTarget);
  // `onComplete` runs every Duration(), `loopCount` times; 0 is without end.
  void Play(int loopCount, Action onComplete = {});
  void Stop();
  // Stops it and destroys its object.
  void Clear();
  // The longest cycle of its systems.
  float Duration() const;

  float ScaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor);
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);
  const std::string& SortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name);

  void OnCreate() override;

  // -1 at first, 1 after Play, 0 after Stop.
  int PlayingState = -1;
  int LoopCount = 0;

 private:
  std::vector<ParticleSystem*> Systems() const;
  void ApplySorting();
  void ApplyScreenScale();
  void OnPlayComplete() { playCallback_(); }

  std::vector<Ref<ParticleSystem>> particleSystems_;
  std::vector<Ref<Renderer>> renders_;
  std::string sortingLayerName_ = "Role";
  int sortingOrder_ = 0;
  float stageScaleFactor_ = 1;
  float scaleFactor_ = 1;
  Action playCallback_;
  bool isInited_ = false;
};

}  // namespace quib
