#pragma once

// Each of these takes over a particle object that is an instance already.

#include <vector>

#include "engine/animation/tween.h"
#include "framework/particles/scene_particle.h"
#include "framework/particles/ui_particle.h"

namespace quib::ParticleTool {

// In a window; a negative `childIndex` puts it on top.
UIParticle& PlayParticle(const Ref<Object>& particle, Panel& parent, Vec2 positon, bool autoDestroy,
                         bool autoScale, int childIndex = -1, Action onPlayComplete = {});
UIParticle& PlayParticle_SetScale(const Ref<Object>& particle, Panel& parent, Vec2 positon,
                                  Vec2 scale, bool autoDestroy, int childIndex = -1,
                                  Action onPlayComplete = {});
// On top of the whole interface, and disposed at its end.
UIParticle& PlayParticle(const Ref<Object>& particle, Vec2 position, Action onPlayComplete = {});
void StopParticle(UIParticle& uiParticle);

// In the level, at the parent's origin. Null when either object is missing.
Ref<SceneParticle> PlayParticle(const Ref<Object>& particle, const Ref<Object>& parent,
                                bool isForeEffect, bool isFrontTar);

// Flies along a curve through points of the stage, drawn with `smooth` segments a point, and is
// then disposed. `isBend` bows a path of two points. Without points the tween is empty.
Tween FlyParticle(const Ref<Object>& particle, std::vector<Vec2> lstPaths, float duration,
                  Ref<Panel> parent, Action onPlayComplete, Ease ease, int smooth, bool isBend);

}  // namespace quib::ParticleTool
