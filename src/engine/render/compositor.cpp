/*
 * Keeps the list of enrolled renderers and uses it twice: in the visibility phase to tell objects
 * that they came into or left the view, and on request to draw the picture. A picture is laid down
 * as background, sorted world, then overlays. Hosted renderers count as visible while live, but
 * are left out of the world drawing. Without a camera the background is black and no world is
 * drawn.
 */
#include "engine/render/compositor.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// World units. What glides between two physics poses is drawn this near its bounds.
constexpr float kGlideMargin = 0.5f;

}  // namespace

Compositor::Compositor() {
  Engine::Current().Schedule(Phase::Visibility, {this, &Compositor::UpdateVisibility});
}

void Compositor::Enrol(Renderer& renderer) { renderers_.emplace_back(renderer); }

void Compositor::UpdateVisibility() {
  std::erase_if(renderers_, [](const Ref<Renderer>& renderer) { return !renderer; });
  const Ref<Camera> camera = Camera::Main();
  const Rect seen = camera ? camera->WorldArea() : Rect{};
  // Changes are collected first and told afterwards, because a handler may enrol renderers and so
  // disturb the list being walked. It may also destroy one, hence the second check below.
  std::vector<Ref<Renderer>> changed;
  for (const Ref<Renderer>& renderer : renderers_) {
    const bool visible = renderer->Live() && (renderer->IsHosted() ||
                                              (camera && renderer->WorldBounds().Overlaps(seen)));
    if (std::exchange(renderer->visible_, visible) != visible) changed.push_back(renderer);
  }
  for (const Ref<Renderer>& renderer : changed) {
    if (!renderer) continue;
    renderer->GetObject().Notify(renderer->visible_ ? &Component::OnBecameVisible
                                                    : &Component::OnBecameInvisible);
  }
}

void Compositor::Foresee(const std::vector<std::string>& artFiles) {
  for (const std::string& file : artFiles) {
    const std::vector<std::string> pages = Sprite::PagesOf(file);
    foreseen_.insert(foreseen_.end(), pages.begin(), pages.end());
  }
}

void Compositor::Draw(Canvas& canvas) {
  // Taking the list out empties it, so a page is announced for one picture only.
  for (const std::string& page : std::exchange(foreseen_, {})) canvas.Foresee(page);
  const Ref<Camera> camera = Camera::Main();
  const Color background = camera ? camera->backgroundColor.WithAlpha(1) : Color{0, 0, 0, 1};
  canvas.FillRect(canvas.VisibleArea(), {}, {.tint = background});
  if (camera) DrawWorld(canvas, *camera);
  for (const Event<Canvas&>& overlay : overlays_) Guarded([&] { overlay(canvas); });
}

void Compositor::DrawWorld(Canvas& canvas, const Camera& camera) {
  // Scrolling by whole pixels keeps everything that stands still from shimmering.
  Affine worldToScreen = camera.DrawnWorldToScreen();
  const Vec2 pixels = worldToScreen.origin * canvas.PixelScale();
  // Rounding happens in window pixels, not design pixels: at a pixel scale of 2, an origin of 10.3
  // becomes 20.6, then 21, then 10.5.
  worldToScreen.origin = Vec2{std::round(pixels.x), std::round(pixels.y)} / canvas.PixelScale();

  const View view(canvas, worldToScreen);
  const Rect seen = view.worldArea.Grown(kGlideMargin);
  std::vector<Renderer*> shown;
  for (const Ref<Renderer>& renderer : renderers_) {
    if (renderer && renderer->Live() && !renderer->IsHosted() &&
        renderer->WorldBounds().Overlaps(seen)) {
      shown.push_back(renderer.Get());
    }
  }
  DrawInOrder(shown, view);
}

void Compositor::DrawInOrder(const std::vector<Renderer*>& renderers, const View& view) {
  std::vector<std::tuple<int, int, float, std::int64_t, const Renderer*>> queue;
  queue.reserve(renderers.size());
  for (Renderer* renderer : renderers) {
    // Tuples compare from the left: layer, then order, then depth. Z is negated so that the
    // farther one is drawn first: z 5 gives -5 and comes before z 2. The id settles ties ahead of
    // the pointer, so the order does not hang on addresses.
    queue.emplace_back(renderer->LayerRank(), renderer->sortingOrder, -renderer->GetObject().Z(),
                       renderer->Id(), renderer);
  }
  std::sort(queue.begin(), queue.end());
  for (const auto& entry : queue) Guarded([&] { std::get<const Renderer*>(entry)->Draw(view); });
}

}  // namespace engine
