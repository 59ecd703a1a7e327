#pragma once

#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

struct DrawnSprite {
  std::string name;  // without its folder and file
  Vec2 position;     // of its pivot, in world units
  Color tint;
};

// The sprites that a renderer draws, back to front, in a view of that part of the world.
inline std::vector<DrawnSprite> SpritesDrawnBy(const Renderer& renderer,
                                               Rect area = Rect::Around({}, {12.8f, 7.2f})) {
  struct Recorder : Canvas {
    void DrawPart(const Sprite& sprite, const Rect&, const Rect&, const Affine& place,
                  const Paint& paint) override {
      drawn.push_back({sprite.name.substr(sprite.name.rfind('/') + 1), place.origin, paint.tint});
    }
    void DrawMesh(const Sprite*, std::span<const MeshVertex>, std::span<const int>, const Affine&,
                  const Paint&) override {}
    void FillRect(const Rect&, const Affine&, const Paint&) override {}
    void DrawText(std::string_view, Vec2, const TextStyle&, const Affine&, const Paint&) override {}
    void PushClip(const Rect&, const Affine&) override {}
    void PopClip() override {}
    Rect VisibleArea() const override { return visible; }
    float PixelScale() const override { return 1; }

    Rect visible;
    std::vector<DrawnSprite> drawn;
  } recorder;
  recorder.visible = area;
  renderer.Draw(View(recorder, {}));
  return recorder.drawn;
}

}  // namespace engine
