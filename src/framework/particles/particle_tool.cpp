#include "framework/particles/particle_tool.h"

#include <algorithm>

#include "engine/animation/object_tweens.h"
#include "engine/render/trail_renderer.h"
#include "engine/widgets/stage.h"

namespace quib::ParticleTool {
namespace {

constexpr Vec2 kBend{-30, -30};

Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
  const Vec2 cubic = (from - to) * 3 + after - before;
  const Vec2 quadratic = before * 2 - from * 5 + to * 4 - after;
  return from + ((cubic * t + quadratic) * t + to - before) * (t / 2);
}

std::vector<Vec2> Spline(const std::vector<Vec2>& points, int smooth) {
  const std::size_t spans = points.size() - 1;
  if (spans == 0) return points;
  const bool closed = points.front() == points.back();
  std::vector<Vec2> controls{closed ? points[spans - 1] : points.front() * 2 - points[1]};
  controls.insert(controls.end(), points.begin(), points.end());
  controls.push_back(closed ? points[1] : points.back() * 2 - points[spans - 1]);

  const std::size_t steps = points.size() * std::max(smooth, 1);
  std::vector<Vec2> samples;
  for (std::size_t step = 0; step <= steps; ++step) {
    const float along = static_cast<float>(step * spans) / static_cast<float>(steps);
    const std::size_t i = std::min(static_cast<std::size_t>(along), spans - 1);
    samples.push_back(CatmullRom(controls[i], controls[i + 1], controls[i + 2], controls[i + 3],
                                 along - static_cast<float>(i)));
  }
  return samples;
}

// Runs even when the effect has just been disposed.
Action Ending(UIParticle& effect, bool dispose, Action onPlayComplete) {
  return {&effect, [&effect, dispose, onPlayComplete = std::move(onPlayComplete)] {
            if (dispose) effect.Dispose();
            onPlayComplete();
          }};
}

}  // namespace

UIParticle& PlayParticle_SetScale(const Ref<Object>& particle, Panel& parent, Vec2 positon,
                                  Vec2 scale, bool autoDestroy, int childIndex,
                                  Action onPlayComplete) {
  auto& effect = NewWidget<UIParticle>(particle, true, scale);
  parent.AddChildAt(effect, childIndex < 0 ? parent.ChildCount() : childIndex);
  effect.SetPosition(positon);
  effect.onPlayComplete.Add(Ending(effect, autoDestroy, std::move(onPlayComplete)));
  return effect;
}

UIParticle& PlayParticle(const Ref<Object>& particle, Panel& parent, Vec2 positon, bool autoDestroy,
                         bool autoScale, int childIndex, Action onPlayComplete) {
  return PlayParticle_SetScale(particle, parent, positon,
                               autoScale ? UIParticle::kUsualScale : Vec2{1, 1}, autoDestroy,
                               childIndex, std::move(onPlayComplete));
}

UIParticle& PlayParticle(const Ref<Object>& particle, Vec2 position, Action onPlayComplete) {
  return PlayParticle(particle, Singleton<Stage>().Root(), position, true, true, -1,
                      std::move(onPlayComplete));
}

void StopParticle(UIParticle& uiParticle) { uiParticle.Dispose(); }

Ref<SceneParticle> PlayParticle(const Ref<Object>& particle, const Ref<Object>& parent,
                                bool isForeEffect, bool isFrontTar) {
  if (!particle || !parent) return nullptr;
  particle->SetParent(parent.Get());
  particle->SetLocalPosition({});
  particle->SetLocalZ(0);
  auto& effect = particle->Add<SceneParticle>();
  effect.SetSortingLayer(isForeEffect, isFrontTar);
  effect.SetScaleFactor(1);
  return effect;
}

Tween FlyParticle(const Ref<Object>& particle, std::vector<Vec2> lstPaths, float duration,
                  Ref<Panel> parent, Action onPlayComplete, Ease ease, int smooth, bool isBend) {
  if (lstPaths.empty()) return {};
  if (!parent) parent = Singleton<Stage>().Root();
  if (lstPaths.size() == 2 && isBend) {
    lstPaths.insert(lstPaths.begin() + 1, Lerp(lstPaths[0], lstPaths[1], 0.5f) + kBend);
  }
  if (lstPaths.size() != 2) lstPaths = Spline(lstPaths, smooth);
  for (Vec2& point : lstPaths) point = parent->StageToLocal(point);

  UIParticle& effect = PlayParticle(particle, *parent, lstPaths.front(), false, true);
  for (const auto& trail : particle->GetAllBelow<TrailRenderer>()) trail->Clear();
  return TweenPath(effect, std::move(lstPaths), duration, {&effect, &UIParticle::SetPosition})
      .SetEase(ease)
      .OnComplete(Ending(effect, true, std::move(onPlayComplete)));
}

}  // namespace quib::ParticleTool
