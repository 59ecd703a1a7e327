/*
 * Hands the thread's material its two ends in each frame, the top from this object and the bottom
 * from the spider, and hides the renderer while the spider is gone or inactive.
 */
#include "world/monsters/spider_line.h"

#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

namespace quib {
namespace {

// Of the thread's sprite, unscaled.
constexpr float kHalfLength = 0.32f;

}  // namespace

void spiderLine::Describe(Fields<spiderLine>& fields) { fields.Add("spider", &spiderLine::spider); }
REGISTER_COMPONENT(spiderLine);

void spiderLine::OnCreate() {
  renderer_ = GetObject().Require<Renderer>();
  OnFrame();
}

void spiderLine::OnFrame() {
  renderer_->SetEnabled(spider && spider->ActiveInScene());
  if (!spider) return;
  // At y 5 with a scale of 10, the top is 5 + 3.2 = 8.2.
  const float top = GetObject().Position().y + GetObject().LocalScale().y * kHalfLength;
  renderer_->material.Set("_SpiderTop", top);
  renderer_->material.Set("_SpiderPos", spider->Position().y);
}

}  // namespace quib
