#pragma once

#include <string>
#include <string_view>

#include "engine/render/canvas.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace engine {

// From world units, y up, to design pixels, y down; and back.
inline constexpr Affine kUnitsToPixels{{kPixelsPerUnit, 0}, {0, -kPixelsPerUnit}, {}};
inline constexpr Affine kPixelsToUnits{{1 / kPixelsPerUnit, 0}, {0, -1 / kPixelsPerUnit}, {}};

// Where renderers are being drawn: through a camera, or inside a widget.
struct View {
  View(Canvas& target, const Affine& worldOnScreen, const Paint& overAll = {});

  // The canvas's `place` for something measured in design pixels, y down, such as a sprite, whose
  // origin stands at `world`.
  Affine Place(const Affine& world) const { return worldToScreen * world * kPixelsToUnits; }

  Canvas& canvas;
  Affine worldToScreen;
  Rect worldArea;  // what can be seen
  Paint paint;
};

// The base of every component that is seen. Renderers are drawn by sorting layer, then by order,
// then from far (high z) to near, then in creation order.
class Renderer : public Component {
 public:
  static void Describe(Fields<Renderer>& fields);
  Renderer();

  const std::string& SortingLayer() const { return sortingLayer_; }
  // A name that the settings do not list sorts as "Default".
  void SetSortingLayer(std::string_view name);

  // Holds all that Draw draws, in world units. Asked every frame, so keep it cheap.
  virtual Rect WorldBounds() const = 0;
  // Changes nothing in the game: a run without a window never calls it.
  virtual void Draw(const View& view) const = 0;

  // Whether the camera had it in view in the last frame, drawn or not. A hosted one always is.
  bool IsVisible() const { return visible_; }

  void CheckContent() const override;
  void OnAncestryChanged() final { hosting_ = Hosting::Unknown; }

  Color color;
  int sortingOrder = 0;
  Material material;

 protected:
  // This renderer's colour and material, under the view's paint.
  Paint PaintIn(const View& view) const;

 private:
  friend class Compositor;
  enum class Hosting : std::uint8_t { Unknown, InWorld, Hosted };

  bool IsHosted();
  int LayerRank();
  void ForgetLayerRank() { layerRank_ = -1; }

  std::string sortingLayer_ = "Default";
  int layerRank_ = -1;
  Hosting hosting_ = Hosting::Unknown;
  bool visible_ = false;
};

// Takes its object and all below it out of the camera's sight, for a widget to draw instead.
class Hosted final : public Component {
 public:
  // `kUnitsToPixels`, with the widget's own place before it, gives the usual `worldToScreen`.
  void Draw(Canvas& canvas, const Affine& worldToScreen, const Paint& paint = {}) const;

  void OnEnable() override { Announce(); }
  void OnDisable() override { Announce(); }

 private:
  void Announce() const;
};

}  // namespace engine
