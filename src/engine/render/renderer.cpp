/*
 * Holds what renderers share: the view they are drawn through, their final paint, and two answers
 * worked out when first asked for and then kept, namely the rank of the sorting layer and whether
 * a Hosted component stands above. Whatever changes the ground for an answer has to reset it. A
 * Hosted component gathers the live renderers below it and has the compositor draw them in order.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/host/settings.h"
#include "engine/render/compositor.h"
#include "engine/scene/fields.h"

namespace engine {

View::View(Canvas& target, const Affine& worldOnScreen, const Paint& overAll)
    : canvas(target),
      worldToScreen(worldOnScreen),
      worldArea(worldOnScreen.Inverse().Bounds(target.VisibleArea())),
      paint(overAll) {}

void Renderer::Describe(Fields<Renderer>& fields) {
  fields.Add("color", &Renderer::color)
      .Add("sortingLayer", &Renderer::sortingLayer_, &Renderer::ForgetLayerRank)
      .Add("sortingOrder", &Renderer::sortingOrder)
      .Add("material", &Renderer::material);
}

Renderer::Renderer() { Singleton<Compositor>().Enrol(*this); }

void Renderer::SetSortingLayer(std::string_view name) {
  sortingLayer_ = name;
  ForgetLayerRank();
}

void Renderer::CheckContent() const {
  const auto& layers = Singleton<Settings>().sortingLayers;
  if (std::find(layers.begin(), layers.end(), sortingLayer_) == layers.end()) {
    throw std::runtime_error("unknown sorting layer \"" + sortingLayer_ + "\"");
  }
}

Paint Renderer::PaintIn(const View& view) const {
  return {color * material.color * view.paint.tint, material.additive || view.paint.additive,
          view.paint.greyed};
}

bool Renderer::IsHosted() {
  if (hosting_ == Hosting::Unknown) {
    const Ref<Hosted> host = GetObject().GetAbove<Hosted>();
    hosting_ = host && host->Live() ? Hosting::Hosted : Hosting::InWorld;
  }
  return hosting_ == Hosting::Hosted;
}

// -1 stands for not yet known. An unlisted layer takes the rank of "Default"; if that is not
// listed either, the rank is the number of layers, behind them all.
int Renderer::LayerRank() {
  if (layerRank_ < 0) {
    const auto& layers = Singleton<Settings>().sortingLayers;
    auto found = std::find(layers.begin(), layers.end(), sortingLayer_);
    if (found == layers.end()) found = std::find(layers.begin(), layers.end(), "Default");
    layerRank_ = static_cast<int>(found - layers.begin());
  }
  return layerRank_;
}

void Hosted::Draw(Canvas& canvas, const Affine& worldToScreen, const Paint& paint) const {
  std::vector<Renderer*> renderers;
  for (const Ref<Renderer>& renderer : GetObject().GetAllBelow<Renderer>()) {
    if (renderer->Live()) renderers.push_back(renderer.Get());
  }
  Compositor::DrawInOrder(renderers, View(canvas, worldToScreen, paint));
}

// Renderers that are not live are told as well, since they too may hold an old answer.
void Hosted::Announce() const {
  for (const Ref<Renderer>& renderer : GetObject().GetAllBelow<Renderer>()) {
    renderer->OnAncestryChanged();
  }
}

}  // namespace engine
