#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// A ribbon along where its object has lately been, thinning and fading towards its end.
class TrailRenderer final : public Renderer {
 public:
  static void Describe(Fields<TrailRenderer>& fields);

  // Forgets the way so far, as after a jump to another place.
  void Clear() { marks_.clear(); }

  Rect WorldBounds() const override;
  void Draw(const View& view) const override;
  void OnDisable() override { Clear(); }

  // Stretched along the ribbon, its right edge at the object; without one the ribbon is plain.
  Asset<Sprite> sprite;
  float seconds = 0.25f;
  // World units.
  float width = 0.2f;
  float endWidth = 0;

 private:
  struct Mark {
    Vec2 position;
    double time = 0;
  };

  void OnFrame() override;

  std::vector<Mark> marks_;  // oldest first
};

}  // namespace engine
