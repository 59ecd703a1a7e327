#pragma once

#include "engine/scene/object.h"
#include "engine/widgets/panel.h"
#include "framework/engine_names.h"

namespace engine {
class Graph;
}

namespace quib {

// Sits on a particle object in a window and reports when it has played once.
class UIParticleMonitor : public Component {
 public:
  void Play();
  void Stop();

  void OnFirstFrame() override;

  // Known from the first frame; negative for an effect that loops, and so never completes.
  float duration = 0;
  bool autoPlay = true;
  Action onPlayComplete;

 private:
  void OnPlayComplete() { onPlayComplete(); }
};

// A particle object among a window's children. Disposing it destroys the object.
class UIParticle : public Panel {
 public:
  // Shows a world unit as 100 pixels, like the level does.
  static constexpr Vec2 kUsualScale{100, 100};

  UIParticle(Ref<Object> effect, bool autoScale, Vec2 autoSetScale = kUsualScale,
             bool autoPlay = true);
  void Dispose() override;

  void Play();
  void Stop();
  bool AutoPlay() const { return autoPlay_; }
  void SetAutoPlay(bool autoPlay);
  void SetScaleLength(float length);
  // Null until it is first played.
  Ref<Object> particle() const { return particle_; }

  Event<> onPlayComplete;

 private:
  void SetUp();

  Ref<Object> prefabs_;
  Ref<Object> particle_;
  Ref<Graph> holder_;
  Ref<UIParticleMonitor> monitor_;
  Vec2 particleScale_;
  bool autoPlay_;
};

}  // namespace quib
